#pragma once
// Whether bound labels hold their texts in every language: each label is measured with each
// language's text in its own rectangle, font, size and wrapping, exactly as it would draw.
// Scene tests hand it a binding's BoundLabels() after building the scene:
//
//   const auto problems = MultilingualLayoutCheck::Overflows(binding.BoundLabels(),
//                                                            GameLanguagesManager::Instance().LanguageConfigs);
//   EXPECT_TRUE(problems.empty()) << problems.front();
//
// A text can fit its box and still be cut by the screen: a box near the edge, or one that
// springs in larger than its own size. OffScreen looks at where the label is on the screen at
// the moment it is called, so a test calls it frame by frame while a panel animates in.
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

  // One line per label and language whose text, laid out in its box at the size and place the
  // label has on the screen now (animations included), reaches past the screen's left or right
  // edge: the field, the language, the text id and where the text runs.
  static std::vector<std::string> OffScreen(std::span<const MultilingualBoundLabel> labels,
                                            const LanguageConfig::Tables& texts);
};
