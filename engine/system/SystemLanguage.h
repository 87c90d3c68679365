#pragma once
// The platform's language enumeration. The numbers are fixed: saved data and the host use
// the members' names, tables and code use the values.
#include <optional>
#include <string_view>

namespace engine {

enum class SystemLanguage : int {
  Chinese = 6,
  English = 10,
  Portuguese = 28,
  ChineseSimplified = 40,
  ChineseTraditional = 41,
  Unknown = 42,
};

// "English" for SystemLanguage::English, and so on.
std::string_view SystemLanguageName(SystemLanguage language);
// The member of that exact name, or nothing.
std::optional<SystemLanguage> SystemLanguageFromName(std::string_view name);

}  // namespace engine
