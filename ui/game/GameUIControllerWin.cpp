// The win: the coins picked up are paid, then the walk of a won level-mode level: [chest of a
// key level] -> win panel with the progress strip and the reward-coins offer -> (claim) ->
// prize wheel -> continue -> [new-skin dialog] -> the next level, or the start scene after
// the last one. A won challenge shows its own panel with the time.
#include <string>
#include <utility>

#include "core/EventManager.h"
#include "core/Log.h"
#include "core/MessageSystemEvents.h"
#include "core/SaturatingInt.h"
#include "data/BallSkin.h"
#include "data/GameDataManager.h"
#include "data/GameMode.h"
#include "data/GameSceneConfig.h"
#include "data/GameSkinManager.h"
#include "data/GlobalConfig.h"
#include "data/LevelsManager.h"
#include "data/StartSceneConfig.h"
#include "engine/render/Sprite.h"
#include "engine/routine/NextFrame.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/game/Dialog.h"
#include "ui/game/GameUIController.h"
#include "ui/game/HudTuning.h"
#include "ui/game/ProgressItem.h"
#include "ui/menu/Loading.h"

using Events = MessageSystemEvents;
using Key = GameDataManager::DataKey;

namespace {

constexpr const char* kGameScene = "Game";
constexpr const char* kStartScene = "Start";
constexpr const char* kBossLevel = "2";
constexpr const char* kKeyLevel = "3";
constexpr HudTuning kTune{};
constexpr int kStripLength = 5;
constexpr float kTitleSeconds = 1.0f;
// Coins the total grows by in a frame after a video; a plain claim counts by 1.
constexpr int kVideoCountStep = 10;

template <class P>
void Notify(const Event<P>& name) {
  EventManager::instance().notify(name);
}

void Analytics(std::string name) { EventManager::instance().notify(Events::Analytics::CommonEvent, std::move(name)); }

// Null is accepted, so a scene that leaves a reference unset still walks through the win without
// that piece.
void Show(engine::GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

void ShowNumber(engine::ui::Label* label, int number) {
  if (label != nullptr) label->SetText(std::to_string(number));
}

GameDataManager& Data() { return GameDataManager::Instance(); }

std::string UnlockKey(const std::string& skinId) { return std::string(Key::UnlockBallSkinPre) + skinId; }

// The level's kind in the level table; empty outside it.
std::string KindOfLevel(int level) {
  // Levels count from 1, so with a table of 20 the levels 1 to 20 are looked up, while 0 and 21
  // give an empty kind.
  const LevelsManager& levels = LevelsManager::Instance();
  if (level < 1 || level > levels.LevelCount()) return {};
  return levels.GetLevelModeMapConfig(level).Mode;
}

// The title springs in from nothing to its own size.
void AnimateTitle(engine::GameObject* title) {
  if (title == nullptr) return;
  engine::Transform& transform = title->transform();
  engine::Tween::KillAll(*title);
  // The size is read before the scale goes to zero because it is what the tween returns to. Any
  // earlier tween is killed first, so that two of them never drive the same scale.
  const engine::Vec2 own = transform.localScale();
  transform.SetLocalScale(0.0f);
  engine::Tween::Scale(transform, own, kTitleSeconds).SetEase(engine::Ease::OutElastic);
}

// The five levels that hold the current one, cut at the table's end.
void BuildProgressStrip(const WinPanelRefs& refs, int current) {
  engine::GameObject* container = refs.ProgressItemsContainerInInWinPanel;
  const ProgressItem* itemTemplate =
      refs.ProgressItemTemplate != nullptr ? refs.ProgressItemTemplate->GetComponent<ProgressItem>() : nullptr;
  if (container == nullptr || itemTemplate == nullptr) return;
  engine::Transform& parent = container->transform();
  for (std::size_t i = 0; i < parent.childCount(); ++i) engine::Destroy(parent.GetChild(i).gameObject());
  // Integer division finds the block of five: level 7 gives 6 / 5 * 5 + 1 = 6, so the strip runs
  // from 6 to 10, and level 5 still belongs to 1 to 5. In a table of 8 levels the second strip
  // ends at 8.
  const int first = (current - 1) / kStripLength * kStripLength + 1;
  const int last = std::min(first + kStripLength - 1, LevelsManager::Instance().LevelCount());
  for (int level = first; level <= last; ++level) {
    ProgressItem& item = engine::Instantiate(*itemTemplate, &parent);
    item.gameObject().SetName("Level" + std::to_string(level));
    item.gameObject().SetActive(true);
    item.Show(level, KindOfLevel(level), current);
  }
}

void SetUpRewardCoinsOffer(WinPanelRefs& refs, int level, const std::string& kind) {
  Show(refs.ClaimRewardCoinsBtn, false);
  Show(refs.EasyClaimRewardCoinsBtn, false);
  Show(refs.ClaimRewardCoinsWithAdsBtn, false);
  Show(refs.RewardCoinsContainer, true);
  if (kind == kBossLevel) {
    refs.LevelRewardCoinsCount = kTune.bossRewardCoins;
    Show(refs.ClaimRewardCoinsBtn, true);
  } else {
    refs.LevelRewardCoinsCount = GlobalConfig::CoinsBeforeWatchingWinPanelAds;
    const bool videoOffer = level > GlobalConfig::FreeClaimCoinTime;
    Show(refs.ClaimRewardCoinsWithAdsBtn, videoOffer);
    Show(refs.EasyClaimRewardCoinsBtn, videoOffer);
    Show(refs.ClaimRewardCoinsBtn, !videoOffer);
  }
  ShowNumber(refs.CoinTextInRewardCoinsPanel, refs.LevelRewardCoinsCount);
}

}  // namespace

void WinPanelRefs::Remap(const engine::CloneMap& map) { engine::RemapReferencesOf(map, *this); }

// ---- the win -------------------------------------------------------------------------------

void GameUIController::OnGameWin() {
  EndBeginingMessage();
  if (FingerAni != nullptr && FingerAni->activeSelf()) FingerAni->SetActive(false);
  if (FailPanelForLevelsMode != nullptr && FailPanelForLevelsMode->activeSelf())
    FailPanelForLevelsMode->SetActive(false);
  Show(PauseButton, false);
  Show(CoinLableInStatusBar, false);
  const GameSceneConfig& config = GameSceneConfig::Instance();
  // A reward level's stored coins, now with the level's paid in (challenges show none).
  if (config.Mode == GameMode::LevelMode) Show(CoinCounter, true);
  if (config.Mode == GameMode::ChallengeMode) {
    // Coins picked up in a challenge are not paid.
    if (IsNewScoreInChallenge) {
      Show(NewScoreLable, true);
      Show(ConffetiInWinPanelForChallengeMode, true);
    } else {
      ShowBestTime(BestTimeInWinPanel);  // the best this run did not beat
    }
    SetUIPanelVisiable(WinPanelForChallengeMode, true);
    return;
  }
  if (CollectedCoinCount > 0) {
    Data().AddIntValue(Key::Coins, CollectedCoinCount);
    CollectedCoinCount = 0;  // stored now
    RefreshCoinsText();
  }
  if (config.LevelConfig.Mode == kKeyLevel) {
    ShowChest();
  } else {
    ShowWinPanel();
  }
}

void GameUIController::ShowWinPanel() {
  SetUIPanelVisiable(WinPanelForLevelsMode, true);
  // The panel's pill counts up in the HUD pill's place: both at once showed the new total
  // through the counting one ("22" over "2").
  Show(CoinCounter, false);
  AnimateTitle(TitleInLevelsModeWinPanel);
  // The panel's own total, counted up when coins are paid (not one of CoinsTexts, which jump).
  ShowNumber(CoinsTextInWinPanelCoinLable, Data().GetIntValue(Key::Coins));
  const GameSceneConfig& config = GameSceneConfig::Instance();
  BuildProgressStrip(*this, config.LevelIndex);
  SetUpRewardCoinsOffer(*this, config.LevelIndex, config.LevelConfig.Mode);
}

// ---- the reward coins ----------------------------------------------------------------------

void GameUIController::OnClickClaimRewardCoins() {
  const int from = Data().GetIntValue(Key::Coins);
  const int to = SaturatingInt::Add(from, LevelRewardCoinsCount);
  Data().SetIntValue(Key::Coins, to);
  StartRoutine(CoinsAni(CoinsTextInWinPanelCoinLable, from, to, 1, {}));
  Notify(Events::Sound::OnMoneyReceive);
  Notify(Events::Game::RefreshCoins);
  Show(RewardCoinsContainer, false);
  InitGameTurntable();
}

void GameUIController::OnClickClaimRewardCoinWithAds() {
  const bool requested = RequestRewardVideo([this] {
    Analytics("ClaimRewardCoinsWithAds");
    // The video's amount, whatever the panel offered.
    const int from = Data().GetIntValue(Key::Coins);
    const int to = SaturatingInt::Add(from, GlobalConfig::CoinsAfterWatchingWinPanelAds);
    Data().SetIntValue(Key::Coins, to);
    StartRoutine(CoinsAni(CoinsTextInWinPanelCoinLable, from, to, kVideoCountStep, {}));
    Notify(Events::Sound::OnMoneyReceive);
    Notify(Events::Game::RefreshCoins);
    Show(RewardCoinsContainer, false);
    InitGameTurntable();
  });
  if (!requested) Analytics("Ads_NoReady_RAD_ClaimRewardCoins");
}

// One step a frame, after a frame's wait; past the target it stops on it and reports. Counted
// wider than an int: a count up to the top of the int range steps past it.
engine::Routine GameUIController::CoinsAni(engine::ui::Label* label, int from, int to, int step,
                                           std::function<void()> onAniFinish) {
  co_await engine::NextFrame();
  long long value = from;
  while (true) {
    value += step;
    const bool beyond = step > 0 ? value > to : step < 0 ? value < to : true;
    if (beyond) {
      ShowNumber(label, to);
      if (onAniFinish) onAniFinish();
      co_return;
    }
    ShowNumber(label, static_cast<int>(value));
    co_await engine::NextFrame();
  }
}

// ---- continue and the new-skin dialog --------------------------------------------------------

void GameUIController::OnClickContinueInWinPanel() {
  const int level = GameSceneConfig::Instance().LevelIndex;
  BallSkinForTry.reset();
  if (level < 2) {
    NextLevel("OnWin");
    return;
  }
  if (const std::string* id = GameSkinManager::RewardSkinIdOfLevel(level);
      id != nullptr && !Data().GetBoolValue(UnlockKey(*id))) {
    if (const BallSkin* skin = GameSkinManager::Instance().BallSkins.FindSkin(*id)) {
      BallSkinForTry = *skin;
    } else {
      Log::e("level " + std::to_string(level) + " rewards the skin \"" + *id + "\", which the skin table lacks");
    }
  }
  if (!BallSkinForTry) {
    NextLevel("OnWin");
    return;
  }
  const BallSkin& skin = *BallSkinForTry;
  Data().SetBoolValue(Key::ShowSkinStoreRedPoint, true);
  const bool free = skin.Price < 1;
  if (free) Data().SetBoolValue(UnlockKey(skin.ID), true);  // given even if the player refuses to try it
  Show(TryNewSkinFreeBtnInNewSkinDialog, free);
  Show(TryNewSkinByCoinsBtnInNewSkinDialog, !free);
  // A free skin's one button would take off a skin the player has just put on (the wheel's,
  // a moment ago): whoever wears a skin may also say no; the free skin is theirs either way.
  const bool wearing = !Data().GetStringValue(Key::CurrentBallSkin).empty();
  Show(NoTryNewSkinBtnInNewSkinDialog, !free || wearing);
  if (!free) ShowNumber(CoinsTextInNewSkinDialog, skin.Price);
  if (IconInNewSkinDialog != nullptr) IconInNewSkinDialog->SetSprite(engine::Sprite::Load("Res/BallSkin/" + skin.Name));
  Show(WinPanelForLevelsMode, false);
  Show(CoinCounter, true);
  if (NewSkinDialog == nullptr) {
    NextLevel("OnWin");
    return;
  }
  NewSkinDialog->OnDialogHideFinish = [this] { NextLevel("OnWin"); };
  SetDialogVisiable(NewSkinDialog, true);
}

// Handles the free button. It only equips the skin, because OnClickContinueInWinPanel has already
// unlocked it.
void GameUIController::TryNewBallSkin() {
  if (!BallSkinForTry) return;
  Data().SetStringValue(Key::CurrentBallSkin, BallSkinForTry->ID);
  NextLevel("TryNewBallSkin");
  Data().SetBoolValue(Key::ShowSkinStoreRedPoint, false);
}

void GameUIController::TryNewBallSkinByCoins() {
  if (!BallSkinForTry) return;
  const BallSkin& skin = *BallSkinForTry;
  const int coins = Data().GetIntValue(Key::Coins);
  // Exactly the price is enough. With 150 coins and a price of 200 nothing is stored and the
  // dialog stays open; with 200 the purchase leaves 0.
  if (coins < skin.Price) {
    Notify(Events::Game::ShowNotEnoughCoinsDialog);
    return;
  }
  // Payment, unlocking and equipping are stored before NextLevel asks for the scene load, so the
  // new level finds the skin already chosen.
  Data().SetIntValue(Key::Coins, coins - skin.Price);
  Data().SetBoolValue(UnlockKey(skin.ID), true);
  Data().SetStringValue(Key::CurrentBallSkin, skin.ID);
  NextLevel("TryNewBallSkin");
  Data().SetBoolValue(Key::ShowSkinStoreRedPoint, false);
  Analytics("UnlockSkin_" + skin.Name);
  Analytics("UnlockSkinInTryNewSkinDialog");
}

// ---- on -------------------------------------------------------------------------------------

void GameUIController::NextLevel(const std::string& /*condition*/) {
  // The number comes from the saved data, not from LevelIndex plus one, so the stored value must
  // be up to date before this is called.
  const int level = Data().GetIntValue(Key::NextLevel);
  const LevelsManager& levels = LevelsManager::Instance();
  // The last level itself is still played: with 20 levels, 20 loads the game scene and 21 goes to
  // the start scene, with the flag raised before the load.
  if (level > levels.LevelCount()) {
    StartSceneConfig::Instance().NeedShowInfoForFinishAllLevel = true;
    Loading::LoadScene(kStartScene);
    return;
  }
  // Mode, index and level config are written together before the load, since the win code reads
  // all three and they must describe the same level.
  GameSceneConfig& config = GameSceneConfig::Instance();
  config.Mode = GameMode::LevelMode;
  config.LevelIndex = level;
  config.LevelConfig = levels.GetLevelModeMapConfig(level);
  Loading::LoadScene(kGameScene);
}
