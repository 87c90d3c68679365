#pragma once
// The game scene's canvas and its HUD: everything a level shows while it is played, the top
// input layer, the dimming black background and the pause dialog, wired into the scene's
// GameUIController (and the top layer's tap into the level rules). The panels' builders add
// theirs to the same canvas afterwards, between the black background and the pause dialog
// (see GameScene.cpp). Object paths a script can click are listed in docs/interface.md.
namespace engine {
class GameObject;
}  // namespace engine
class GameController;
class GameUIController;
class MultilingualForGameScene;

class GameHudBuilder {
 public:
  static constexpr const char* kCanvasName = "Canvas";

  // The canvas with the HUD, the top input layer and the black background.
  static engine::GameObject& Build(GameUIController& ui, GameController& rules);
  // The pause dialog, last on the canvas, so it lies over every panel.
  static void BuildPauseDialog(engine::GameObject& canvas, GameUIController& ui);
  // The scene's language binding, on the canvas: builders wire their static labels into it.
  static MultilingualForGameScene& Texts(engine::GameObject& canvas);
};
