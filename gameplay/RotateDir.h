#pragma once
// Which way the ball goes round its node, as the rules and the tutorials read it.
enum class RotateDir : int {
  Default = 0,
  Clockwise = 1,
  Anticlockwise = 2,
};
