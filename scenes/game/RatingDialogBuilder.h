#pragma once
// Lays out the game scene's star-rating dialog (EvaluationDialog) on the canvas: title,
// description, five stars, the submit button that shows once a star is tapped, and a close
// control, so the dialog always has a way out. Its labels go into the canvas's
// MultilingualForGameScene; the dialog is GameUIController::EvaluationDialogRef. The win
// panel's walk never opens it (the start menu offers the rating); it is here so the game
// scene's binding and the walk's rating branch have the dialog they name.
namespace engine {
class GameObject;
}  // namespace engine
class GameUIController;

class RatingDialogBuilder {
 public:
  static constexpr const char* kName = "EvaluationDialog";

  static void Build(engine::GameObject& canvas, GameUIController& ui);
};
