/*
 * Ties each dialog label to its name and text id in one compile-time table. Setting the texts,
 * redirecting the pointers of a clone and listing the wired labels all walk that table, so a new
 * label needs a member, a row and a larger array size before any of the three sees it.
 */
#pragma once
// The cross-scene canvas's fixed labels: the not-enough-coins, buy-skin and challenge dialogs.
// Every field is one label and must be wired by the scene builder.
#include <array>
#include <span>
#include <vector>

#include "data/LanguageConfig.h"
#include "engine/scene/Cloneable.h"
#include "ui/menu/Multilingual.h"

class MultilingualForGlobalCanvas : public engine::Cloneable<MultilingualForGlobalCanvas, Multilingual> {
 public:
  // Apply reads this constant from its Owner type to start the error line of an unwired field.
  static constexpr std::string_view kName = "MultilingualForGlobalCanvas";

  engine::ui::Label* NotEnoughDialogTitle = nullptr;
  engine::ui::Label* NotEnoughDialogContent = nullptr;
  engine::ui::Label* BuyBallStyleDialogTitle = nullptr;
  engine::ui::Label* BuyBallStyleDialogContent = nullptr;
  engine::ui::Label* BuyBallStyleDialogYes = nullptr;
  engine::ui::Label* BuyBallStyleDialogNo = nullptr;
  engine::ui::Label* ChallengeDialogTitle = nullptr;

  using Field = MultilingualField<MultilingualForGlobalCanvas>;
  using TextID = LanguageConfig::TextID;
  // In the order the texts are assigned.
  static constexpr std::array<Field, 7> Fields{{
      {"NotEnoughDialogTitle", &MultilingualForGlobalCanvas::NotEnoughDialogTitle, TextID::coins},
      {"NotEnoughDialogContent", &MultilingualForGlobalCanvas::NotEnoughDialogContent, TextID::not_enough_coins},
      {"BuyBallStyleDialogTitle", &MultilingualForGlobalCanvas::BuyBallStyleDialogTitle, TextID::ball_style},
      {"BuyBallStyleDialogContent", &MultilingualForGlobalCanvas::BuyBallStyleDialogContent,
       TextID::sure_to_buy_ball_style},
      {"BuyBallStyleDialogYes", &MultilingualForGlobalCanvas::BuyBallStyleDialogYes, TextID::yes},
      {"BuyBallStyleDialogNo", &MultilingualForGlobalCanvas::BuyBallStyleDialogNo, TextID::no},
      {"ChallengeDialogTitle", &MultilingualForGlobalCanvas::ChallengeDialogTitle, TextID::challenge},
  }};

  // Declaring the copy constructor below suppresses the implicit default one, so it has to be
  // asked for here.
  MultilingualForGlobalCanvas() = default;
  // The copied label pointers still lead to the source's labels until RemapReferences passes them
  // through the clone map.
  MultilingualForGlobalCanvas(const MultilingualForGlobalCanvas&) = default;

  void UpdateGameLanguage() override;
  void RemapReferences(const engine::CloneMap& map) override;
  // The wired labels with their text ids.
  std::vector<MultilingualBoundLabel> BoundLabels() const;
};
