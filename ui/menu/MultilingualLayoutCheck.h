#pragma once
// Whether bound labels hold their texts in every language: each label is measured with each
// language's text in its own rectangle, font, size and wrapping, exactly as it would draw.
// Scene tests hand it a binding's BoundLabels() after building the scene:
//
//   const auto problems = MultilingualLayoutCheck::Overflows(binding.BoundLabels(),
//                                                            GameLanguagesManager::Instance().LanguageConfigs);
//   EXPECT_TRUE(problems.empty()) << problems.front();
#include <span>
#include <string>
#include <vector>

#include "data/LanguageConfig.h"
#include "ui/menu/MultilingualField.h"

class MultilingualLayoutCheck {
 public:
  // One line per label and language whose text does not fit: the field, the language, the
  // text id, how big the text lays out and the box it has. The labels' own texts are left
  // as they were.
  static std::vector<std::string> Overflows(std::span<const MultilingualBoundLabel> labels,
                                            const LanguageConfig::Tables& texts);
};
