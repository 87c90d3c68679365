#include "engine/system/LocaleLanguage.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {
namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// A POSIX locale carries a codeset and a modifier ("zh_TW.UTF-8@radical") that say nothing
// about the language.
std::string_view StripPosixTail(std::string_view locale) { return locale.substr(0, locale.find_first_of(".@")); }

// The subtags after the language: a four-letter script, a region, variants.
bool SaysTraditional(std::string_view rest) {
  constexpr std::array<std::string_view, 3> kTraditionalRegions{"tw", "hk", "mo"};
  while (!rest.empty()) {
    const std::size_t end = rest.find_first_of("-_");
    const std::string tag = Lower(rest.substr(0, end));
    if (tag == "hant") return true;
    if (tag == "hans") return false;  // a script says it outright, whatever region follows
    if (std::find(kTraditionalRegions.begin(), kTraditionalRegions.end(), tag) != kTraditionalRegions.end()) {
      return true;
    }
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
  }
  return false;
}

}  // namespace

SystemLanguage LanguageFromLocale(std::string_view locale) {
  locale = StripPosixTail(locale);
  const std::size_t end = locale.find_first_of("-_");
  const std::string language = Lower(locale.substr(0, end));
  const std::string_view rest = end == std::string_view::npos ? std::string_view{} : locale.substr(end + 1);
  if (language == "zh")
    return SaysTraditional(rest) ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
  if (language == "pt") return SystemLanguage::Portuguese;
  if (language == "en") return SystemLanguage::English;
  return SystemLanguage::Unknown;
}

SystemLanguage LanguageFromLocales(std::span<const std::string> locales) {
  return locales.empty() ? SystemLanguage::Unknown : LanguageFromLocale(locales.front());
}

}  // namespace engine
