#pragma once
// The boot scene's fixed labels: the loading text and the three game description screens.
// Every field is one label and must be wired by the scene builder.
#include <array>
#include <span>
#include <vector>

#include "data/LanguageConfig.h"
#include "engine/scene/Cloneable.h"
#include "ui/menu/Multilingual.h"

class MultilingualForMainScene : public engine::Cloneable<MultilingualForMainScene, Multilingual> {
 public:
  static constexpr std::string_view kName = "MultilingualForMainScene";

  engine::ui::Label* LableLoading = nullptr;
  engine::ui::Label* GameDesBoss = nullptr;
  engine::ui::Label* GameDesKey = nullptr;
  engine::ui::Label* GameDesReward = nullptr;

  using Field = MultilingualField<MultilingualForMainScene>;
  using TextID = LanguageConfig::TextID;
  // In the order the texts are assigned.
  static constexpr std::array<Field, 4> Fields{{
      {"LableLoading", &MultilingualForMainScene::LableLoading, TextID::loading},
      {"GameDesBoss", &MultilingualForMainScene::GameDesBoss, TextID::game_des_boss},
      {"GameDesKey", &MultilingualForMainScene::GameDesKey, TextID::game_des_key},
      {"GameDesReward", &MultilingualForMainScene::GameDesReward, TextID::game_des_reward},
  }};

  MultilingualForMainScene() = default;
  MultilingualForMainScene(const MultilingualForMainScene&) = default;

  void UpdateGameLanguage() override;
  void RemapReferences(const engine::CloneMap& map) override;
  // The wired labels with their text ids.
  std::vector<MultilingualBoundLabel> BoundLabels() const;
};
