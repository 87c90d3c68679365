/*
 * Fills one entry of the challenge list from the level table and the saved best times, and starts
 * its level on a tap. Init sets the index before it calls Refresh, which derives the texts, Config
 * and IsLock; OnClick acts on the last two as the latest refresh left them. Whether a level is
 * open is not saved anywhere: each refresh works it out again from the previous level's best time.
 */
#include "ui/menu/ItemInChallengeDialog.h"

#include <charconv>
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
#include "ui/menu/Loading.h"

using Events = MessageSystemEvents;

namespace {

// Read when a level has no saved time. It parses to -1, so an unfinished level needs no case of
// its own and simply fails the tests for a time above 0.
constexpr const char* kNeverFinished = "-1.00";

std::string StoredBest(std::string_view levelIndex) {
  return GameDataManager::Instance().GetStringValue(std::string(GameDataManager::DataKey::ChallengeBestPre) +
                                                        std::string(levelIndex),
                                                    kNeverFinished);
}

void SetText(engine::ui::Label* label, const std::string& text) {
  if (label != nullptr) label->SetText(text);
}

}  // namespace

// registered_ is left out and starts false, so Init on the copy registers the copy's own handler.
ItemInChallengeDialog::ItemInChallengeDialog(const ItemInChallengeDialog& other)
    : engine::Cloneable<ItemInChallengeDialog, MessageSystemBehaviour>(other),
      TitleText(other.TitleText),
      LableText(other.LableText),
      Lock(other.Lock),
      LeaderboardButton(other.LeaderboardButton) {}

void ItemInChallengeDialog::RemapReferences(const engine::CloneMap& map) {
  map.Remap(TitleText);
  map.Remap(LableText);
  map.Remap(Lock);
  map.Remap(LeaderboardButton);
}

void ItemInChallengeDialog::Init(int index, bool showLeaderboardButton) {
  Index = index;
  if (LeaderboardButton != nullptr) LeaderboardButton->SetActive(showLeaderboardButton);
  // Runs ahead of the registration check, so a repeated Init with another index still redraws the
  // entry.
  Refresh(nullptr);
  // Init is called once per entry; a second call must not register the handler twice.
  if (registered_) return;
  registered_ = true;
  RegisterEvent(Events::GlobalCanvas::RefreshChallengeItems, EventHandler::Of<&ItemInChallengeDialog::Refresh>(this));
}

float ItemInChallengeDialog::BestTimeOf(std::string_view levelIndex) {
  const std::string stored = StoredBest(levelIndex);
  float best = -1.0f;
  const char* end = stored.data() + stored.size();
  const auto [ptr, ec] = std::from_chars(stored.data(), end, best);
  // Parsing stops at the first character that does not fit, so "23.5x" yields 23.5 without an
  // error code; only the end check rejects it. Empty text fails through ec.
  if (ec != std::errc() || ptr != end) {
    Log::e("ItemInChallengeDialog: the best time of challenge " + std::string(levelIndex) + " is stored as \"" + stored +
           "\", not a number; the level counts as never finished");
    return -1.0f;
  }
  return best;
}

void ItemInChallengeDialog::Refresh(const EventMessage* /*msg*/) {
  LevelsManager& levels = LevelsManager::Instance();
  // Valid entries run from 1 to the level count. Outside that range the texts, Config and IsLock
  // stay as they were.
  if (Index < 1 || Index > levels.ChallengeLevelCount()) {
    Log::e("ItemInChallengeDialog: entry " + std::to_string(Index) + " is outside the challenge table (" +
           std::to_string(levels.ChallengeLevelCount()) + " levels)");
    return;
  }
  SetText(TitleText, std::to_string(Index));
  Config = levels.GetChallengeModeMapConfig(Index);
  const float best = BestTimeOf(Config.LevelIndex);
  // The stored text is shown, not the parsed number, so its decimals stay as saved.
  SetText(LableText, best > 0.0f ? StoredBest(Config.LevelIndex) + "s"
                                 : GameLanguagesManager::Instance().GetTextByTextID("play"));
  // Level 1 is open from the start; entry 3 stays locked until level 2 has a time above 0. The
  // negated comparison also locks on a NaN.
  IsLock = Index > 1 && !(BestTimeOf(levels.GetChallengeModeMapConfig(Index - 1).LevelIndex) > 0.0f);
  if (Lock != nullptr) Lock->SetActive(IsLock);
}

void ItemInChallengeDialog::OnClick() {
  if (IsLock) return;
  GameSceneConfig& config = GameSceneConfig::Instance();
  config.Mode = GameMode::ChallengeMode;
  config.ChallengeLevelConfig = Config;
  Loading::LoadScene("Game");
  EventManager& bus = EventManager::instance();
  const EventMessage hide(false);
  bus.notify(Events::GlobalCanvas::SetBallSkinStoreButtonVisiable, hide);
  bus.notify(Events::GlobalCanvas::SetChallengeButtonVisiable, hide);
  bus.notify(Events::GlobalCanvas::SetChallengeDialogVisiable, hide);
}
