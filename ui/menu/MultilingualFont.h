#pragma once
// The font each interface language is drawn with: DejaVu Sans for English and Portuguese,
// WenQuanYi Micro Hei for Chinese. `hookline validate` checks every text against it.
#include <string_view>

#include "engine/system/SystemLanguage.h"

class MultilingualFont {
 public:
  static std::string_view FamilyFor(engine::SystemLanguage language);
};
