/*
 * Drives the on-screen buttons from a gamepad by keeping a highlight on one of them. Each list
 * below holds the object paths of a panel or group of dialogs in focus order; CurrentOrder picks
 * the first list with a pressable button, and order_, index_ and shown_ record which list, which
 * entry and whether the highlight is visible. Apply changes that state from button presses,
 * Refresh repairs it after a panel change, and Focused and FocusRect report the highlighted
 * button.
 */
#include "app/cli/GamepadControls.h"

#include "app/cli/BackKey.h"
#include "app/cli/autoplay/PanelWalker.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr std::string_view kResumeButton = "Canvas/PauseDialog/ResumeButton";

// Lessons first (they lie over everything), then dialogs over panels, then the panels and
// the menu. Within an order, free choices before video offers, and leaving for the menu last.
constexpr std::string_view kLessons[] = {
    "Canvas/TutorialTextForNewPlayer/OKButton",
    "Canvas/TutorialForPerfect/OKButton",
    "Canvas/TutorialForLineRange/OKButton",
    "Canvas/TutorialForSlowDown/OKButton",
};
constexpr std::string_view kMenuDialogs[] = {
    "StartCanvas/EvaluationDialog/Star4",        "StartCanvas/EvaluationDialog/SubmitButton",
    "StartCanvas/EvaluationDialog/CloseButton",  "StartCanvas/ExpectMoreLevels/OkButton",
    "StartCanvas/ExpectMoreLevels/CloseButton",  "StartCanvas/SettingsDialog/SoundButton",
    "StartCanvas/SettingsDialog/VibratorButton", "StartCanvas/SettingsDialog/CloseButton",
};
constexpr std::string_view kStoreDialogs[] = {
    "GlobalCanvas/BuyBallStyleDialog/Panel/YesButton",     "GlobalCanvas/BuyBallStyleDialog/Panel/NoButton",
    "GlobalCanvas/NotEnoughCoinsDialog/Panel/CloseButton", "GlobalCanvas/NotEnoughCoinsDialog/Panel/AdsButton",
    "GlobalCanvas/BallSkinStoreDialog/Panel/CloseButton",  "GlobalCanvas/BallSkinStoreDialog/Panel/FreeCoinsButton",
    "GlobalCanvas/ChallengeDialog/Panel/CloseButton",
};
constexpr std::string_view kStartMenu[] = {
    "StartCanvas/PlayButton",
    "StartCanvas/RateButton",
    "StartCanvas/SettingsButton",
    "GlobalCanvas/Safe/BallSkinStoreButton",
    "GlobalCanvas/Safe/ChallengeButton",
};
constexpr std::string_view kPause[] = {
    kResumeButton,
    "Canvas/PauseDialog/ReplayButton",
    "Canvas/PauseDialog/QuitButton",
};
constexpr std::string_view kGameDialogs[] = {
    "Canvas/EvaluationDialog/Star4",
    "Canvas/EvaluationDialog/SubmitButton",
    "Canvas/EvaluationDialog/CloseButton",
    "Canvas/CoinsResultDialogForSkin/ClaimButton",
    "Canvas/CoinsResultDialogForSkin/ClaimWithAdsButton",
    "Canvas/SpinResultDialogForSkin/ActiveButton",
    "Canvas/SpinResultDialogForSkin/CloseButton",
    "Canvas/NewSkinDialog/TryNewSkinFreeBtnInNewSkinDialog",
    "Canvas/NewSkinDialog/NoTryNewSkinBtnInNewSkinDialog",
    "Canvas/NewSkinDialog/TryNewSkinByCoinsBtnInNewSkinDialog",
};
// The dialog's own lesson leads this list instead of standing in kLessons, so while its OK can be
// pressed it gets the focus first.
constexpr std::string_view kPropsDialog[] = {
    "Canvas/SelectPropsDialog/Tutorial/OKButton",
    "Canvas/SelectPropsDialog/PlayButton",
    "Canvas/SelectPropsDialog/GuideItem/ActiveButton",
    "Canvas/SelectPropsDialog/SlowItem/ActiveButton",
    "Canvas/SelectPropsDialog/SlowItem/SwitchOff/AdsButton",
};
constexpr std::string_view kChest[] = {"Canvas/GameChest/ContinueText", "Canvas/GameChest/OpenButton"};
constexpr std::string_view kWinPanel[] = {
    "Canvas/WinPanelForLevelsMode/RewardCoinsContainer/ClaimRewardCoinsBtn",
    "Canvas/WinPanelForLevelsMode/RewardCoinsContainer/EasyClaimRewardCoinsBtn",
    "Canvas/WinPanelForLevelsMode/GameTurntableContainer/SpinInInWinPanel",
    "Canvas/WinPanelForLevelsMode/GameTurntableContainer/ContinueInInWinPanel",
    "Canvas/WinPanelForLevelsMode/GameTurntableContainer/SimpleContinueInInWinPanel",
    "Canvas/WinPanelForLevelsMode/RewardCoinsContainer/ClaimRewardCoinsWithAdsBtn",
    "Canvas/WinPanelForLevelsMode/GameTurntableContainer/SpinWithAdsInInWinPanel",
};
constexpr std::string_view kChallengeWin[] = {
    "Canvas/WinPanelForChallengeMode/Card/ReplayButton",
    "Canvas/WinPanelForChallengeMode/Card/MenuButton",
};
constexpr std::string_view kFailPanel[] = {
    "Canvas/FailPanelForLevelsMode/ContinueButtonInLevelsModeFailPanel",
    "Canvas/FailPanelForLevelsMode/ReplayTextInLevelsModeFailPanel",
    "Canvas/FailPanelForLevelsMode/ReplayButtonInLevelsModeFailPanel",
    "Canvas/FailPanelForLevelsMode/SkipButtonInLevelsModeFailPanel",
    "Canvas/FailPanelForLevelsMode/ContinueButtonWithAdsInLevelsModeFailPanel",
    "Canvas/FailPanelForLevelsMode/MenuButton",
};

