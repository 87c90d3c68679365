#pragma once
// How long the ball has been out below the bottom edge. Out time counts game time, so slow
// motion stretches it; any moment back in play starts it again from zero.
class FallCheck {
 public:
  static constexpr float kOutSeconds = 1.0f;

  // Adds `deltaTime` while `out`, else clears; true once the out time exceeds kOutSeconds.
  bool Step(bool out, float deltaTime);
  void Reset() { BallOutTime = 0.0f; }

  float BallOutTime = 0.0f;
};
