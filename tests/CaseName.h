#pragma once
// Readable names for the rows of a case table. CTest and `ctest -R` see these names, so they
// must stay the same from build to build: never print a pointer or a struct's bytes.
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <string_view>

namespace hookline_tests {

// gtest takes only letters, digits and '_' in a name: every other run of characters becomes
// one '_', and a name that would start with a digit or be empty still reads as text.
inline std::string CaseName(std::string_view text) {
  std::string name;
  for (const char c : text) {
    if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
      name += c;
    } else if (!name.empty() && name.back() != '_') {
      name += '_';
    }
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  if (!name.empty()) return name;
  // Nothing left of a text in another script: its length still tells the rows apart.
  return text.empty() ? std::string("empty") : "text_of_" + std::to_string(text.size()) + "_bytes";
}

// A number as a name part, to six figures: -0.5 reads "minus0_5", 16.0f / 9 "1_77778".
inline std::string NumberName(double value) {
  std::ostringstream text;
  text << (value < 0 ? -value : value);
  return (value < 0 ? "minus" : "") + CaseName(text.str());
}
inline std::string NumberName(int value) {
  return (value < 0 ? "minus" : "") + std::to_string(value < 0 ? -static_cast<long long>(value) : value);
}

// For tables whose rows carry a `name`.
struct ByName {
  template <class Case>
  std::string operator()(const testing::TestParamInfo<Case>& info) const {
    return CaseName(info.param.name);
  }
};

}  // namespace hookline_tests