// The order here is the precedence: the start menu comes last, so a dialog with a pressable button
// wins over it. The array's elements are also identities, since the focus code compares pointers
// to them.
const GamepadControls::FocusOrder kOrders[] = {
    kLessons, kMenuDialogs, kStoreDialogs, kPause,     kGameDialogs, kPropsDialog,
    kChest,   kWinPanel,    kChallengeWin, kFailPanel, kStartMenu,
};

// The point itself is thrown away; only whether the walker finds one counts.
bool CanPress(std::string_view path) {
  engine::Vec2 point{};
  return PanelWalker::TapPoint(path, point);
}

// The tap a finger makes in the middle of the screen, as the space bar's is a tap.
void TapTheScreen() {
  const engine::Vec2 centre{static_cast<float>(engine::Screen::width()) * 0.5f,
                            static_cast<float>(engine::Screen::height()) * 0.5f};
  engine::Input::QueueTouch(engine::Input::kGamepadFinger, engine::TouchPhase::Began, centre);
  engine::Input::QueueTouch(engine::Input::kGamepadFinger, engine::TouchPhase::Ended, centre);
}

}  // namespace

std::span<const GamepadControls::FocusOrder> GamepadControls::Orders() { return kOrders; }

// Looked up afresh on every call, so a change of panel is noticed without being announced. Null
// means no listed button can be pressed, which PressSouth answers with a plain tap.
const GamepadControls::FocusOrder* GamepadControls::CurrentOrder() const {
  for (const FocusOrder& order : kOrders) {
    for (const std::string_view path : order) {
      if (CanPress(path)) return &order;
    }
  }
  return nullptr;
}

// False also for no order and for an index at the end of the list, which is where FocusFirst stops
// when it finds nothing.
bool GamepadControls::Pressable(std::size_t index) const {
  return order_ != nullptr && index < order_->size() && CanPress((*order_)[index]);
}

