#pragma once
// Lays out the tutorial dialogs and level highlights on the game scene's canvas and wires the tutorials' own components
// of the scene's GameUIController. GameScene calls it after the HUD, before the pause dialog, so the black background
// lies under it and the pause dialog over it. Static labels go into the canvas's MultilingualForGameScene.
namespace engine {
class GameObject;
}  // namespace engine
class GameController;
class GameUIController;

class TutorialsBuilder {
 public:
  static void Build(engine::GameObject& canvas, GameUIController& ui, GameController& rules);
};
