#pragma once
// The device language from its preferred locales ("zh-TW", "pt_BR.UTF-8", "en"), most
// preferred first. Pure, so every mapping can be checked without a device.
#include <span>
#include <string>
#include <string_view>

#include "engine/system/SystemLanguage.h"

namespace engine {

// One locale: Chinese in Traditional script (by script "Hant" or region TW, HK, MO) or
// Simplified (any other Chinese), Portuguese, English; anything else is Unknown.
SystemLanguage LanguageFromLocale(std::string_view locale);
// The device language is its first preference; no locales at all is Unknown.
SystemLanguage LanguageFromLocales(std::span<const std::string> locales);

}  // namespace engine
