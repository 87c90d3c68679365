#pragma once
// A bus handler: a receiver object and one of its methods. Two handlers are equal when they
// bind the same method of the same receiver, which is what unregistering relies on.
class EventMessage;

class EventHandler {
 public:
  using Trampoline = void (*)(void* receiver, const EventMessage* msg);

  // EventHandler::Of<&Ball::OnAction>(this): the method takes `const EventMessage*` (null when
  // the event carries no message).
  template <auto Method, class R>
  static EventHandler Of(R* receiver) {
    return EventHandler(receiver, &Call<R, Method>);
  }

  // A free function as handler; its identity is the function (receiver null).
  static EventHandler OfFunction(void (*fn)(const EventMessage*)) {
    return EventHandler(reinterpret_cast<void*>(fn), &CallFunction);
  }

  void operator()(const EventMessage* msg) const { trampoline_(receiver_, msg); }
  bool operator==(const EventHandler& o) const { return receiver_ == o.receiver_ && trampoline_ == o.trampoline_; }
  const void* Receiver() const { return receiver_; }

 private:
  EventHandler(void* receiver, Trampoline t) : receiver_(receiver), trampoline_(t) {}

  template <class R, auto Method>
  static void Call(void* receiver, const EventMessage* msg) {
    R* r = static_cast<R*>(receiver);
    // A component destroyed earlier in this frame is never reached, even before it is freed.
    if constexpr (requires { r->isDestroyed(); }) {
      if (r->isDestroyed()) return;
    }
    (r->*Method)(msg);
  }
  static void CallFunction(void* fn, const EventMessage* msg) {
    reinterpret_cast<void (*)(const EventMessage*)>(fn)(msg);
  }

  void* receiver_;
  Trampoline trampoline_;
};
