#pragma once
// The scene values that make the swing feel as it does: the ball's body, sizes and looks,
// and the nodes'. docs/feel.md gives the reasons and the measured swings. Header only, so a
// measuring test can build exactly what the scenes build.
#include "gameplay/BallPrefab.h"
#include "gameplay/NodePrefab.h"

class SwingTuning {
 public:
  static BallPrefab::Settings Ball();
  static NodePrefab::Settings Nodes();
};

inline BallPrefab::Settings SwingTuning::Ball() {
  BallPrefab::Settings s;
  s.mass = 1.0f;  // the slow-motion divider cancels gravity exactly for mass 1
  s.gravityScale = 0.8f;
  s.drag = 0.0f;
  s.angularDrag = 0.5f;
  s.bounciness = 0.2f;
  // Skin pictures are 128 pixels at 100 per unit; a skin makes the ball 1.5 x 0.2 = 0.3 units
  // across.
  s.localScale = 0.2f;
  s.colliderRadius = 0.6f;
  s.displaySprite = "Res/Ball/Starter";
  s.displayPixelsPerUnit = 100.0f;
  s.trailTime = 0.3f;
  s.trailStartWidth = 0.2f;
  s.trailEndWidth = 0.02f;
  s.trailColor = {1.0f, 1.0f, 1.0f, 0.7f};
  s.lineWidth = 0.045f;
  s.lineColor = {1.0f, 0.97f, 0.88f, 1.0f};
  s.reachSprite = "Res/Nodes/DottedCircle";
  s.reachPixelsPerUnit = 512.0f;
  s.reachColor = {1.0f, 1.0f, 1.0f, 0.45f};
  // GuideCircleScale (0.264) brings 5.12 down to 1.35 units: just inside the longest line.
  s.guideRadius = 5.12f;
  s.guideSectors = {{10.0f, {1.0f, 0.86f, 0.25f, 0.75f}}, {90.0f, {1.0f, 1.0f, 1.0f, 0.22f}}};
  s.textSize = 0.42f;
  s.textRise = 0.45f;
  s.textSeconds = 0.9f;
  s.textOutline = {0.16f, 0.12f, 0.3f, 0.85f};
  return s;
}

inline NodePrefab::Settings SwingTuning::Nodes() {
  NodePrefab::Settings s;
  s.radius = {0.12f, 0.16f, 0.21f};
  s.trigger = true;
  s.stylePrefix = "Res/Nodes/Node-";
  s.outlinePrefix = "Res/Nodes/Outline-";
  s.unstablePrefix = "Res/Nodes/Unstable-";
  s.snipePrefix = "Res/Nodes/Snipe-";
  s.pixelsPerUnit = 200.0f;
  s.flashSprite = "Res/Nodes/Flash";
  s.flashPixelsPerUnit = 100.0f;
  s.flashSeconds = 0.35f;
  s.shakeDegrees = 12.0f;
  s.shakeSeconds = 0.12f;
  s.teeterDegrees = 10.0f;
  s.teeterSeconds = 1.6f;
  return s;
}
