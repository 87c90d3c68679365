#pragma once
// One entry of the challenge dialog: the level's number, its best time ("23.51s") or "play",
// and a lock while the level before it has no best time yet. A tap on an unlocked entry
// starts the level in the game scene. Entries refresh on "Game.RefreshChallengeItems", which
// the game scene publishes after every challenge finish.
#include <string_view>

#include "core/MessageSystemBehaviour.h"
#include "data/ChallengeLevelConfig.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/References.h"

namespace engine {
class CloneMap;
class GameObject;
}  // namespace engine
namespace engine::ui {
class Label;
}  // namespace engine::ui

class ItemInChallengeDialog : public engine::Cloneable<ItemInChallengeDialog, MessageSystemBehaviour> {
 public:
  engine::ui::Label* TitleText = nullptr;
  engine::ui::Label* LableText = nullptr;
  engine::GameObject* Lock = nullptr;
  engine::GameObject* LeaderboardButton = nullptr;

  // The challenge level, counted from 1.
  int Index = 0;
  ChallengeLevelConfig::Config Config;
  bool IsLock = false;

  ItemInChallengeDialog() = default;
  // References come along; the level and the bus handler are the copy's own (Init).
  ItemInChallengeDialog(const ItemInChallengeDialog& other);

  void RemapReferences(const engine::CloneMap& map) override;

  void Init(int index, bool showLeaderboardButton);
  void Refresh();
  void OnClick();

 private:
  bool registered_ = false;

 public:
  // The members that point at objects: copies take them over and Instantiate redirects them.
  static constexpr auto kReferences =
      engine::References(&ItemInChallengeDialog::TitleText, &ItemInChallengeDialog::LableText,
                         &ItemInChallengeDialog::Lock, &ItemInChallengeDialog::LeaderboardButton);
};
