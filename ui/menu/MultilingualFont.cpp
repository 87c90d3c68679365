/*
 * Picks the font family for a language: the Chinese values share one, and all others get the sans
 * family.
 */
#include "ui/menu/MultilingualFont.h"

#include "engine/render/FontLibrary.h"

std::string_view MultilingualFont::FamilyFor(engine::SystemLanguage language) {
  switch (language) {
    case engine::SystemLanguage::Chinese:
    case engine::SystemLanguage::ChineseSimplified:
    case engine::SystemLanguage::ChineseTraditional:
      return engine::FontLibrary::kChinese;
    default:
      return engine::FontLibrary::kSans;
  }
}
