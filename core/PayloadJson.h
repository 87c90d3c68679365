#pragma once
// Bus payloads as JSON, for the trace: bool, numbers and text as JSON values, payload tables as
// objects, callables as "function", game objects by their class name, registered enumerations
// as numbers.
#include <any>
#include <functional>
#include <nlohmann/json.hpp>
#include <typeindex>

class EventMessage;

class PayloadJson {
 public:
  static nlohmann::json ToJson(const EventMessage* msg);
  static nlohmann::json ValueToJson(const std::any& value);

  // Enumerations are written as their numbers once registered.
  template <class E>
  static void RegisterEnum() {
    Register(typeid(E), [](const std::any& v) { return nlohmann::json(static_cast<long long>(std::any_cast<E>(v))); });
  }
  static void Register(std::type_index type, std::function<nlohmann::json(const std::any&)> writer);
};
