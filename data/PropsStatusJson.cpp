/*
 * Registers a PayloadJson writer for std::map<PropsType, bool>, once per process, because the work
 * sits in the initializer of a function-local static.
 */
#include "data/PropsStatusJson.h"

#include <any>
#include <map>
#include <typeindex>

#include "core/PayloadJson.h"
#include "data/PropsType.h"

void PropsStatusJson::Register() {
  static const bool registered = [] {
    PayloadJson::Register(typeid(std::map<PropsType, bool>), [](const std::any& value) {
      nlohmann::json table = nlohmann::json::object();
      // Every key other than Guide is written as "Slow", so a third PropsType would need its own
      // name here.
      for (const auto& [type, on] : std::any_cast<const std::map<PropsType, bool>&>(value)) {
        table[type == PropsType::Guide ? "Guide" : "Slow"] = on;
      }
      return table;
    });
    return true;
  }();
  (void)registered;
}
