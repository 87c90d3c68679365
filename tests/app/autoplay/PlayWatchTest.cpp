/*
 * Feeds made-up views of the ball to the play watch and checks the record it keeps. Views go in
 * frame by frame with their time, and the watch counts stretches without progress and remembers
 * the longest; a release is judged separately, by what the view shows above the ball. Each case
 * starts with a fresh watch, since the record builds up over its life.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/cli/autoplay/PlayWatch.h"

namespace {

using engine::Vec2;

// The hooked node is added to the nodes too, so a release test has to tell it from a real target.
// The view reaches 5 above and below the ball.
BotView Hanging(Vec2 ball, Vec2 node, std::vector<Vec2> nodes = {}) {
  BotView view;
  view.ball = ball;
  view.hooked = true;
  view.hookedNode = node;
  view.view = {{-2.5f, ball.y - 5.0f}, {2.5f, ball.y + 5.0f}};
  view.nodes = std::move(nodes);
  view.nodes.push_back(node);
  return view;
}

// Plays `seconds` of frames of `view` through the watch, 60 a second, from `start`.
float Watch(PlayWatch& watch, const BotView& view, float start, float seconds) {
  // Nine seconds are 540 frames, the last at 8.98, hence the 0.1 tolerance on the longest stretch.
  // The returned time lets the next call go on without a gap.
  const int frames = static_cast<int>(seconds * 60.0f);
  for (int i = 0; i < frames; ++i) watch.See(view, start + static_cast<float>(i) / 60.0f);
  return start + seconds;
}

// The limit lies between 9 and 11 seconds, and passing it counts once however long the stretch
// goes on.
TEST(PlayWatch, AStretchWithoutProgressCountsAsStuckOnce) {
  const struct {
    const char* what;
    float hangSeconds;
    int stuck;
  } cases[] = {
      {"nine seconds on a hook is patience", 9.0f, 0},
      {"eleven seconds is stuck", 11.0f, 1},
      {"a minute is still one stretch", 60.0f, 1},
  };
  for (const auto& c : cases) {
    PlayWatch watch;
    Watch(watch, Hanging({0.0f, 3.0f}, {0.0f, 4.0f}), 0.0f, c.hangSeconds);
    EXPECT_EQ(watch.record().stuck, c.stuck) << c.what;
    EXPECT_NEAR(watch.record().longestStuck, c.hangSeconds, 0.1f) << c.what;
  }
}

TEST(PlayWatch, FlyingClimbingFallingAndPanelsStartANewStretch) {
  BotView hanging = Hanging({0.0f, 3.0f}, {0.0f, 4.0f});
  BotView flying = hanging;
  flying.hooked = false;
  flying.velocity = {3.0f, 2.0f};
  BotView higher = Hanging({0.0f, 3.6f}, {0.0f, 4.6f});
  BotView fallen = flying;
  // The view's bottom is 3 - 5 = -2, so the ball is at -3, out of sight below.
  fallen.ball.y = hanging.view.min.y - 1.0f;
  BotView resting = hanging;  // lying on a block under the hook it let go of
  resting.hooked = false;
  resting.velocity = {0.1f, 0.0f};

  // Together the parts last 12.5 seconds, enough to count as stuck if the half second in the
  // middle did not start a new stretch.
  for (const BotView* breaker : {&flying, &higher, &fallen}) {
    PlayWatch watch;
    float t = Watch(watch, hanging, 0.0f, 6.0f);
    t = Watch(watch, *breaker, t, 0.5f);
    // After the climb the ball stays at its new height, so only the gain of 0.6 can break the
    // stretch.
    Watch(watch, breaker == &higher ? higher : hanging, t, 6.0f);
    EXPECT_EQ(watch.record().stuck, 0);
  }
  PlayWatch paused;
  Watch(paused, hanging, 0.0f, 6.0f);
  paused.Pause();
  Watch(paused, hanging, 30.0f, 6.0f);  // the panel's time is not the level's
  EXPECT_EQ(paused.record().stuck, 0);

  PlayWatch pinned;  // hooked and lying still in turns: never trying anything
  float t = Watch(pinned, hanging, 0.0f, 6.0f);
  // Being off the hook is not enough: at a speed of 0.1 the stretch runs on to 12 seconds.
  Watch(pinned, resting, t, 6.0f);
  EXPECT_EQ(pinned.record().stuck, 1);
}

TEST(PlayWatch, AReleaseIsBlindWithNothingInViewAboveTheBall) {
  const Vec2 node{0.0f, 4.0f};
  BotLift lane;
  lane.centre = {0.0f, 2.5f};
  lane.halfY = {0.0f, 1.0f};  // reaches up to 3.5, above the ball
  const struct {
    const char* what;
    std::vector<Vec2> others;
    bool withLane;
    bool goal;
    int blind;
  } cases[] = {
      {"only the hook it hangs on", {}, false, false, 1},
      {"a node beside it, not above", {{1.0f, 3.05f}}, false, false, 1},
      {"a node above", {{0.8f, 5.5f}}, false, false, 0},
      {"a lane reaching above", {}, true, false, 0},
      {"the finish above", {}, false, true, 0},
  };
  // A node at 3.05 is barely higher than the ball at 3.0 and still leaves the release blind, while
  // one at 5.5 does not.
  for (const auto& c : cases) {
    BotView view = Hanging({0.0f, 3.0f}, node, c.others);
    if (c.withLane) view.lifts.push_back(lane);
    PlayWatch watch;
    watch.Release(view, c.goal);
    EXPECT_EQ(watch.record().blind, c.blind) << c.what;
  }
}

}  // namespace
