/*
 * One table serves both directions by linear search, so an enum member without a row here has no
 * name of its own and cannot be read back.
 */
#include "engine/system/SystemLanguage.h"

#include <array>
#include <utility>

namespace engine {
namespace {
constexpr std::array<std::pair<SystemLanguage, std::string_view>, 6> kNames{{
    {SystemLanguage::Chinese, "Chinese"},
    {SystemLanguage::English, "English"},
    {SystemLanguage::Portuguese, "Portuguese"},
    {SystemLanguage::ChineseSimplified, "ChineseSimplified"},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional"},
    {SystemLanguage::Unknown, "Unknown"},
}};
}  // namespace

std::string_view SystemLanguageName(SystemLanguage language) {
  for (const auto& [value, name] : kNames) {
    if (value == language) return name;
  }
  return "Unknown";
}

std::optional<SystemLanguage> SystemLanguageFromName(std::string_view name) {
  for (const auto& [value, text] : kNames) {
    if (text == name) return value;
  }
  // The match is case-sensitive: "english" ends here, while "Unknown" finds its row and returns
  // that member.
  return std::nullopt;
}

}  // namespace engine
