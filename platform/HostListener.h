#pragma once
// A listener for one host message name: a receiver object and one of its methods, taking the
// payload text. Two listeners are equal when they bind the same method of the same receiver,
// so registering one twice keeps one.
#include <string>

class HostListener {
 public:
  using Trampoline = void (*)(void* receiver, const std::string& payload);

  // HostListener::Of<&HeartBeatStatus::RegisterAdsStatus>(this)
  template <auto Method, class R>
  static HostListener Of(R* receiver) {
    return HostListener(receiver, &Call<R, Method>);
  }

  void operator()(const std::string& payload) const { trampoline_(receiver_, payload); }
  bool operator==(const HostListener& o) const { return receiver_ == o.receiver_ && trampoline_ == o.trampoline_; }
  const void* Receiver() const { return receiver_; }

 private:
  HostListener(void* receiver, Trampoline t) : receiver_(receiver), trampoline_(t) {}

  template <class R, auto Method>
  static void Call(void* receiver, const std::string& payload) {
    (static_cast<R*>(receiver)->*Method)(payload);
  }

  void* receiver_;
  Trampoline trampoline_;
};
