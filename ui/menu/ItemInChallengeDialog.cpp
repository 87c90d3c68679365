/*
 * Shows one challenge level as an entry and starts that level on a tap. Init sets the level, draws
 * the entry and subscribes Refresh to the bus; Refresh then recomputes the text, the level's
 * config and the lock from the stored best times. OnClick relies on what the last Refresh left in
 * Config and IsLock.
 */
#include "ui/menu/ItemInChallengeDialog.h"

#include <optional>
#include <string>

#include "core/Log.h"
#include "core/MessageSystemEvents.h"
#include "data/GameDataManager.h"
#include "data/GameLanguagesManager.h"
#include "data/GameSceneConfig.h"
#include "data/LevelsManager.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "level/ChallengeBestTime.h"
#include "ui/menu/Loading.h"

using Events = MessageSystemEvents;

namespace {

void SetText(engine::ui::Label* label, const std::string& text) {
  if (label != nullptr) label->SetText(text);
}

}  // namespace

ItemInChallengeDialog::ItemInChallengeDialog(const ItemInChallengeDialog& other)
    : engine::Cloneable<ItemInChallengeDialog, MessageSystemBehaviour>(other) {
  engine::CopyReferences(*this, other);
}

void ItemInChallengeDialog::RemapReferences(const engine::CloneMap& map) { engine::RemapReferencesOf(map, *this); }

void ItemInChallengeDialog::Init(int index, bool showLeaderboardButton) {
  Index = index;
  if (LeaderboardButton != nullptr) LeaderboardButton->SetActive(showLeaderboardButton);
  Refresh();
  // Init is called once per entry; a second call must not register the handler twice.
  if (registered_) return;
  registered_ = true;
  RegisterEvent(Events::GlobalCanvas::RefreshChallengeItems, EventHandler::Of<&ItemInChallengeDialog::Refresh>(this));
}

void ItemInChallengeDialog::Refresh() {
  LevelsManager& levels = LevelsManager::Instance();
  // Index is 0 until Init runs, so a refresh before that ends here and does not look up a level
  // that does not exist.
  if (Index < 1 || Index > levels.ChallengeLevelCount()) {
    Log::e("ItemInChallengeDialog: entry " + std::to_string(Index) + " is outside the challenge table (" +
           std::to_string(levels.ChallengeLevelCount()) + " levels)");
    return;
  }
  SetText(TitleText, std::to_string(Index));
  Config = levels.GetChallengeModeMapConfig(Index);
  // The win reads the best through the same reader, so what shows as finished here is a time
  // a run can beat, and what shows as unfinished a finish replaces.
  const std::optional<float> best = ChallengeBestTime::Stored(Config.LevelIndex);
  SetText(LableText,
          best ? ChallengeBestTime::Format(*best) + "s" : GameLanguagesManager::Instance().GetTextByTextID("play"));
  // Level 1 is never locked, and the short circuit also avoids looking up level 0. Entry 4 is
  // locked until level 3 has a stored best time.
  IsLock = Index > 1 && !ChallengeBestTime::Stored(levels.GetChallengeModeMapConfig(Index - 1).LevelIndex);
  if (Lock != nullptr) Lock->SetActive(IsLock);
}

void ItemInChallengeDialog::OnClick() {
  if (IsLock) return;
  GameSceneConfig& config = GameSceneConfig::Instance();
  // Mode and level must be set before LoadScene, which reads the mode to choose a description
  // screen; challenge mode gets none.
  config.Mode = GameMode::ChallengeMode;
  config.ChallengeLevelConfig = Config;
  Loading::LoadScene("Game");
  EventManager& bus = EventManager::instance();
  // The canvas survives the scene change, so its buttons and this dialog would otherwise stay over
  // the level.
  bus.notify(Events::GlobalCanvas::SetBallSkinStoreButtonVisiable, false);
  bus.notify(Events::GlobalCanvas::SetChallengeButtonVisiable, false);
  bus.notify(Events::GlobalCanvas::SetChallengeDialogVisiable, false);
}
