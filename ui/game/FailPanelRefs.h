#pragma once
// The fail panel (both modes) and the HUD's skip button: the scene references and the
// panel's own state. Implemented in GameUIControllerFail.cpp; laid out by
// scenes/game/FailPanelBuilder.
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/References.h"

namespace engine {
class CloneMap;
class GameObject;
}  // namespace engine
namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

// The panel's running routines: a new offer replaces the last one's, so a second failure in
// the same scene never has two countdowns writing one label. A copied controller starts
// with none.
struct FailPanelTimers {
  engine::RoutineHandle Countdown;
  engine::RoutineHandle ReplayDelay;

  FailPanelTimers() = default;
  FailPanelTimers(const FailPanelTimers& /*other*/) {}
  FailPanelTimers& operator=(const FailPanelTimers& /*other*/) { return *this; }
};

struct FailPanelRefs {
  engine::GameObject* FailPanelForLevelsMode = nullptr;
  engine::ui::Label* DesInLevelsModeFailPanel = nullptr;
  engine::GameObject* ContinueButtonWithAdsInLevelsModeFailPanel = nullptr;
  engine::ui::Label* TimeTextInContinueButtonWithAds = nullptr;
  engine::ui::Image* ContinueCircleInContinueButtonWithAds = nullptr;
  engine::GameObject* ContinueButtonInLevelsModeFailPanel = nullptr;
  engine::GameObject* ReplayTextInLevelsModeFailPanel = nullptr;
  engine::GameObject* ReplayButtonInLevelsModeFailPanel = nullptr;  // always hidden
  engine::GameObject* SkipButtonInLevelsModeFailPanel = nullptr;
  engine::GameObject* SkipButton = nullptr;  // the HUD's own skip control

  float ContinueTimer = 0.0f;
  FailPanelTimers FailTimers;

  void Remap(const engine::CloneMap& map);

  // The members that point at objects, redirected by Remap after a copy.
  static constexpr auto kReferences = engine::References(
      &FailPanelRefs::FailPanelForLevelsMode, &FailPanelRefs::DesInLevelsModeFailPanel,
      &FailPanelRefs::ContinueButtonWithAdsInLevelsModeFailPanel, &FailPanelRefs::TimeTextInContinueButtonWithAds,
      &FailPanelRefs::ContinueCircleInContinueButtonWithAds, &FailPanelRefs::ContinueButtonInLevelsModeFailPanel,
      &FailPanelRefs::ReplayTextInLevelsModeFailPanel, &FailPanelRefs::ReplayButtonInLevelsModeFailPanel,
      &FailPanelRefs::SkipButtonInLevelsModeFailPanel, &FailPanelRefs::SkipButton);
};
