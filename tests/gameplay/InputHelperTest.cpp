// Touch phases as the level rules and the HUD see them through InputHelper.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/Log.h"
#include "gameplay/InputHelper.h"

namespace {

using engine::Touch;
using engine::TouchPhase;
using engine::Vec2;

// Feeds an InputHelper touches frame by frame and compares the callbacks it makes, in order, with
// an expected string. The callbacks set in SetUp go through Note, which appends to calls and
// positions together, so one index names the same call in both. Most tests hand their touches
// straight to ProcessTouches; the last queues them in the engine's input and reads them through
// touchInput. That input is static state shared between tests, so it is reset both before and
// after each one.
class InputHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::log::SetConsole(false);
    engine::Input::Reset();
    // A pointer test left set by another test could make touches count as over the interface and
    // be dropped.
    engine::Input::SetPointerOverUITest(nullptr);
    // 450 x 975 reference screen, 5 world units either side of the origin vertically.
    engine::GameObject::Create("Main Camera").AddComponent<engine::Camera>().SetOrthographicSize(5.0f);
    helper.onTouchDown = [this](Vec2 p) { Note("down", p); };
    helper.onTouchMove = [this](Vec2 p) { Note("move", p); };
    helper.onTouchUp = [this](Vec2 p) { Note("up", p); };
  }
  void TearDown() override {
    engine::Input::SetPointerOverUITest(nullptr);
    engine::Input::Reset();
    engine::SceneManager::UnloadAll();
  }
  void Note(const char* what, Vec2 p) {
    calls.push_back(what);
    positions.push_back(p);
  }
  std::string Calls() const {
    std::string out;
    // The space goes before every word but the first, so two calls give "down up" and none gives
    // "".
    for (const std::string& c : calls) out += (out.empty() ? "" : " ") + c;
    return out;
  }

  InputHelper helper;
  std::vector<std::string> calls;
  std::vector<Vec2> positions;
};

constexpr Vec2 kCentre{225.0f, 487.5f};  // the middle of the reference screen

// Every touch sits at kCentre, even a Moved one, so the moves expected below come from the phase
// alone.
Touch T(int finger, TouchPhase phase) { return Touch{finger, kCentre, {}, phase}; }

struct PhaseCase {
  const char* name;
  std::vector<std::vector<Touch>> frames;  // each frame's touches, first touch first
  const char* expected;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in PhaseCase's namespace.
void PrintTo(const PhaseCase& c, std::ostream* out) { *out << c.name; }

class InputPhases : public InputHelperTest, public ::testing::WithParamInterface<PhaseCase> {};

TEST_P(InputPhases, CallbacksFollowTheFirstTouch) {
  // One helper takes all the frames of a case, so the phase it keeps from one frame bears on the
  // next.
  for (const auto& frame : GetParam().frames) helper.ProcessTouches(frame);
  EXPECT_EQ(Calls(), GetParam().expected);
}

// In HoldAndDrag, Began gives down, Stationary and Moved each give move, and Ended gives up. After
// an Ended, a second Ended or a Stationary adds nothing, while an Ended after Canceled still gives
// up. The names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Phases, InputPhases,
    ::testing::Values(
        PhaseCase{"Tap", {{T(0, TouchPhase::Began)}, {T(0, TouchPhase::Ended)}}, "down up"},
        PhaseCase{"HoldAndDrag",
                  {{T(0, TouchPhase::Began)},
                   {T(0, TouchPhase::Stationary)},
                   {T(0, TouchPhase::Moved)},
                   {T(0, TouchPhase::Ended)}},
                  "down move move up"},
        PhaseCase{"EndReportedTwice",
                  {{T(0, TouchPhase::Began)}, {T(0, TouchPhase::Ended)}, {T(0, TouchPhase::Ended)}},
                  "down up"},
        PhaseCase{"StationaryAfterEndIsNoMove", {{T(0, TouchPhase::Ended)}, {T(0, TouchPhase::Stationary)}}, "up"},
        PhaseCase{"CancelGivesNoUp", {{T(0, TouchPhase::Began)}, {T(0, TouchPhase::Canceled)}}, "down"},
        PhaseCase{"UpAfterCancel", {{T(0, TouchPhase::Canceled)}, {T(0, TouchPhase::Ended)}}, "up"},
        PhaseCase{"SecondFingerIgnored",
                  {{T(1, TouchPhase::Began)},
                   {T(1, TouchPhase::Stationary), T(2, TouchPhase::Began)},
                   {T(1, TouchPhase::Ended), T(2, TouchPhase::Stationary)}},
                  "down move up"},
        PhaseCase{"NoTouches", {{}, {}}, ""}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(InputHelperTest, StartsAsIfTheLastTouchHadBegun) {
  // An end with no frame seen before still counts as a lift.
  EXPECT_EQ(helper.preTouchPhase, TouchPhase::Began);
  // The starting phase matters: had it been Ended, this touch would read as a repeated end and
  // give no up.
  helper.ProcessTouches(std::vector<Touch>{T(0, TouchPhase::Ended)});
  EXPECT_EQ(Calls(), "up");
}

TEST_F(InputHelperTest, TouchOverTheInterfaceIsIgnoredAndLeavesThePhase) {
  // Only the finger decides here, so finger 3 gets through later from the same spot.
  engine::Input::SetPointerOverUITest([](int finger, Vec2) { return finger == 0; });
  helper.ProcessTouches(std::vector<Touch>{T(0, TouchPhase::Began)});
  helper.ProcessTouches(std::vector<Touch>{T(0, TouchPhase::Ended)});
  EXPECT_EQ(Calls(), "");
  // Began is also the starting value, so it is the ignored Ended that would show here had it been
  // stored.
  EXPECT_EQ(helper.preTouchPhase, TouchPhase::Began);
  // Another finger elsewhere is read as usual.
  helper.ProcessTouches(std::vector<Touch>{T(3, TouchPhase::Began)});
  EXPECT_EQ(Calls(), "down");
}

TEST_F(InputHelperTest, EmptyCallbacksAreSkipped) {
  // The Moved frame must pass without a call, and the up after it must still arrive.
  helper.onTouchMove = nullptr;
  helper.ProcessTouches(std::vector<Touch>{T(0, TouchPhase::Began)});
  helper.ProcessTouches(std::vector<Touch>{T(0, TouchPhase::Moved)});
  helper.ProcessTouches(std::vector<Touch>{T(0, TouchPhase::Ended)});
  EXPECT_EQ(Calls(), "down up");
}

TEST_F(InputHelperTest, ReadsTheEngineTouchesInWorldUnits) {
  // 975 pixels show 10 units: 97.5 pixels right of and 195 above the centre is world (1, 2).
  engine::Input::QueueTouch(0, TouchPhase::Began, {225.0f + 97.5f, 487.5f - 195.0f});
  // Both phases are queued before the first frame, yet each is expected in a frame of its own.
  engine::Input::QueueTouch(0, TouchPhase::Ended, {225.0f + 97.5f, 487.5f - 195.0f});
  engine::Input::BeginFrame();
  helper.touchInput();
  engine::Input::BeginFrame();
  helper.touchInput();
  engine::Input::BeginFrame();
  helper.touchInput();  // nothing left: no call
  // This stops the test on a mismatch, since positions[0] exists only if a call was recorded.
  ASSERT_EQ(Calls(), "down up");
  EXPECT_NEAR(positions[0].x, 1.0f, 1e-4f);
  EXPECT_NEAR(positions[0].y, 2.0f, 1e-4f);
}

}  // namespace
