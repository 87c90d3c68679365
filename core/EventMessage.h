#pragma once
// The payload carrier of the bus: one optional value or object.
#include <any>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <utility>

// A payload table ("Game.Fail", "Ads.PlayRewardVideo"): string keys to values or callables.
using PayloadTable = std::map<std::string, std::any>;

class EventMessage {
 public:
  EventMessage() = default;
  template <class T, class = std::enable_if_t<!std::is_same_v<std::decay_t<T>, EventMessage>>>
  explicit EventMessage(T&& p) : param(std::forward<T>(p)) {}
  // A string literal travels as std::string, so handlers read it as one type.
  explicit EventMessage(const char* text) : param(std::string(text)) {}

  // The payload as T. Value types (bool, int, float, enumerations) read false / 0 / 0.0 when
  // absent; pointers read null and strings the empty text when absent. A payload of another
  // type throws std::bad_any_cast: the failure ends the dispatch and reaches the publisher.
  template <class T>
  T getParam() const {
    if (!param.has_value()) return T{};
    return std::any_cast<T>(param);
  }

  // The same for a message that may itself be absent (events published without a message).
  template <class T>
  static T ParamOf(const EventMessage* msg) {
    return msg ? msg->getParam<T>() : T{};
  }

  // The payload as a const T& without a copy; a default T when the message or its payload is
  // absent, std::bad_any_cast for another type, as getParam.
  template <class T>
  static const T& RefOf(const EventMessage* msg) {
    static const T absent{};
    if (msg == nullptr || !msg->param.has_value()) return absent;
    return std::any_cast<const T&>(msg->param);
  }

  bool HasParam() const { return param.has_value(); }

  std::any param;
};
