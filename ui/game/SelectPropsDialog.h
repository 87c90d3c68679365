#pragma once
// The props selection dialog before a level: the guidance line and the slow-down, each
// switched on at no cost by its row's control (the slow-down also for a rewarded video). The
// choice goes into GameSceneConfig::PropsStatus and out on the bus; play starts the level.
// GameUIController opens it (ShowSelectPropsDialog); scenes/game/PropsDialogBuilder lays it
// out and binds the controls.
#include <string>

#include "engine/scene/Cloneable.h"
#include "engine/scene/References.h"
#include "engine/system/Math.h"

namespace engine {
class CloneMap;
class GameObject;
}  // namespace engine
namespace engine::ui {
class RectTransform;
}  // namespace engine::ui
class Dialog;
class GameUIController;
class PropItem;

class SelectPropsDialog : public engine::Cloneable<SelectPropsDialog> {
 public:
  // How much shorter the dialog is once no row has a switch control left.
  static constexpr float kShorterBy = 100.0f;

  Dialog* DialogRef = nullptr;
  PropItem* GuideItem = nullptr;
  PropItem* SlowItem = nullptr;
  engine::GameObject* TutorialRef = nullptr;  // the one-time explanation over the dialog
  // The dialog's rectangle, pinned to a point so its size is its sizeDelta.
  engine::ui::RectTransform* DialogRect = nullptr;
  engine::Vec2 OriginDialogSize;
  // Whose rewarded-video request the slow-down's video control uses.
  GameUIController* UIController = nullptr;

  void Awake() override;
  void Start() override;
  void RemapReferences(const engine::CloneMap& map) override;

  void Show();
  // "Guide" or "Slow" (the rows' switch controls); any other text does nothing.
  void ChooseProps(const std::string& type);
  void ChooseSlowPropsByAds();
  void Play();
  // The tutorial overlay's OK control.
  void CloseTutorial();

  void UseGuideProps();
  void UseSlowProps();
  void RefreshPropItems();

 public:
  // The members that point at objects: copies take them over and Instantiate redirects them.
  static constexpr auto kReferences = engine::References(
      &SelectPropsDialog::DialogRef, &SelectPropsDialog::GuideItem, &SelectPropsDialog::SlowItem,
      &SelectPropsDialog::TutorialRef, &SelectPropsDialog::DialogRect, &SelectPropsDialog::UIController);
};
