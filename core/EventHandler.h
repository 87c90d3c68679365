#pragma once
// A bus handler: a receiver object and one of its methods. Two handlers are equal when they
// bind the same method of the same receiver, which is what unregistering relies on.
#include <type_traits>

#include "core/Event.h"
#include "core/EventMessage.h"

class EventHandler {
 public:
  using Trampoline = void (*)(void* receiver, const EventMessage* msg);

  // A method of a receiver, not yet bound to an event. Registering it under a catalogue event
  // (Event<P>) checks the method's parameter against P; under a plain name the method takes
  // `const EventMessage*` (null when the event carries no message).
  template <auto M, class R>
  struct Bound {
    R* receiver;
    // The handler for an Event<P>: the method gets the payload itself.
    template <class P>
    EventHandler For() const {
      using Arg = typename event_payload::Method<decltype(M)>::Arg;
      static_assert(event_payload::kHandles<P, Arg>,
                    "the handler's parameter is not the event's payload type (none for Event<>)");
      return EventHandler(receiver, &CallTyped<R, M, P>);
    }
    // The handler for a plain name.
    operator EventHandler() const {  // NOLINT: plain names take methods of messages as they are
      static_assert(std::is_invocable_v<decltype(M), R*, const EventMessage*>,
                    "a handler of a plain name takes const EventMessage*");
      return EventHandler(receiver, &Call<R, M>);
    }
  };

  // EventHandler::Of<&Ball::OnAction>(this).
  template <auto Method, class R>
  static Bound<Method, R> Of(R* receiver) {
    return Bound<Method, R>{receiver};
  }

  // A free function of messages as handler; its identity is the function (receiver null).
  static EventHandler OfFunction(void (*fn)(const EventMessage*)) {
    return EventHandler(reinterpret_cast<void*>(fn), &CallFunction);
  }

  void operator()(const EventMessage* msg) const { trampoline_(receiver_, msg); }
  bool operator==(const EventHandler& o) const { return receiver_ == o.receiver_ && trampoline_ == o.trampoline_; }
  const void* Receiver() const { return receiver_; }

 private:
  EventHandler(void* receiver, Trampoline t) : receiver_(receiver), trampoline_(t) {}

  template <class R>
  static bool Gone(R* r) {
    // A component destroyed earlier in this frame is never reached, even before it is freed.
    if constexpr (requires { r->isDestroyed(); }) return r->isDestroyed();
    return false;
  }

  template <class R, auto Method>
  static void Call(void* receiver, const EventMessage* msg) {
    R* r = static_cast<R*>(receiver);
    if (!Gone(r)) (r->*Method)(msg);
  }

  // Reads the payload with getParam (absent: a default value; another type: std::bad_any_cast,
  // which only a publication by plain name can bring).
  template <class R, auto M, class P>
  static void CallTyped(void* receiver, const EventMessage* msg) {
    R* r = static_cast<R*>(receiver);
    if (Gone(r)) return;
    using Arg = typename event_payload::Method<decltype(M)>::Arg;
    if constexpr (std::is_void_v<Arg>) {
      (r->*M)();
    } else if constexpr (std::is_reference_v<Arg>) {
      (r->*M)(EventMessage::RefOf<P>(msg));
    } else {
      (r->*M)(EventMessage::ParamOf<P>(msg));
    }
  }
  static void CallFunction(void* fn, const EventMessage* msg) {
    reinterpret_cast<void (*)(const EventMessage*)>(fn)(msg);
  }

  void* receiver_;
  Trampoline trampoline_;
};
