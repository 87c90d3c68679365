/*
 * Turns a bus payload into JSON by testing the exact type held in the std::any. Built-in types
 * come first, then writers added through Register, and what is left is written as a class name.
 * Payload tables recurse through ValueToJson.
 */
#include "core/PayloadJson.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <unordered_map>

#include "core/EventMessage.h"

namespace {

std::unordered_map<std::type_index, std::function<nlohmann::json(const std::any&)>>& Writers() {
  // Built on first use, so types can be registered even during static initialisation.
  static std::unordered_map<std::type_index, std::function<nlohmann::json(const std::any&)>> writers;
  return writers;
}

std::string Demangle(const char* name) {
  int status = 0;
  // The demangler allocates with malloc, so the text must be released with free.
  std::unique_ptr<char, decltype(&std::free)> text(abi::__cxa_demangle(name, nullptr, nullptr, &status), &std::free);
  return status == 0 && text ? std::string(text.get()) : std::string(name);
}

// "Ball*", "const BallSkin*", "CommonLevelConfig::Config" -> the class's own name.
std::string ClassName(const std::type_info& type) {
  std::string name = Demangle(type.name());
  while (!name.empty() && (name.back() == '*' || name.back() == ' ' || name.back() == '&')) name.pop_back();
  if (name.rfind("const ", 0) == 0) name.erase(0, 6);
  // The demangler puts const after the type: "BallSkin const*" has lost its star above and loses
  // this suffix, leaving "BallSkin".
  if (name.size() > 6 && name.compare(name.size() - 6, 6, " const") == 0) name.erase(name.size() - 6);
  return name;
}

}  // namespace

void PayloadJson::Register(std::type_index type, std::function<nlohmann::json(const std::any&)> writer) {
  // Registering a type again replaces its writer.
  Writers()[type] = std::move(writer);
}

nlohmann::json PayloadJson::ValueToJson(const std::any& value) {
  if (!value.has_value()) return nullptr;
  const std::type_info& type = value.type();
  if (type == typeid(bool)) return std::any_cast<bool>(value);
  if (type == typeid(int)) return std::any_cast<int>(value);
  if (type == typeid(long)) return std::any_cast<long>(value);
  if (type == typeid(long long)) return std::any_cast<long long>(value);
  // Widening shows the float's exact value: 0.1f is written as 0.10000000149011612.
  if (type == typeid(float)) return static_cast<double>(std::any_cast<float>(value));
  if (type == typeid(double)) return std::any_cast<double>(value);
  if (type == typeid(std::string)) return std::any_cast<std::string>(value);
  if (type == typeid(PayloadTable)) {
    nlohmann::json object = nlohmann::json::object();
    // A nested table becomes a nested object, and an empty item becomes null.
    for (const auto& [key, item] : std::any_cast<const PayloadTable&>(value)) object[key] = ValueToJson(item);
    return object;
  }
  if (type == typeid(std::function<void()>)) return "function";
  // Reached only by types not handled above, so a writer registered for int is never called.
  auto it = Writers().find(type);
  if (it != Writers().end()) return it->second(value);
  return ClassName(type);
}

nlohmann::json PayloadJson::ToJson(const EventMessage* msg) {
  return msg ? ValueToJson(msg->param) : nlohmann::json(nullptr);
}
