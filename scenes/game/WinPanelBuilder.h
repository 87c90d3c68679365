#pragma once
// Lays out the level-mode win panel, its new-skin dialog, the challenge win panel and the rating
// dialog (RatingDialogBuilder) on the game scene's canvas and wires WinPanelRefs of
// the scene's GameUIController. GameScene calls it after the HUD, before the pause dialog, so
// the black background lies under it and the pause dialog over it. Static labels go into the
// canvas's MultilingualForGameScene.
namespace engine {
class GameObject;
}  // namespace engine
class GameUIController;

class WinPanelBuilder {
 public:
  static void Build(engine::GameObject& canvas, GameUIController& ui);
};
