#pragma once
// The start scene's fixed labels: the menu buttons and the titles of its dialogs.
// Every field is one label and must be wired by the scene builder.
#include <array>
#include <span>
#include <vector>

#include "data/LanguageConfig.h"
#include "engine/scene/Cloneable.h"
#include "ui/menu/Multilingual.h"

class MultilingualForStartScene : public engine::Cloneable<MultilingualForStartScene, Multilingual> {
 public:
  static constexpr std::string_view kName = "MultilingualForStartScene";

  engine::ui::Label* ButtonLevelsMode = nullptr;
  engine::ui::Label* ButtonRate = nullptr;
  engine::ui::Label* BallStyleDialogTitle = nullptr;
  engine::ui::Label* SettingsDialogTitle = nullptr;
  engine::ui::Label* ExpectMoreLevelsDialogTitle = nullptr;
  engine::ui::Label* ExpectMoreLevelsDialogContent = nullptr;
  engine::ui::Label* FreeCoinsInBuyBallStyleDialog = nullptr;
  engine::ui::Label* ReducedMotionText = nullptr;  // the settings dialog's third switch
  engine::ui::Label* GhostText = nullptr;          // and its fourth

  using Field = MultilingualField<MultilingualForStartScene>;
  using TextID = LanguageConfig::TextID;
  // In the order the texts are assigned.
  static constexpr std::array<Field, 9> Fields{{
      {"ButtonLevelsMode", &MultilingualForStartScene::ButtonLevelsMode, TextID::play},
      {"ButtonRate", &MultilingualForStartScene::ButtonRate, TextID::rate},
      {"BallStyleDialogTitle", &MultilingualForStartScene::BallStyleDialogTitle, TextID::ball_style},
      {"SettingsDialogTitle", &MultilingualForStartScene::SettingsDialogTitle, TextID::settings},
      {"ExpectMoreLevelsDialogTitle", &MultilingualForStartScene::ExpectMoreLevelsDialogTitle, TextID::congratulations},
      {"ExpectMoreLevelsDialogContent", &MultilingualForStartScene::ExpectMoreLevelsDialogContent,
       TextID::expect_more_levels_content},
      {"FreeCoinsInBuyBallStyleDialog", &MultilingualForStartScene::FreeCoinsInBuyBallStyleDialog, TextID::free_coins},
      {"ReducedMotionText", &MultilingualForStartScene::ReducedMotionText, TextID::reduced_motion},
      {"GhostText", &MultilingualForStartScene::GhostText, TextID::challenge_ghost},
  }};

  MultilingualForStartScene() = default;
  MultilingualForStartScene(const MultilingualForStartScene&) = default;

  void UpdateGameLanguage() override;
  void RemapReferences(const engine::CloneMap& map) override;
  // The wired labels with their text ids.
  std::vector<MultilingualBoundLabel> BoundLabels() const;
};
