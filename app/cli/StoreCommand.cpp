/*
 * Shows the saved preferences as JSON and stores single values, picking int or string from the
 * value's text.
 */
#include "app/cli/StoreCommand.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/store/PlayerPrefs.h"

void StoreCommand::Dump(std::ostream& out) { out << AllJson(2) << "\n"; }

std::string StoreCommand::AllJson(int indent) {
  nlohmann::json all = nlohmann::json::object();
  for (const auto& [key, value] : engine::PlayerPrefs::All()) {
    if (const int* number = std::get_if<int>(&value)) {
      all[key] = *number;
    } else {
      all[key] = std::get<std::string>(value);
    }
  }
  // With `replace`, bytes that are not valid UTF-8 become U+FFFD; the default handler would throw.
  return all.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

void StoreCommand::Set(const std::string& key, const std::string& value, std::ostream& out) {
  int number = 0;
  auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
  // The whole text must be consumed: "12a" stops at the a, and "99999999999" overflows, so both
  // stay strings.
  if (ec == std::errc() && end == value.data() + value.size()) {
    engine::PlayerPrefs::SetInt(key, number);
    out << key << " = " << number << " (int)\n";
  } else {
    engine::PlayerPrefs::SetString(key, value);
    out << key << " = \"" << value << "\" (string)\n";
  }
}