void GamepadControls::FocusFirst(const FocusOrder* order) {
  order_ = order;
  index_ = 0;
  while (order_ != nullptr && index_ < order_->size() && !Pressable(index_)) ++index_;
}

void GamepadControls::Apply(std::span<const engine::GamepadButton> presses) {
  for (const engine::GamepadButton button : presses) {
    switch (button) {
      case engine::GamepadButton::South:
        PressSouth();
        break;
      case engine::GamepadButton::East:
        // Uses BackKey's own list of targets, so the highlighted button has no influence.
        BackKey::Press();
        break;
      case engine::GamepadButton::Start:
        // When the pause dialog is up but its resume button cannot be pressed, BackKey::Pause
        // returns false and nothing happens.
        if (CanPress(kResumeButton)) {
          engine::ui::EventSystem::ClickAt(kResumeButton);
        } else {
          BackKey::Pause();
        }
        break;
      case engine::GamepadButton::Up:
      // The lists run in one dimension, so up and left both step back.
      case engine::GamepadButton::Left:
        Move(-1);
        break;
      case engine::GamepadButton::Down:
      case engine::GamepadButton::Right:
        Move(1);
        break;
    }
  }
}

void GamepadControls::Move(int step) {
  const FocusOrder* order = CurrentOrder();
  if (order == nullptr) return;
  if (order != order_ || !shown_ || !Pressable(index_)) {
    FocusFirst(order);  // the first press shows where the highlight is
    shown_ = true;
    return;
  }
  // On to the next button that can be pressed, round the end of the order.
  const std::size_t count = order_->size();
  // The count of tries stops short of the full circle, so a sole pressable button keeps the
  // highlight.
  for (std::size_t tried = 1; tried < count; ++tried) {
    // Adding count before subtracting keeps the unsigned index from going below zero: from 0 in a
    // list of 3, one step back is (0 + 3 - 1) % 3 = 2.
    const std::size_t next = step > 0 ? (index_ + tried) % count : (index_ + count - tried) % count;
    if (Pressable(next)) {
      index_ = next;
      return;
    }
  }
}

// Unlike Move, the first press does not merely show the highlight: it focuses the first pressable
// button and clicks it at once.
void GamepadControls::PressSouth() {
  const FocusOrder* order = CurrentOrder();
  if (order == nullptr) {
    TapTheScreen();
    return;
  }
  if (order != order_ || !Pressable(index_)) FocusFirst(order);
  shown_ = true;
  // The index is in range: a non-null order has a pressable button, so FocusFirst ends on one.
  engine::ui::EventSystem::ClickAt((*order_)[index_]);
}

void GamepadControls::Refresh() {
  if (!shown_) return;
  // Both tests are needed: the button may vanish while its panel stays, or another panel may take
  // precedence while the button can still be pressed.
  if (Pressable(index_) && CurrentOrder() == order_) return;
  // The panel changed under the highlight: it moves to the new panel's first button, or
  // goes when no panel is left (back in play).
  const FocusOrder* order = CurrentOrder();
  if (order == nullptr) {
    shown_ = false;
    order_ = nullptr;
    return;
  }
  FocusFirst(order);
}

// Checks the button again, so one that has gone since the last Refresh is not reported. The view
// points into the constant lists above and stays valid.
std::string_view GamepadControls::Focused() const {
  if (!shown_ || !Pressable(index_)) return {};
  return (*order_)[index_];
}

// rect is written only on success; on false the caller's value is left as it was.
bool GamepadControls::FocusRect(engine::ui::UIRect& rect) const {
  const std::string_view path = Focused();
  if (path.empty()) return false;
  const engine::GameObject* object = engine::ui::EventSystem::FindByPath(path);
  const auto* transform = object != nullptr ? object->GetComponent<engine::ui::RectTransform>() : nullptr;
  if (transform == nullptr) return false;
  rect = transform->ScreenRect();
  return true;
}
