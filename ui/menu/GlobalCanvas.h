#pragma once
// The interface layer that lives across every scene change: the skin-store and challenge
// buttons at the left edge, each with a red dot, which slide in on the start menu and out
// during a level, and the dialogs both scenes need: the skin store (BallSkinStore), the
// challenge dialog with one entry per challenge level (ItemInChallengeDialog) and the
// not-enough-coins dialog that any coin spender opens. Both coin videos pay 100 coins.
//
// One live instance, built by the boot only; a later copy destroys itself at once.
#include <string>

#include "core/MessageSystemBehaviour.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/LifeToken.h"
#include "engine/scene/References.h"
#include "engine/system/Math.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class CloneMap;
class GameObject;
}  // namespace engine
namespace engine::ui {
class GridLayout;
class Label;
class RectTransform;
}  // namespace engine::ui
class BallSkinStore;
class Dialog;
class ItemInChallengeDialog;

class GlobalCanvas : public engine::Cloneable<GlobalCanvas, MessageSystemBehaviour> {
 public:
  static constexpr float kChallengeItemHeight = 175.0f;
  static constexpr float kChallengeDialogHeight = 800.0f;
  // Where a slid-out button rests: its right edge (the pivot) just beyond the screen's left.
  static constexpr float kHiddenButtonX = -36.0f;
  static constexpr float kSlideSeconds = 0.2f;
  static constexpr float kToastSeconds = 2.0f;

  static inline GlobalCanvas* Instance = nullptr;

  engine::ui::RectTransform* BallSkinStoreButton = nullptr;
  engine::ui::RectTransform* ChallengeButton = nullptr;
  engine::GameObject* BallSkinStoreRedPoint = nullptr;
  engine::GameObject* ChallengeRedPoint = nullptr;
  Dialog* BallSkinStoreDialog = nullptr;
  Dialog* NotEnoughCoinsDialogRef = nullptr;
  Dialog* ChallengeDialog = nullptr;
  // The challenge dialog's panel, whose height the canvas fixes when it starts.
  engine::ui::RectTransform* ChallengeDialogPanel = nullptr;
  engine::ui::Label* RewaredCoinsTextInBallSkinStore = nullptr;
  engine::ui::Label* AdsRewardCoinsTextInNotEnoughCoinsDialog = nullptr;
  engine::ui::GridLayout* ItemsContentInChallengeDialog = nullptr;
  // Inert; every entry is a copy of it.
  ItemInChallengeDialog* ChallengeItemTemplate = nullptr;
  engine::GameObject* ChallengeItemsContainer = nullptr;
  // The store's component, on the store dialog.
  BallSkinStore* BallSkinStoreRef = nullptr;
  // The store's title ("ball_style") and the caption of its video button ("free_coins"); the
  // language table is read only after the boot has built the canvas, so they are set at start.
  engine::ui::Label* BallSkinStoreTitle = nullptr;
  engine::ui::Label* FreeCoinsTextInBallSkinStore = nullptr;

  engine::Vec2 BallSkinStoreButtonOriginPosition;
  engine::Vec2 ChallengeButtonOriginPosition;
  bool BallSkinStoreButtonVisiable = true;
  bool ChallengeButtonVisiable = true;

  GlobalCanvas() = default;
  // References come along; positions, flags and tweens are the copy's own.
  GlobalCanvas(const GlobalCanvas& other);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void RemapReferences(const engine::CloneMap& map) override;

  // Buttons of the canvas.
  void SetBallSkinsDialogVisiable(bool visiable);
  void SetChallengeDialogVisiable(bool visiable);
  void SetNotEnoughCoinsDialogVisiable(bool visiable);
  void OnClickAdsBtnInNotEnoughCoinsDialog();
  void OnClickAdsBtnInBallSkinStore();
  void CommonClickSound();

  // Bus handlers, registered in this order on creation.
  void ShowNotEnoughCoinsDialog();                      // any payload, ignored
  void OnSetBallSkinStoreButtonVisiable(bool visible);  // bool
  void OnSetChallengeButtonVisiable(bool visible);      // bool
  void OnSetChallengeDialogVisiable(bool visible);      // bool
  void OnSetBallSkinsDialogVisiable(bool visible);      // bool

  // Slide in (true) or out (false); a slide to where the button already goes does nothing.
  // Sliding in also switches the button on: the boot builds it off, so that it shows only
  // once a scene asks for it.
  void SetBallSkinStoreButtonVisiable(bool visiable);
  void SetChallengeButtonVisiable(bool visiable);

 private:
  struct SideButton {
    engine::ui::RectTransform* rect;
    engine::Vec2 origin;
    bool& visiable;
    engine::TweenHandle& tween;
  };
  void Slide(const SideButton& button, bool visiable);
  void RefreshRedPoints();
  void MakeChallengeItems();
  // The rewarded video of both coin offers: without a ready video only the toast shows.
  void RequestCoinsVideo(std::string analyticsEvent, bool closeNotEnoughDialog);
  void GrantVideoCoins(const std::string& analyticsEvent, bool closeNotEnoughDialog);

  engine::TweenHandle storeButtonTween_;
  engine::TweenHandle challengeButtonTween_;
  bool isInstance_ = false;
  engine::LifeToken alive_;

 public:
  // The members that point at objects: copies take them over and Instantiate redirects them.
  static constexpr auto kReferences = engine::References(
      &GlobalCanvas::BallSkinStoreButton, &GlobalCanvas::ChallengeButton, &GlobalCanvas::BallSkinStoreRedPoint,
      &GlobalCanvas::ChallengeRedPoint, &GlobalCanvas::BallSkinStoreDialog, &GlobalCanvas::NotEnoughCoinsDialogRef,
      &GlobalCanvas::ChallengeDialog, &GlobalCanvas::ChallengeDialogPanel,
      &GlobalCanvas::RewaredCoinsTextInBallSkinStore, &GlobalCanvas::AdsRewardCoinsTextInNotEnoughCoinsDialog,
      &GlobalCanvas::ItemsContentInChallengeDialog, &GlobalCanvas::ChallengeItemTemplate,
      &GlobalCanvas::ChallengeItemsContainer, &GlobalCanvas::BallSkinStoreRef, &GlobalCanvas::BallSkinStoreTitle,
      &GlobalCanvas::FreeCoinsTextInBallSkinStore);
};
