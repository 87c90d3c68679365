#pragma once
// The challenge ghost in the game scene: its own object, drawn on the ball's layer under the
// ball, with nothing physical about it.
class GameController;

class ChallengeGhostBuilder {
 public:
  static void Build(GameController& rules);
};
