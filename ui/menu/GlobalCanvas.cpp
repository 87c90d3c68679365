/*
 * Runs the interface that outlasts scene changes: two sliding side buttons with their red dots,
 * three dialogs and the coin videos. Awake claims the single instance and registers the bus
 * handlers; Start then builds the challenge entries, fills the labels and records where the
 * buttons rest. Bus handlers forward to the public setters, so a dialog or button asked for over
 * the bus changes the same state as a direct call. The dots follow flags saved in GameDataManager,
 * which opening a dialog clears. A coin video goes out as a request carrying callbacks, and coins
 * are added only when its finish callback runs.
 */
#include "ui/menu/GlobalCanvas.h"

#include <functional>
#include <string>
#include <utility>

#include "core/Log.h"
#include "core/MessageSystemEvents.h"
#include "data/GameDataManager.h"
#include "data/GameLanguagesManager.h"
#include "data/GlobalConfig.h"
#include "data/LevelsManager.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "platform/HeartBeatStatus.h"
#include "ui/game/Dialog.h"
#include "ui/game/ToastCanvas.h"
#include "ui/menu/BallSkinStore.h"
#include "ui/menu/ItemInChallengeDialog.h"

using Events = MessageSystemEvents;
using Key = GameDataManager::DataKey;

namespace {

// Objects wired in the scene may be absent, so this helper and SetDialog turn a null into no
// action and callers need no check.
void SetActive(engine::GameObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

void SetDialog(Dialog* dialog, bool visiable) {
  if (dialog != nullptr) dialog->setDialogVisiable(visiable);
}

}  // namespace

GlobalCanvas::GlobalCanvas(const GlobalCanvas& other) : engine::Cloneable<GlobalCanvas, MessageSystemBehaviour>(other) {
  engine::CopyReferences(*this, other);
}

void GlobalCanvas::Awake() {
  // An instance that is already destroyed does not block a new one, even if the pointer still
  // names it. A rejected copy returns before registering, so a bus event is not handled twice.
  if (Instance != nullptr && !Instance->isDestroyed()) {
    Log::i("GlobalCanvas: one canvas lives already; this copy goes");
    engine::Destroy(gameObject());
    return;
  }
  Instance = this;
  isInstance_ = true;
  engine::KeepAcrossLoads(gameObject());
  using G = GlobalCanvas;
  RegisterEvent(Events::Game::ShowNotEnoughCoinsDialog, EventHandler::Of<&G::ShowNotEnoughCoinsDialog>(this));
  RegisterEvent(Events::GlobalCanvas::SetBallSkinStoreButtonVisiable,
                EventHandler::Of<&G::OnSetBallSkinStoreButtonVisiable>(this));
  RegisterEvent(Events::GlobalCanvas::SetChallengeButtonVisiable,
                EventHandler::Of<&G::OnSetChallengeButtonVisiable>(this));
  RegisterEvent(Events::GlobalCanvas::SetChallengeDialogVisiable,
                EventHandler::Of<&G::OnSetChallengeDialogVisiable>(this));
  RegisterEvent(Events::GlobalCanvas::SetBallSkinsDialogVisiable,
                EventHandler::Of<&G::OnSetBallSkinsDialogVisiable>(this));
}

void GlobalCanvas::Start() {
  // isInstance_ stays false on a copy that Awake rejected. Should Start still run on it, this
  // keeps it from building a second set of entries.
  if (!isInstance_) return;
  MakeChallengeItems();
  // One config value feeds both labels and the payment in GrantVideoCoins, so the amount shown and
  // the amount paid cannot drift apart. A value of 100 reads "+100".
  const std::string reward = "+" + std::to_string(GlobalConfig::CoinsAfterWatchingNotEnoughDialogAds);
  if (AdsRewardCoinsTextInNotEnoughCoinsDialog != nullptr) AdsRewardCoinsTextInNotEnoughCoinsDialog->SetText(reward);
  if (RewaredCoinsTextInBallSkinStore != nullptr) RewaredCoinsTextInBallSkinStore->SetText(reward);
  GameLanguagesManager& texts = GameLanguagesManager::Instance();
  if (BallSkinStoreTitle != nullptr) BallSkinStoreTitle->SetText(texts.GetTextByTextID("ball_style"));
  if (FreeCoinsTextInBallSkinStore != nullptr)
    FreeCoinsTextInBallSkinStore->SetText(texts.GetTextByTextID("free_coins"));
  // Slide brings the buttons back to these positions, so they must be read while the buttons still
  // stand where the scene placed them. Reading them after a slide out would make the hidden spot
  // the resting place.
  if (BallSkinStoreButton != nullptr) BallSkinStoreButtonOriginPosition = BallSkinStoreButton->anchoredPosition();
  if (ChallengeButton != nullptr) ChallengeButtonOriginPosition = ChallengeButton->anchoredPosition();
  RefreshRedPoints();
}

void GlobalCanvas::OnDestroy() {
  // A rejected copy passes through here too; the comparison keeps it from clearing the pointer to
  // the live canvas.
  if (Instance == this) Instance = nullptr;
  MessageSystemBehaviour::OnDestroy();
}

void GlobalCanvas::RemapReferences(const engine::CloneMap& map) { engine::RemapReferencesOf(map, *this); }

void GlobalCanvas::MakeChallengeItems() {
  // Only the heights are fixed here; the widths of the cells and of the panel stay as they were
  // wired.
  if (ItemsContentInChallengeDialog != nullptr) {
    ItemsContentInChallengeDialog->SetCellSize({ItemsContentInChallengeDialog->cellSize().x, kChallengeItemHeight});
  }
  if (ChallengeDialogPanel != nullptr) {
    ChallengeDialogPanel->SetSizeDelta({ChallengeDialogPanel->sizeDelta().x, kChallengeDialogHeight});
  }
  if (ChallengeItemTemplate == nullptr || ChallengeItemsContainer == nullptr) {
    Log::e("GlobalCanvas: the challenge entry template or its container is not wired; the dialog stays empty");
    return;
  }
  const int count = LevelsManager::Instance().ChallengeLevelCount();
  // Challenge levels count from 1 and the last one is included: a count of 3 gives Challenge1 to
  // Challenge3, and a count of 0 leaves the container empty.
  for (int n = 1; n <= count; ++n) {
    ItemInChallengeDialog& item = engine::Instantiate(*ChallengeItemTemplate, &ChallengeItemsContainer->transform());
    // The template is inert, so its copy has to be switched on.
    item.gameObject().SetActive(true);
    // Named by level, so a script can click one: ".../Content/Challenge3".
    item.gameObject().SetName("Challenge" + std::to_string(n));
    item.Init(n, GlobalConfig::EnableLeaderboard);
  }
}

// Called at start and again when a button slides in, so a flag raised while the buttons were away
// shows on their return.
void GlobalCanvas::RefreshRedPoints() {
  const GameDataManager& data = GameDataManager::Instance();
  // The store's dot is only ever switched on here; opening the store switches it off.
  if (data.GetBoolValue(Key::ShowSkinStoreRedPoint)) SetActive(BallSkinStoreRedPoint, true);
  // Unlike the store's dot, this one follows its flag both ways.
  SetActive(ChallengeRedPoint, data.GetBoolValue(Key::ShowChallengeRedPoint));
}

// ---- bus handlers -------------------------------------------------------------------------

void GlobalCanvas::ShowNotEnoughCoinsDialog() { SetNotEnoughCoinsDialogVisiable(true); }

void GlobalCanvas::OnSetBallSkinStoreButtonVisiable(bool visible) { SetBallSkinStoreButtonVisiable(visible); }

void GlobalCanvas::OnSetChallengeButtonVisiable(bool visible) { SetChallengeButtonVisiable(visible); }

void GlobalCanvas::OnSetChallengeDialogVisiable(bool visible) { SetChallengeDialogVisiable(visible); }

void GlobalCanvas::OnSetBallSkinsDialogVisiable(bool visible) { SetBallSkinsDialogVisiable(visible); }

// ---- the side buttons ---------------------------------------------------------------------

void GlobalCanvas::SetBallSkinStoreButtonVisiable(bool visiable) {
  // The flag and the tween handle go in by reference, so Slide writes to this canvas's own fields
  // through a temporary SideButton. One routine can thus serve both buttons without mixing their
  // states.
  Slide({BallSkinStoreButton, BallSkinStoreButtonOriginPosition, BallSkinStoreButtonVisiable, storeButtonTween_},
        visiable);
}

void GlobalCanvas::SetChallengeButtonVisiable(bool visiable) {
  Slide({ChallengeButton, ChallengeButtonOriginPosition, ChallengeButtonVisiable, challengeButtonTween_}, visiable);
}

void GlobalCanvas::Slide(const SideButton& button, bool visiable) {
  // A button the scene built switched off shows from the first time it is asked in.
  if (visiable && button.rect != nullptr) button.rect->gameObject().SetActive(true);
  // The flag holds the side last asked for, not the current position, so a repeated request leaves
  // a running slide alone. It starts as true, so the first request to show a button only switches
  // it on.
  if (button.visiable == visiable) return;
  // Sliding out changes x alone: a button resting at (40, 300) goes to (-36, 300).
  engine::Vec2 target{kHiddenButtonX, button.origin.y};
  if (visiable) {
    target = button.origin;
    RefreshRedPoints();
  }
  // Set before the null check, so the flag follows the request even when no button is wired.
  button.visiable = visiable;
  if (button.rect == nullptr) return;
  // A slide that turns back starts from wherever the button is now.
  button.tween.Kill();
  // The lambda runs after this call has returned, when the SideButton temporary is gone. It must
  // therefore capture the pointer itself and not the struct.
  engine::ui::RectTransform* rect = button.rect;
  // Real time lets the slide finish while the game is paused or slowed.
  button.tween = engine::Tween::Value(gameObject(), rect->anchoredPosition(), target, kSlideSeconds,
                                      [rect](engine::Vec2 position) { rect->SetAnchoredPosition(position); })
                     .SetEase(engine::Ease::Linear)
                     .SetRealTime();
}

// ---- dialogs ------------------------------------------------------------------------------

void GlobalCanvas::SetBallSkinsDialogVisiable(bool visiable) {
  SetDialog(BallSkinStoreDialog, visiable);
  if (!visiable) return;
  // The saved flag has to be cleared along with the dot; otherwise the next RefreshRedPoints would
  // switch the dot on again. Closing the dialog returns earlier and touches neither.
  GameDataManager::Instance().SetBoolValue(Key::ShowSkinStoreRedPoint, false);
  SetActive(BallSkinStoreRedPoint, false);
  if (BallSkinStoreRef != nullptr) BallSkinStoreRef->OnShow();
}

void GlobalCanvas::SetChallengeDialogVisiable(bool visiable) {
  SetDialog(ChallengeDialog, visiable);
  if (!visiable) return;
  GameDataManager::Instance().SetBoolValue(Key::ShowChallengeRedPoint, false);
  SetActive(ChallengeRedPoint, false);
}

void GlobalCanvas::SetNotEnoughCoinsDialogVisiable(bool visiable) { SetDialog(NotEnoughCoinsDialogRef, visiable); }

void GlobalCanvas::CommonClickSound() { Publish(Events::Sound::CommonClick); }

// ---- coin videos --------------------------------------------------------------------------

void GlobalCanvas::OnClickAdsBtnInNotEnoughCoinsDialog() {
  RequestCoinsVideo("GetFreeCoins_NotEnoughCoinsDialog", true);
}

void GlobalCanvas::OnClickAdsBtnInBallSkinStore() { RequestCoinsVideo("GetFreeCoins_BallSkinStore", false); }

void GlobalCanvas::RequestCoinsVideo(std::string analyticsEvent, bool closeNotEnoughDialog) {
  // With no video ready, nothing is published and the dialog stays as it is, so the player can try
  // again.
  if (!HeartBeatStatus::Instance().IsRADValid) {
    if (ToastCanvas::Instance != nullptr) {
      ToastCanvas::Instance->Show(GameLanguagesManager::Instance().GetTextByTextID("reward_video_is_loading"),
                                  kToastSeconds);
    }
    return;
  }
  // No state is kept for a pending video: two quick taps send two requests.
  PayloadTable request;
  // The video ends long after this call has returned, so the lambda owns the event name instead of
  // referring to the parameter. It also uses this, hence the guard from alive_ around it.
  request["OnRewardVideoFinish"] =
      alive_.Guard([this, analyticsEvent = std::move(analyticsEvent), closeNotEnoughDialog] {
        GrantVideoCoins(analyticsEvent, closeNotEnoughDialog);
      });
  // A cancelled video pays nothing and leaves the not-enough-coins dialog open.
  request["OnRewardVideoCancel"] = std::function<void()>([] {});
  Publish(Events::Ads::PlayRewardVideo, std::move(request));
}

void GlobalCanvas::GrantVideoCoins(const std::string& analyticsEvent, bool closeNotEnoughDialog) {
  Publish(Events::Analytics::CommonEvent, analyticsEvent);
  if (closeNotEnoughDialog) SetNotEnoughCoinsDialogVisiable(false);
  GameDataManager& data = GameDataManager::Instance();
  // Coins are added before RefreshCoins goes out, so a handler that reads the balance finds the
  // new amount.
  data.AddIntValue(Key::Coins, GlobalConfig::CoinsAfterWatchingNotEnoughDialogAds);
  Publish(Events::Game::RefreshCoins);
}
