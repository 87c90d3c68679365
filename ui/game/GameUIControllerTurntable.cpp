// The prize wheel on the win panel: its offers, the prize draw, the skin segments and the
// payment of what the wheel wins.
#include <string>
#include <utility>
#include <vector>

#include "core/CoroutineHelper.h"
#include "core/EventManager.h"
#include "core/Log.h"
#include "core/MessageSystemEvents.h"
#include "core/SaturatingInt.h"
#include "data/BallSkin.h"
#include "data/GameDataManager.h"
#include "data/GameSkinManager.h"
#include "data/GlobalConfig.h"
#include "engine/render/Sprite.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/system/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/game/Dialog.h"
#include "ui/game/GameTurntable.h"
#include "ui/game/GameUIController.h"
#include "ui/game/Gyrodial.h"
#include "ui/game/HudTuning.h"

using Events = MessageSystemEvents;
using Key = GameDataManager::DataKey;

namespace {

// Offers the wheel, fixes the prize before it turns and pays when it stops. InitGameTurntable
// shows the spin offer, sets SpinCounter and rewrites two segments; Spin then puts the drawn id in
// SpinResult and hands it to the wheel, whose callback OnSpinFinish pays coins or unlocks the
// skin. The id strings tie these stages together: the wheel can only stop on an id that a segment
// carries. The stored spin count separates free spins from video spins, and Spin raises it between
// draw and payment, so the two compare it differently.
constexpr HudTuning kTune{};
constexpr const char* kSkinPrefix = "Skin-";
constexpr const char* kDecoyId = "Coins-5000";
constexpr const char* kDecoyTitle = "x 5000";
constexpr const char* kFreeSkinName = "Apple";

GameDataManager& Data() { return GameDataManager::Instance(); }

// Read from the store at each call, so the value seen before Spin's increment is one lower than
// the value OnSpinFinish sees.
int SpinTimes() { return Data().GetIntValue(Key::SpinTimes); }

void Analytics(std::string name) { EventManager::instance().notify(Events::Analytics::CommonEvent, std::move(name)); }

void Show(engine::GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

std::string UnlockKey(const std::string& skinId) { return std::string(Key::UnlockBallSkinPre) + skinId; }

// The coins a prize id stands for; 0 for anything else.
int CoinsOf(const std::string& prize) {
  // Compares whole ids, so "Coins-400" gives 400, while "Coins-5000" matches nothing and gives 0.
  // An amount added to GetSpinResult must be added here too, or it pays nothing.
  for (const int amount : {100, 200, 400, 600}) {
    if (prize == "Coins-" + std::to_string(amount)) return amount;
  }
  return 0;
}

}  // namespace

void TurntableRefs::Remap(const engine::CloneMap& map) { engine::RemapReferencesOf(map, *this); }

// ---- set-up -------------------------------------------------------------------------------

namespace {

// The picture is found by the skin's name, but the segment id is built from its ID, exactly as
// GetSpinResult builds it; if the two differed, the wheel would not find the segment. The index is
// not checked here, so WheelIsComplete must have passed first.
void ShowSkinSegment(GameTurntable& wheel, int index, const BallSkin& skin) {
  GameTurntablePart& part = wheel.GameTurntableParts[static_cast<std::size_t>(index)];
  if (part.PartTitle != nullptr) part.PartTitle->SetText(GameUIController::GetTextByTextID("skin"));
  if (part.PartImg != nullptr) part.PartImg->SetSprite(engine::Sprite::Load("Res/BallSkin/" + skin.Name));
  wheel.TurntableRef->TurntableItemConfigs[static_cast<std::size_t>(index)].Id = kSkinPrefix + skin.ID;
}

// Fills a segment when locked skins run short. GetSpinResult has no branch that returns this id,
// so the draw does not pick this segment.
void ShowDecoySegment(GameTurntable& wheel, int index, const engine::Sprite& coin) {
  GameTurntablePart& part = wheel.GameTurntableParts[static_cast<std::size_t>(index)];
  if (part.PartTitle != nullptr) part.PartTitle->SetText(kDecoyTitle);
  if (part.PartImg != nullptr) part.PartImg->SetSprite(coin);
  wheel.TurntableRef->TurntableItemConfigs[static_cast<std::size_t>(index)].Id = kDecoyId;
}

// Segments 0 and 3 are the ones the set-up rewrites; the scene must give at least four.
bool WheelIsComplete(const GameTurntable* wheel) {
  if (wheel == nullptr || wheel->TurntableRef == nullptr) {
    Log::e("the prize wheel has no segments or no turning part");
    return false;
  }
  const std::size_t need = GameTurntable::kSecondSkinSegment + 1;
  if (wheel->GameTurntableParts.size() < need || wheel->TurntableRef->TurntableItemConfigs.size() < need) {
    Log::e("the prize wheel needs at least four segments, it has " +
           std::to_string(wheel->TurntableRef->TurntableItemConfigs.size()) + " configs and " +
           std::to_string(wheel->GameTurntableParts.size()) + " views");
    return false;
  }
  return true;
}

// The choice of skin segments and the coin draw both use this source, so setting SpinRandom steers
// both.
engine::Random& SpinRandomSource(const GameUIController& ui) {
  return ui.SpinRandom != nullptr ? *ui.SpinRandom : engine::Random::Default();
}

// Shows the simple continue after the wait, unless a spin comes first.
void StartDelayedContinue(GameUIController& ui) {
  // Stops a wait that is still running, so that restarting leaves a single pending continue.
  ui.DelayedContinueInInWinPanel.Stop();
  ui.DelayedContinueInInWinPanel =
      ui.StartRoutine(CoroutineHelper::CoroutineDelay(TurntableRefs::WaitTimeForContinueInInWinPanel, [&ui] {
        ui.DelayedContinueInInWinPanel = {};
        Show(ui.SimpleContinueInInWinPanel, true);
      }));
}

void InitTurntableSegments(GameUIController& ui) {
  // Cleared first, so a skin from an earlier set-up cannot be won again.
  ui.SpinSkinResult.reset();
  std::vector<const BallSkin*> locked;
  const int spins = SpinTimes();
  // The free skin is due on the very first spin if the next level is 3, and on the second spin at
  // any level. It still has to be locked: the loop below skips unlocked skins before it sets
  // SpinSkinResult.
  const bool appleIsDue = (spins == 0 && Data().GetIntValue(Key::NextLevel) == 3) || spins == 1;
  for (const BallSkin& skin : GameSkinManager::Instance().BallSkins.Skins()) {
    if (Data().GetBoolValue(UnlockKey(skin.ID))) continue;
    locked.push_back(&skin);
    if (skin.Name == kFreeSkinName && appleIsDue) ui.SpinSkinResult = skin;
  }
  if (!WheelIsComplete(ui.GameTurntableRef)) return;
  GameTurntable& wheel = *ui.GameTurntableRef;
  constexpr int first = GameTurntable::kSkinSegment;
  constexpr int second = GameTurntable::kSecondSkinSegment;
  if (locked.empty()) {
    ShowDecoySegment(wheel, first, ui.CoinIcon);
    ShowDecoySegment(wheel, second, ui.CoinIcon);
    return;
  }
  if (locked.size() == 1) {
    ShowSkinSegment(wheel, first, *locked.front());
    ShowDecoySegment(wheel, second, ui.CoinIcon);
    return;
  }
  engine::Random& random = SpinRandomSource(ui);
  const auto drawn = locked.begin() + random.Range(0, static_cast<int>(locked.size()));
  ShowSkinSegment(wheel, first, **drawn);
  // Removing the first pick keeps the second from repeating it: with three locked skins, the
  // second is drawn from the remaining two. The erase ends the life of `drawn`, so the first
  // segment must be filled before it.
  locked.erase(drawn);
  ShowSkinSegment(wheel, second, *locked[static_cast<std::size_t>(random.Range(0, static_cast<int>(locked.size())))]);
  // Comes last to override the random pick. GetSpinResult will name this skin, and without a
  // segment carrying its id the wheel might refuse to turn.
  if (ui.SpinSkinResult) ShowSkinSegment(wheel, first, *ui.SpinSkinResult);
}

}  // namespace

void GameUIController::InitGameTurntable() {
  SetActive(GameTurntableContainer, true);
  SetActive(TrySpinDes, true);
  const int spins = SpinTimes();
  // True once the free spins are used up. The plain continue then appears only after a wait, while
  // a free spin shows it at once.
  if (spins > GlobalConfig::FreeSpinTimes - 1) {
    SetActive(SpinWithAdsInInWinPanel, true);
    StartDelayedContinue(*this);
  } else {
    SetActive(SpinInInWinPanel, true);
    SetActive(ContinueInInWinPanel, true);
  }
  // Spins left in this visit: one free spin, or two paid by video. Spin takes one off, and
  // ClaimCoinInCoinsResultDialog reads what is left.
  SpinCounter = spins < GlobalConfig::FreeSpinTimes ? 1 : 2;
  InitTurntableSegments(*this);
}

// ---- the draw and the spin ------------------------------------------------------------------

std::string GameUIController::GetSpinResult() {
  // Free spins involve no chance: the due skin if there is one, otherwise 100 coins.
  if (SpinTimes() < GlobalConfig::FreeSpinTimes) {
    return SpinSkinResult ? kSkinPrefix + SpinSkinResult->ID : std::string("Coins-100");
  }
  // The limits are cumulative, so the order of the tests matters: 0.85 fails the first two and
  // gives 400 coins. Over an even spread from 0 to 1 the shares are 60, 20, 10 and 10 percent.
  const float r = SpinRandomSource(*this).Value();
  if (r <= 0.6f) return "Coins-100";
  if (r <= 0.8f) return "Coins-200";
  if (r <= 0.9f) return "Coins-400";
  return "Coins-600";
}

void GameUIController::Spin() {
  // A pending wait would otherwise bring the continue up while the wheel is turning.
  DelayedContinueInInWinPanel.Stop();
  DelayedContinueInInWinPanel = {};
  for (engine::GameObject* offer :
       {SpinInInWinPanel, SpinWithAdsInInWinPanel, SimpleContinueInInWinPanel, ContinueInInWinPanel, TrySpinDes}) {
    SetActive(offer, false);
  }
  --SpinCounter;
  SpinResult = GetSpinResult();
  if (GameTurntableRef != nullptr && GameTurntableRef->TurntableRef != nullptr) {
    GameTurntableRef->TurntableRef->Rotate(std::string_view(SpinResult), [this] { OnSpinFinish(); });
  } else {
    Log::e("the prize wheel has no turning part");
  }
  // Must follow the draw, which needs the count before this spin. The finish callback runs later,
  // from the wheel's Update, and so sees the raised count.
  Data().AddIntValue(Key::SpinTimes, 1);
}

void GameUIController::SpinWithAds() {
  // The spin happens only inside the callback; until that runs, the offers, SpinCounter and the
  // stored count stay as they were.
  RequestRewardVideo([this] {
    Analytics("SpinByAds");
    Spin();
  });
}

void GameUIController::OnSpinFinish() {
  if (SpinResult.find("Coins") != std::string::npos) {
    RewardCoinsBecausOfSpin = CoinsOf(SpinResult);
    // The count already includes this spin, hence <= here against < in GetSpinResult. With a limit
    // of 1, the free spin is drawn at 0 and paid at 1. Free coins are paid at once; after a video
    // spin the dialog comes first and nothing is stored yet.
    if (SpinTimes() <= GlobalConfig::FreeSpinTimes) {
      ClaimCoinInCoinsResultDialog();
    } else {
      SetText(CoinsTextInCoinsResultDialog, "+" + std::to_string(RewardCoinsBecausOfSpin));
      StartRoutine(CoroutineHelper::CoroutineDelay(kTune.wheelResultDelay, [this] {
        if (CoinsResultDialogForSkin != nullptr) CoinsResultDialogForSkin->setDialogVisiable(true);
      }));
    }
  }
  if (SpinResult.find("Skin") != std::string::npos) {
    if (!SpinSkinResult) {
      Log::e("the wheel stopped on a skin that was never drawn: " + SpinResult);
      return;
    }
    Analytics("UnlockSkin_" + SpinSkinResult->Name);
    // Stored before the delay, so the skin is owned even if the dialog never opens. Wearing it is
    // a separate step, ActiveSkinResult.
    Data().SetBoolValue(UnlockKey(SpinSkinResult->ID), true);
    if (IconInSpinResultDialogForSkin != nullptr) {
      IconInSpinResultDialogForSkin->SetSprite(engine::Sprite::Load("Res/BallSkin/" + SpinSkinResult->Name));
    }
    StartRoutine(CoroutineHelper::CoroutineDelay(kTune.wheelResultDelay, [this] {
      if (SpinResultDialogForSkin == nullptr) {
        OnClickContinueInWinPanel();
        return;
      }
      // However the dialog is closed, the win panel's continue follows: no continue control
      // is shown after a skin.
      SpinResultDialogForSkin->OnDialogHideFinish = [this] { OnClickContinueInWinPanel(); };
      SpinResultDialogForSkin->setDialogVisiable(true);
    }));
  }
}

// ---- payment --------------------------------------------------------------------------------

void GameUIController::ClaimCoinInCoinsResultDialog() {
  const int from = Data().GetIntValue(Key::Coins);
  // Stops at the top of the int range instead of wrapping to a negative balance.
  const int to = SaturatingInt::Add(from, RewardCoinsBecausOfSpin);
  Data().SetIntValue(Key::Coins, to);
  // The balance is already stored, so the count-up is display only. The step is a whole-number
  // division: a reward below coinCountSteps gives 0, and CoinsAni then shows the total at once.
  StartRoutine(CoinsAni(CoinsTextInWinPanelCoinLable, from, to, RewardCoinsBecausOfSpin / kTune.coinCountSteps, {}));
  EventManager::instance().notify(Events::Sound::OnMoneyReceive);
  EventManager::instance().notify(Events::Game::RefreshCoins);
  // After a free spin or the second video spin nothing is left, so only continue is shown; after
  // the first video spin another is offered.
  if (SpinCounter <= 0) {
    SetActive(ContinueInInWinPanel, true);
    return;
  }
  SetActive(SpinWithAdsInInWinPanel, true);
  StartDelayedContinue(*this);
}

void GameUIController::ClaimWithAdsCoinInCoinsResultDialog() {
  const bool requested = RequestRewardVideo([this] {
    Analytics("DoubleCoinsInCoinsResultDialog");
    // Doubled before the claim reads it, so 200 is paid once as 400. Without the callback the
    // single amount stands.
    RewardCoinsBecausOfSpin *= 2;
    ClaimCoinInCoinsResultDialog();
    if (CoinsResultDialogForSkin != nullptr) CoinsResultDialogForSkin->setDialogVisiable(false);
  });
  if (!requested) Analytics("Ads_NoReady_RAD_CoinsResultDialog");
}

// Puts on the skin the wheel gave; does nothing when no skin was due.
void GameUIController::ActiveSkinResult() {
  if (!SpinSkinResult) return;
  Data().SetStringValue(Key::CurrentBallSkin, SpinSkinResult->ID);
}
