#pragma once
// `hookline store dump` and `hookline store set KEY VALUE`: saved data for testers and level
// designers. The store must already be open.
#include <ostream>
#include <string>

class StoreCommand {
 public:
  // Every saved key and value as one JSON object (ints as numbers, strings as strings).
  static void Dump(std::ostream& out);
  // The same object as text: indented, or on one line when `indent` is negative.
  static std::string AllJson(int indent);
  // An int when VALUE is a whole number that fits, else a string.
  static void Set(const std::string& key, const std::string& value, std::ostream& out);
};
