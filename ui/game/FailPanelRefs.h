#pragma once
// The fail panel (both modes) and the HUD's skip button: the scene references and the
// panel's own state. Implemented in GameUIControllerFail.cpp; laid out by
// scenes/game/FailPanelBuilder.
namespace engine {
class CloneMap;
class GameObject;
}  // namespace engine
namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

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

  void Remap(const engine::CloneMap& map);
};
