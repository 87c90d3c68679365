#pragma once
// "Game": one level, the one GameSceneConfig names, on a map stacked from its parts. The
// camera climbs with the ball over the background; the side edges wrap the ball and the
// bottom edge reports a fall; the destination waits above the map's top and two confetti
// emitters beside it. GameController runs the level, GameRewardManager judges releases and
// GameUIController revives the ball after a forgiven fall or a continue.
//
// Building the scene also registers the map-object builders with this scene's looks, so
// every map part built in it uses them.
class GameScene {
 public:
  static constexpr const char* kName = "Game";
  static void Register();
  // Every map-object builder with the game scene's looks (part of every build of the scene).
  static void RegisterMapBuilders();
};
