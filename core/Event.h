#pragma once
// A catalogue entry: an event name together with the one payload type its publishers send and
// its handlers read, so that a mismatch on either side fails to compile. Event<> is published
// without a message. Event<OptionalPayload<T>> may be published with a T or without one; its
// handlers take nothing. A handler that takes nothing may listen to any event.
#include <type_traits>

#include "core/EventName.h"

template <class T>
struct OptionalPayload {};

template <class Payload = void>
class Event : public EventName {
 public:
  using PayloadType = Payload;
  constexpr explicit Event(const char* text) : EventName(text) {}
};

namespace event_payload {

template <class P>
struct Traits {
  using Value = P;                                  // what the message carries
  static constexpr bool kNone = std::is_void_v<P>;  // published without a message
  static constexpr bool kOptional = false;          // published with or without a value
};
template <class T>
struct Traits<OptionalPayload<T>> {
  using Value = T;
  static constexpr bool kNone = false;
  static constexpr bool kOptional = true;
};

// The one parameter of a handler method, or void for a method without parameters.
template <class M>
struct Method;
template <class R, class A>
struct Method<void (R::*)(A)> {
  using Receiver = R;
  using Arg = A;
};
template <class R>
struct Method<void (R::*)()> {
  using Receiver = R;
  using Arg = void;
};
template <class R, class A>
struct Method<void (R::*)(A) const> : Method<void (R::*)(A)> {};
template <class R>
struct Method<void (R::*)() const> : Method<void (R::*)()> {};

// A handler of an Event<P> takes P by value or by const reference, or nothing (it then cannot
// misread the payload); a handler of Event<> or of an optional payload takes nothing.
template <class P, class A>
constexpr bool kHandles = std::is_void_v<A> ||
                          (!Traits<P>::kNone && !Traits<P>::kOptional &&
                           (std::is_same_v<A, P> || std::is_same_v<A, std::add_lvalue_reference_t<const P>>));

}  // namespace event_payload
