// The chest of a won key level: what it holds and what opening it pays. The player's first
// chest holds the first skin of the table not yet owned; every later chest, or the first when
// every skin is owned, holds coins. GameChest runs the chest itself.
#include <string>

#include "core/EventManager.h"
#include "core/MessageSystemEvents.h"
#include "core/SaturatingInt.h"
#include "data/BallSkin.h"
#include "data/GameDataManager.h"
#include "data/GameSkinManager.h"
#include "engine/render/Sprite.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/game/GameChest.h"
#include "ui/game/GameUIController.h"
#include "ui/game/HudTuning.h"

using Key = GameDataManager::DataKey;

namespace {

constexpr HudTuning kTune{};

// The first skin in table order that the player does not own, or null.
const BallSkin* FirstLockedSkin() {
  const GameDataManager& data = GameDataManager::Instance();
  for (const BallSkin& skin : GameSkinManager::Instance().BallSkins.Skins()) {
    if (!data.GetBoolValue(std::string(Key::UnlockBallSkinPre) + skin.ID)) return &skin;
  }
  return nullptr;
}

// The text with its one placeholder "{0}" replaced by the number.
std::string WithNumber(std::string text, int number) {
  const auto at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, std::to_string(number));
  return text;
}

void ShowContent(GameChest& chest, const BallSkin* skin) {
  if (skin != nullptr) {
    if (chest.ContentIcon != nullptr) chest.ContentIcon->SetSprite(engine::Sprite::Load("Res/BallSkin/" + skin->Name));
    if (chest.ContentDes != nullptr) chest.ContentDes->SetText(GameUIController::GetTextByTextID("gamechest_new_skin"));
    return;
  }
  // The icon keeps the coin picture of the scene.
  if (chest.ContentDes != nullptr) {
    chest.ContentDes->SetText(
        WithNumber(GameUIController::GetTextByTextID("gamechest_reward_coins"), kTune.chestCoins));
  }
}

void PayChest(int openedCount, const BallSkin* skin) {
  GameDataManager& data = GameDataManager::Instance();
  data.SetIntValue(Key::OpenChestCount, SaturatingInt::Add(openedCount, 1));
  if (skin != nullptr) {
    data.SetBoolValue(std::string(Key::UnlockBallSkinPre) + skin->ID, true);
    data.SetBoolValue(Key::ShowSkinStoreRedPoint, true);
    return;
  }
  data.AddIntValue(Key::Coins, kTune.chestCoins);
  EventManager::instance().notify(MessageSystemEvents::Game::RefreshCoins);
}

}  // namespace

void ChestRefs::Remap(const engine::CloneMap& map) { map.Remap(GameChestRef); }

void GameUIController::ShowChest() {
  SetUIBlackBgVisiable(true);
  if (GameChestRef == nullptr) {
    // Without a chest in the scene the walk goes straight on to the win panel.
    ShowWinPanel();
    return;
  }
  GameChest& chest = *GameChestRef;
  engine::Transform& transform = chest.transform();
  const engine::Vec2 own = transform.localScale();
  chest.gameObject().SetActive(true);
  transform.SetLocalScale(0.0f);
  engine::Tween::Scale(transform, own, kTune.chestShowSeconds);

  const int openedCount = GameDataManager::Instance().GetIntValue(Key::OpenChestCount);
  // Only the first chest can hold a skin. The table's records stay put for the whole run.
  const BallSkin* skin = openedCount <= 0 ? FirstLockedSkin() : nullptr;
  ShowContent(chest, skin);
  chest.OnContinueAction = [this] { ShowWinPanel(); };
  chest.OnOpenAction = [openedCount, skin] { PayChest(openedCount, skin); };
}
