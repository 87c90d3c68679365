#pragma once
// What the bot sees in one frame: only what a player can see on the screen. BotEyes fills
// it from the scene; the decision reads nothing else, so it can be tried on made-up frames.
#include <vector>

#include "app/cli/autoplay/BotLift.h"
#include "engine/render/Camera.h"
#include "engine/system/Math.h"

struct BotView {
  engine::Vec2 ball{};
  engine::Vec2 velocity{};
  // Acceleration of a free ball (world gravity times the ball's gravity scale).
  engine::Vec2 gravity{0.0f, -9.81f};
  bool hooked = false;
  engine::Vec2 hookedNode{};
  bool hookedNodeUnstable = false;
  // A snipe node's slow motion is on: the swing crawls through the window round the rising
  // side at 1/slowFactor of its speed, and a release there flies off at the full speed.
  bool hookedNodeSlowed = false;
  float slowWindow = 30.0f;  // degrees either side of the rising side
  float slowFactor = 16.0f;
  float hookedSeconds = 0.0f;  // how long the ball has hung on this node
  // How much faster (units a second) the hooked swing got over the last tenth of a second
  // (huge until there is a tenth of a second to compare).
  float swingSpeedChange = 0.0f;
  bool lineBusy = false;  // a throw is still flying towards its node
  float reach = 1.5f;     // the line's longest length (the dotted circle)
  engine::WorldRect view{};
  bool hasLastReleased = false;
  engine::Vec2 lastReleasedNode{};
  std::vector<engine::Vec2> nodes;  // nodes in view that still hang still
  // Boost lanes and unused orbs in view: a flight into one is held and fired straight up.
  std::vector<BotLift> lifts;
  // Keys still to collect in view (their touch radius is keyRadius).
  std::vector<engine::Vec2> keys;
  float keyRadius = 0.24f;
  float ballRadius = 0.2f;
  // Releases closer than this to the rising side (degrees) are perfect and shoot the ball
  // straight up at 1.5 times its speed for a second; 0 where releases are never perfect.
  float perfectAngle = 0.0f;
  bool boosting = false;  // a perfect release's rise is on (the fire ray burns)
};
