#pragma once
// The start menu: the coin balance, the sound and vibration switches, the settings and
// all-levels-done dialogs, the play button that starts the next level, the rate button and,
// behind it all, a decorative ball circling a node on its rope. The skin-store and challenge
// buttons belong to the cross-scene canvas; the menu asks for them to slide in when it opens
// and out when a level starts. It also offers the rating dialog once (EvaluationDialog).
#include <string_view>
#include <vector>

#include "core/MessageSystemBehaviour.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/References.h"

namespace engine {
class CloneMap;
class GameObject;
class LineRenderer;
class Rigidbody2D;
}  // namespace engine
namespace engine::ui {
class Label;
class RectTransform;
}  // namespace engine::ui
class EvaluationDialog;

class StartUIController : public engine::Cloneable<StartUIController, MessageSystemBehaviour> {
 public:
  static constexpr float kFalseBallRope = 1.15f;
  static constexpr float kFalseBallForce = 12.0f;

  // Dialogs: an animator with "Show" and "Hide" and an AniEvent whose begin mark ends the hide.
  engine::GameObject* ExpectMoreLevels = nullptr;
  engine::GameObject* SettingsDialog = nullptr;
  // Each has two children, "On" and "Off".
  engine::GameObject* SoundButton = nullptr;
  engine::GameObject* VibratorButton = nullptr;
  engine::GameObject* ReducedMotionButton = nullptr;  // "On" / "Off" children like the others
  engine::GameObject* GhostButton = nullptr;
  std::vector<engine::ui::Label*> CoinsTexts;
  // "Level" and the number play starts; empty once every level is done.
  engine::ui::Label* LevelText = nullptr;
  // Where the decorative node hangs, as a point of the interface.
  engine::ui::RectTransform* UIOPosition = nullptr;
  engine::GameObject* FalseNode = nullptr;
  // Has a Rigidbody2D and a DistanceJoint2D connected to the node.
  engine::GameObject* FalseBall = nullptr;
  engine::LineRenderer* Line = nullptr;

  // The rating dialog and its labels, filled from their text ids when it is offered.
  EvaluationDialog* RatingDialog = nullptr;
  engine::ui::Label* RatingTitle = nullptr;
  engine::ui::Label* RatingDes = nullptr;
  engine::ui::Label* RatingSubmit = nullptr;

  StartUIController() = default;
  StartUIController(const StartUIController& other);

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void RemapReferences(const engine::CloneMap& map) override;

  // Buttons.
  void StartLevelsMode();
  void GoAppStore();
  void OnSoundButtonClick();
  void OnVibratorButtonClick();
  // No camera kick and no screen flashes in a level (FeedbackEffects reads it at level start).
  void OnReducedMotionButtonClick();
  // The challenge's ghost of the best run shown or hidden (read when a challenge starts).
  void OnGhostButtonClick();
  void SetSettingsDialogVisiable(bool visiable);
  void SetExpectMoreLevelsDialogVisiable(bool visiable);
  void CommonClickSound();

  // "Game.RefreshCoins".
  void RefreshCoins();

  // The camera's half-height for a screen: 5 x 887 / 1920 x height / width.
  static float CameraSizeFor(float screenWidth, float screenHeight);

 private:
  void PlaceDecoration();
  void ShowNextLevel();
  void ShowSwitch(engine::GameObject* button, bool on);
  // The saved bool setting turned over and its switch showing it; its new value.
  bool FlipSwitch(engine::GameObject* button, std::string_view key);
  void SetDialogVisiable(engine::GameObject* dialog, bool visiable);
  void OfferRating();

  engine::Rigidbody2D* ballBody_ = nullptr;

 public:
  // The members that point at objects: copies take them over and Instantiate redirects them.
  static constexpr auto kReferences = engine::References(
      &StartUIController::ExpectMoreLevels, &StartUIController::SettingsDialog, &StartUIController::SoundButton,
      &StartUIController::VibratorButton, &StartUIController::ReducedMotionButton, &StartUIController::GhostButton,
      &StartUIController::CoinsTexts, &StartUIController::LevelText, &StartUIController::UIOPosition,
      &StartUIController::FalseNode, &StartUIController::FalseBall, &StartUIController::Line,
      &StartUIController::RatingDialog, &StartUIController::RatingTitle, &StartUIController::RatingDes,
      &StartUIController::RatingSubmit);
};
