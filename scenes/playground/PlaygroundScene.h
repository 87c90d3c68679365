#pragma once
// "Playground": a column of nodes of every size and kind to swing up, with the real ball,
// line and nodes and a stand-in for the level rules (PlaygroundController). For feeling the
// swing and looking at the art without a level.
class PlaygroundScene {
 public:
  static constexpr const char* kName = "Playground";
  static void Register();
};
