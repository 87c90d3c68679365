/*
 * Feeds hand-made SDL mouse, finger, key and window events to the static input layer and checks
 * the touches that come out frame by frame. Send only delivers an event; its effect is read after
 * Frame has begun the next frame, so tests alternate the two and compare short strings. In these
 * strings the mouse is touch 0, the first finger is 1 and the space key is 99. Input state is
 * shared by all tests, so it is reset before and after each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace {
using engine::Input;
using engine::TouchPhase;
using engine::Vec2;

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override { Input::Reset(); }
  void TearDown() override {
    Input::Reset();
    // Removes the installed test, so one test's lambda cannot answer for the next.
    Input::SetPointerOverUITest(nullptr);
  }

  // Runs one frame and describes its touches as "id:phase".
  std::vector<std::string> Frame() {
    Input::BeginFrame();
    std::vector<std::string> out;
    for (const auto& t : Input::touches()) out.push_back(std::to_string(t.fingerId) + ":" + Name(t.phase));
    return out;
  }
  static std::string Name(TouchPhase p) {
    switch (p) {
      case TouchPhase::Began:
        return "began";
      case TouchPhase::Moved:
        return "moved";
      case TouchPhase::Stationary:
        return "still";
      case TouchPhase::Ended:
        return "ended";
      case TouchPhase::Canceled:
        return "cancel";
    }
    return "?";
  }
  // Fills the button part of the event, which serves both press and release; motion events are
  // laid out differently and are built in the tests. A `which` of SDL_TOUCH_MOUSEID marks a mouse
  // event that SDL made from a touch.
  static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
  // Mouse points are doubled on both axes, while finger positions, given as fractions, are spread
  // over 900 by 1950 pixels.
  static void Send(const SDL_Event& e) { Input::HandleEvent(e, 2.0f, 2.0f, 900, 1950); }
  using V = std::vector<std::string>;
};

TEST_F(InputTest, AQuickTapBetweenTwoFramesIsNotLost) {
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
  // Both events arrive before a frame begins, so the end has to wait one frame for the beginning
  // to be seen.
  Send(Mouse(SDL_MOUSEBUTTONUP, 10, 20));
  EXPECT_EQ(Frame(), V{"0:began"});
  EXPECT_EQ(Input::GetTouch(0).position, Vec2(20, 40));  // points to renderer pixels
  EXPECT_EQ(Frame(), V{"0:ended"});
  EXPECT_EQ(Frame(), V{});
}

TEST_F(InputTest, AHeldFingerIsStationaryAndMovesFold) {
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 0, 0));
  EXPECT_EQ(Frame(), V{"0:began"});
  EXPECT_EQ(Frame(), V{"0:still"});
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 5;
  Send(move);
  // Two moves, 0 to 5 to 7 points, fold into one: 7 points times 2 gives the 14 pixels expected
  // below.
  move.motion.x = 7;
  Send(move);
  EXPECT_EQ(Frame(), V{"0:moved"});
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(14, 0));
  EXPECT_EQ(Frame(), V{"0:still"});
}

TEST_F(InputTest, TwoEndsGiveOneUpAndACancelGivesNone) {
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 0, 0));
  Send(Mouse(SDL_MOUSEBUTTONUP, 0, 0));
  Send(Mouse(SDL_MOUSEBUTTONUP, 0, 0));
  EXPECT_EQ(Frame(), V{"0:began"});
  EXPECT_EQ(Frame(), V{"0:ended"});
  EXPECT_EQ(Frame(), V{});  // the second end has no beginning

  Send(Mouse(SDL_MOUSEBUTTONDOWN, 0, 0));
  EXPECT_EQ(Frame(), V{"0:began"});
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  Send(focus);
  EXPECT_EQ(Frame(), V{"0:cancel"});
  // The cancel already closed the touch, so the late release must not add an end.
  Send(Mouse(SDL_MOUSEBUTTONUP, 0, 0));
  EXPECT_EQ(Frame(), V{});
}

TEST_F(InputTest, TouchMadeMouseEventsAndKeyRepeatsAreDropped) {
  SDL_Event down{};
  down.type = SDL_FINGERDOWN;
  down.tfinger.fingerId = 777;
  down.tfinger.x = 0.5f;
  down.tfinger.y = 0.25f;
  Send(down);
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID));
  EXPECT_EQ(Frame(), V{"1:began"});
  // 0.5 of 900 is 450 and 0.25 of 1950 is 487.5.
  EXPECT_EQ(Input::GetTouch(0).position, Vec2(450, 487.5f));

  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_SPACE;
  key.key.repeat = 1;
  Send(key);
  EXPECT_EQ(Frame(), V{"1:still"});
  // A first press, unlike a repeat, makes a touch of its own, which ends a frame later although no
  // key release was sent.
  key.key.repeat = 0;
  Send(key);
  EXPECT_EQ(Frame(), (V{"1:still", "99:began"}));
  EXPECT_TRUE(Input::GetKeyDown(SDLK_SPACE));
  EXPECT_EQ(Frame(), (V{"1:still", "99:ended"}));
  EXPECT_FALSE(Input::GetKeyDown(SDLK_SPACE));
}

TEST_F(InputTest, PointerOverInterfaceUsesTheInstalledTest) {
  EXPECT_FALSE(Input::IsPointerOverUI(0));
  // The test gets the touch's position: y 50 counts as interface, y 500 does not.
  Input::SetPointerOverUITest([](int, Vec2 p) { return p.y < 100; });
  Input::Tap({10, 50});
  Frame();
  EXPECT_TRUE(Input::IsPointerOverUI(0));
  Input::Tap({10, 500});
  Frame();
  Frame();
  EXPECT_FALSE(Input::IsPointerOverUI(0));
}

}  // namespace
