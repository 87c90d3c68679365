#include "app/cli/autoplay/PanelWalker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

#include "app/cli/autoplay/SceneLookup.h"
#include "engine/scene/GameObject.h"
#include "engine/system/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace {

// Reading a panel and finding the control takes longer than a tap at a swing.
constexpr float kMinReadSeconds = 0.4f;
constexpr float kMaxReadSeconds = 0.8f;
// After a tap the panel answers (a dialog hides, the next one springs in) before the next look.
constexpr float kAnswerSeconds = 0.3f;
constexpr float kNominalFrameSeconds = 1.0f / 60.0f;

// Most wanted first: a lesson is closed before anything under it; video offers, the chest's
// opening (a video) and the pause button are never taken.
constexpr std::string_view kPaths[] = {
    "Canvas/TutorialTextForNewPlayer/OKButton",
    "Canvas/TutorialForPerfect/OKButton",
    "Canvas/TutorialForLineRange/OKButton",
    "Canvas/TutorialForSlowDown/OKButton",
    "Canvas/SelectPropsDialog/Tutorial/OKButton",
    "Canvas/SelectPropsDialog/PlayButton",
    "Canvas/GameChest/ContinueText",
    "Canvas/WinPanelForLevelsMode/RewardCoinsContainer/ClaimRewardCoinsBtn",
    "Canvas/WinPanelForLevelsMode/RewardCoinsContainer/EasyClaimRewardCoinsBtn",
    "Canvas/CoinsResultDialogForSkin/ClaimButton",
    "Canvas/SpinResultDialogForSkin/CloseButton",
    "Canvas/WinPanelForLevelsMode/GameTurntableContainer/SpinInInWinPanel",
    "Canvas/WinPanelForLevelsMode/GameTurntableContainer/ContinueInInWinPanel",
    "Canvas/WinPanelForLevelsMode/GameTurntableContainer/SimpleContinueInInWinPanel",
    "Canvas/NewSkinDialog/NoTryNewSkinBtnInNewSkinDialog",
    "Canvas/NewSkinDialog/TryNewSkinFreeBtnInNewSkinDialog",
    "Canvas/FailPanelForLevelsMode/ReplayButtonInLevelsModeFailPanel",
    "Canvas/FailPanelForLevelsMode/ReplayTextInLevelsModeFailPanel",
    "Canvas/TopInputLayer",
};

// Every panel and dialog of the game scene; while one is open the play hand keeps still.
constexpr std::string_view kPanels[] = {
    "Canvas/TutorialTextForNewPlayer",
    "Canvas/TutorialForPerfect",
    "Canvas/TutorialForLineRange",
    "Canvas/TutorialForSlowDown",
    "Canvas/SelectPropsDialog",
    "Canvas/PauseDialog",
    "Canvas/FailPanelForLevelsMode",
    "Canvas/GameChest",
    "Canvas/WinPanelForLevelsMode",
    "Canvas/WinPanelForChallengeMode",
    "Canvas/CoinsResultDialogForSkin",
    "Canvas/SpinResultDialogForSkin",
    "Canvas/NewSkinDialog",
};

// The controls and panels found by path, kept until the scene changes.
std::array<SceneLookup, std::size(kPaths)> pathObjects;
std::array<SceneLookup, std::size(kPanels)> panelObjects;

engine::GameObject* Found(SceneLookup& lookup, std::string_view path) {
  return lookup.Get([path] { return engine::ui::EventSystem::FindByPath(path); });
}

long long FramesOf(float seconds) {
  const float frame =
      engine::Time::unscaledDeltaTime() > 0.0f ? engine::Time::unscaledDeltaTime() : kNominalFrameSeconds;
  return std::max(1LL, static_cast<long long>(std::ceil(seconds / frame - 1e-4f)));
}

}  // namespace

PanelWalker::PanelWalker(std::uint32_t seed) : random_(seed ^ 0x5eedu) {}

const std::string_view* PanelWalker::Paths(int& count) {
  count = static_cast<int>(std::size(kPaths));
  return kPaths;
}

bool PanelWalker::TapPoint(std::string_view path, engine::Vec2& point) {
  return TapPointOf(engine::ui::EventSystem::FindByPath(path), point);
}

bool PanelWalker::TapPointOf(engine::GameObject* object, engine::Vec2& point) {
  if (object == nullptr || !object->activeInHierarchy()) return false;
  const auto* rect = object->GetComponent<engine::ui::RectTransform>();
  const auto* control = object->GetComponent<engine::ui::Selectable>();
  if (rect == nullptr || (control != nullptr && !control->interactable())) return false;
  point = rect->ScreenCentre();
  // What lies on top there takes the finger: the control must be what the eye sees.
  const engine::ui::Graphic* top = engine::ui::EventSystem::Raycast(point);
  return top != nullptr && top->transform().IsChildOf(object->transform());
}

bool PanelWalker::InTheWay(engine::Vec2 point) {
  for (std::size_t i = 0; i < std::size(kPanels); ++i) {
    const engine::GameObject* panel = Found(panelObjects[i], kPanels[i]);
    if (panel != nullptr && panel->activeInHierarchy()) return true;
  }
  return engine::ui::EventSystem::IsPointOverUI(point);
}

long long PanelWalker::ReactionFrames() { return FramesOf(random_.Range(kMinReadSeconds, kMaxReadSeconds)); }

bool PanelWalker::Step(long long frame) {
  int found = -1;
  engine::Vec2 point{};
  for (int i = 0; i < static_cast<int>(std::size(kPaths)); ++i) {
    const auto at = static_cast<std::size_t>(i);
    if (TapPointOf(Found(pathObjects[at], kPaths[at]), point)) {
      found = i;
      break;
    }
  }
  if (found < 0) {
    seen_ = -1;
    dueFrame_ = -1;
    return frame < quietUntil_;
  }
  if (found != seen_) {  // a new control in sight: read the panel first
    seen_ = found;
    dueFrame_ = std::max(frame, quietUntil_) + ReactionFrames();
  }
  if (frame >= dueFrame_) {
    engine::ui::EventSystem::TapAt(point);
    ++clicks_;
    seen_ = -1;
    dueFrame_ = -1;
    quietUntil_ = frame + FramesOf(kAnswerSeconds);
  }
  return true;
}
