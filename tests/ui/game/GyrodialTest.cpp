// The prize wheel on the virtual 60 Hz clock: where it stops for each segment and from any
// starting angle, how long it runs at top speed, the one correction, the refusals and the
// tick sound per quarter turn.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "CaseName.h"
#include "core/EventManager.h"
#include "core/MessageSystemEvents.h"
#include "engine/app/MainLoop.h"
#include "engine/app/VirtualFrameSource.h"
#include "engine/scene/BuildScope.h"
#include "engine/scene/GameObject.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"
#include "support/EngineReset.h"
#include "ui/game/Gyrodial.h"

namespace {
using hookline_tests::CaseName;
using hookline_tests::NumberName;

using engine::GameObject;
using Wheel = Gyrodial::Gyrodial;
using Gyrodial::RotateStatus;

// What one spin looked like, frame by frame.
struct SpinRecord {
  int frames = 0;
  int finishCalls = 0;
  // NAN lasts only while no braking frame has been seen. Any comparison with it is false, so a
  // range check on an unset angle fails instead of passing by luck.
  float brakeStartZ = NAN;  // the logical angle in the frame braking began
  // Both frame numbers count from 1, and -1 means the event never came, so check for that before
  // subtracting them.
  int topSpeedFrame = -1;   // first frame at top speed
  int brakeFrame = -1;      // first frame braking
  int ticks = 0;
  float stopZ = NAN;
};

// Build wires a wheel and runs its first frame, then Spin or a bare Rotate followed by RunFrames
// drives it. Everything moves only when the loop is stepped, so a count of frames is an exact
// time: 60 frames are one second.
class GyrodialTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetEngine();
    engine::log::SetConsole(false);
    engine::log::SetCapture(true);
    // Drops lines captured before this test, so that a search of the log finds only what the test
    // itself caused.
    engine::log::TakeCaptured();
    loop = std::make_unique<engine::MainLoop>(std::make_unique<engine::VirtualFrameSource>());
    // The observer captures this fixture, so TearDown has to remove it before the fixture is
    // destroyed.
    EventManager::instance().SetPublishObserver([this](std::string_view name, const EventMessage*) {
      if (name == MessageSystemEvents::Sound::PlaySpinSound.str()) ++ticks;
    });
  }
  void TearDown() override {
    EventManager::instance().SetPublishObserver(nullptr);
    testsupport::ResetEngine();
    engine::log::TakeCaptured();
    engine::log::SetCapture(false);
  }

  // Six segments 60 degrees apart, as the scene's wheel has them.
  Wheel& Build(float offest, float velocity = 900.0f, float acceleration = 1800.0f) {
    {
      // The inner block closes the scope before the first frame, so Start finds every field below
      // already set.
      engine::BuildScope scope;
      GameObject& object = GameObject::Create("Wheel");
      turning = &GameObject::Create("Face", &object.transform());
      wheel = &object.AddComponent<Wheel>();
      wheel->Offest = offest;
      wheel->RotateVelocity = velocity;
      wheel->RotateAcceleration = acceleration;
      wheel->TurnTableRef = &turning->transform();
      // Segment i gets the id "Seg-i" and the angle 60 * i, so the valid indices are 0 to 5 and
      // the last segment lies at 300 degrees.
      for (int i = 0; i < 6; ++i) wheel->TurntableItemConfigs.push_back({"Seg-" + std::to_string(i), 60.0f * i});
    }
    loop->Frame();  // Start: Reset
    return *wheel;
  }

  // Runs until the status leaves Rotating, whichever Rotate call began the turn. If this call's
  // own Rotate is refused, the loop still sees the earlier spin to its end. The limit of 1200
  // frames, 20 seconds, keeps a wheel that never stops from hanging the test.
  SpinRecord Spin(int segment, int maxFrames = 1200) {
    SpinRecord record;
    // The fixture's counter runs on across spins, so one spin's ticks are a difference.
    const int ticksBefore = ticks;
    wheel->Rotate(segment, [&record] { ++record.finishCalls; });
    float lastZ = wheel->RotationgZ;
    while (wheel->CurrentRotateStatus == RotateStatus::Rotating && record.frames < maxFrames) {
      loop->Frame();
      ++record.frames;
      // Turning lowers the angle, so each frame may only go down; the small allowance is for float
      // rounding.
      EXPECT_LE(wheel->RotationgZ, lastZ + 1e-4f) << "the wheel turns one way only";
      lastZ = wheel->RotationgZ;
      if (record.topSpeedFrame < 0 && std::abs(wheel->CurrentRotateVelocity) >= wheel->RotateVelocity) {
        record.topSpeedFrame = record.frames;
      }
      // Braking shows as a negative acceleration. The angle is read after that frame has run, and
      // only the first such frame is recorded.
      if (record.brakeFrame < 0 && wheel->CurrentRotateAcceleration < 0.0f) {
        record.brakeFrame = record.frames;
        record.brakeStartZ = wheel->RotationgZ;
      }
    }
    record.stopZ = wheel->RotationgZ;
    record.ticks = ticks - ticksBefore;
    loop->RunFrames(5);  // at rest it stays put
    EXPECT_FLOAT_EQ(wheel->RotationgZ, record.stopZ);
    return record;
  }

  // fmod keeps the sign of its input, so negative angles need one more turn added: -750 gives -30,
  // then 330.
  static float Wrapped(float degrees) {
    float w = std::fmod(degrees, 360.0f);
    if (w < 0.0f) w += 360.0f;
    return w;
  }
  // The shortest way round between two angles.
  static float Apart(float a, float b) {
    // For 359 and 1 the difference is 358, and the smaller of 358 and 2 is 2. Without this a stop
    // just short of zero would look almost a full turn wrong.
    const float d = Wrapped(a - b);
    return std::min(d, 360.0f - d);
  }

  std::unique_ptr<engine::MainLoop> loop;
  Wheel* wheel = nullptr;
  GameObject* turning = nullptr;
  int ticks = 0;
};

TEST_F(GyrodialTest, AtRestAfterResetTheOffsetIsTheRotation) {
  Build(30.0f);
  EXPECT_FLOAT_EQ(wheel->RotationgZ, -30.0f);
  EXPECT_FLOAT_EQ(turning->transform().localRotation(), -30.0f);
  EXPECT_EQ(wheel->CurrentRotateStatus, RotateStatus::StandBy);
  EXPECT_FLOAT_EQ(wheel->CurrentRotateAcceleration, wheel->RotateAcceleration);
  // A reset in the middle of a spin stands the wheel back at rest, and no brake comes later.
  wheel->Rotate(2, {});
  // Frame 40 lies after the 30 frames of speeding up and before braking at about frame 60, so the
  // reset comes while the brake is still ahead.
  loop->RunFrames(40);
  ASSERT_EQ(wheel->CurrentRotateStatus, RotateStatus::Rotating);
  wheel->Reset();
  // Two seconds are well past the moment the brake would have begun.
  loop->RunFrames(120);
  EXPECT_FLOAT_EQ(wheel->RotationgZ, -30.0f);
  EXPECT_FLOAT_EQ(wheel->CurrentRotateVelocity, 0.0f);
  EXPECT_FALSE(wheel->BrakeRoutine.IsRunning());
}

struct StopCase {
  float offest;
  int segment;
};

class GyrodialStops : public GyrodialTest, public ::testing::WithParamInterface<StopCase> {};

// Three spins in a row without a reset: each starts where the last stopped, and each stops on
// its segment, 720 to 1080 degrees (plus the offset) beyond where its braking began.
TEST_P(GyrodialStops, OnTheDrawnSegmentTwoToThreeTurnsAfterTheBrake) {
  const StopCase c = GetParam();
  Build(c.offest);
  // The modulo takes segment 5 on to 0, so that case spins to 5, 0 and 5 again.
  for (const int segment : {c.segment, (c.segment + 1) % 6, c.segment}) {
    const float startZ = wheel->RotationgZ;
    const SpinRecord spin = Spin(segment);
    ASSERT_EQ(spin.finishCalls, 1) << "segment " << segment;
    ASSERT_GE(spin.brakeFrame, 0);
    // The angle falls while turning, so start minus stop is the positive distance braked.
    const float braked = spin.brakeStartZ - spin.stopZ;
    // The offset shifts both limits: 400 allows 1119 to 1481 degrees, and -45 allows 674 to 1036.
    EXPECT_GE(braked, 720.0f + c.offest - 1.0f) << "segment " << segment << " from " << startZ;
    EXPECT_LE(braked, 1080.0f + c.offest + 1.0f) << "segment " << segment << " from " << startZ;
    EXPECT_NEAR(spin.stopZ, wheel->TargetRotationZ, 1.5f) << "the correction absorbs the frame steps' error";
    // The angle is compared round the circle because whole turns pile up over the spins. With
    // offset 30, segment 2 must stop at 120 - 30 = 90 degrees, give or take full turns.
    EXPECT_LT(Apart(spin.stopZ, 60.0f * segment - c.offest), 1.5f) << "segment " << segment;
    EXPECT_FLOAT_EQ(turning->transform().localRotation(), spin.stopZ);
    EXPECT_TRUE(wheel->DidFixErrorValue);
    EXPECT_FLOAT_EQ(wheel->CurrentRotateVelocity, 0.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(Segments, GyrodialStops,
                         ::testing::Values(StopCase{0.0f, 0}, StopCase{0.0f, 1}, StopCase{0.0f, 3}, StopCase{0.0f, 5},
                                           StopCase{30.0f, 0}, StopCase{30.0f, 2}, StopCase{30.0f, 4},
                                           StopCase{-45.0f, 3}, StopCase{400.0f, 1}),
                         [](const auto& p) {
                           // GoogleTest accepts only letters, digits and underscores here and
                           // needs each name to be unique, so both fields go in and the offset,
                           // which may be negative, passes through NumberName.
                           return "offset_" + NumberName(p.param.offest) + "_segment_" +
                                  std::to_string(p.param.segment);
                         });

TEST_F(GyrodialTest, RunsHalfASecondAtTopSpeedBeforeBraking) {
  Build(0.0f);
  const SpinRecord spin = Spin(4);
  ASSERT_GE(spin.topSpeedFrame, 0);
  // 900 / 1800 = half a second of speeding up, then half a second at top speed.
  EXPECT_NEAR(spin.topSpeedFrame, 30, 1);
  // Half a second is 30 frames, and one frame either way is allowed because changes are only seen
  // at frame ends.
  EXPECT_NEAR(spin.brakeFrame - spin.topSpeedFrame, 30, 1);
}

TEST_F(GyrodialTest, TicksOncePerQuarterTurn) {
  Build(0.0f);
  const float startZ = wheel->RotationgZ;
  const SpinRecord spin = Spin(2);
  const float turned = startZ - spin.stopZ;
  // The cast drops the unfinished quarter: 1000 degrees would be 11 ticks, not 12.
  EXPECT_EQ(spin.ticks, static_cast<int>(turned / 90.0f)) << "turned " << turned;
  // Braking covers at least 720 degrees, and 720 / 90 = 8.
  EXPECT_GE(spin.ticks, 8) << "at least two turns of braking alone";
}

TEST_F(GyrodialTest, ARotateWhileTurningIsRefusedAndTheFirstFinishCallsOnce) {
  Build(0.0f);
  int first = 0;
  int second = 0;
  wheel->Rotate(1, [&first] { ++first; });
  // Ten frames in, the wheel is still speeding up, so the second call meets a turn in progress.
  loop->RunFrames(10);
  engine::log::TakeCaptured();
  wheel->Rotate(3, [&second] { ++second; });
  bool refused = false;
  for (const auto& line : engine::log::TakeCaptured())
    refused |= line.text.find("Gyrodial is rotating.") != std::string::npos;
  EXPECT_TRUE(refused);
  EXPECT_EQ(wheel->TargetConfigIndex, 1);
  // Fifteen seconds is ample for the first spin to end, and would also show a second finish call.
  loop->RunFrames(900);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_LT(Apart(wheel->RotationgZ, 60.0f), 1.5f);
}

TEST_F(GyrodialTest, AnUnknownIdOrIndexDoesNotTurnTheWheel) {
  Build(0.0f);
  struct Case {
    const char* what;
    std::function<void()> rotate;
    const char* logged;
  };
  int calls = 0;
  // The string_view overload looks a segment up by id and the int overload by index. Six is the
  // first index past the end.
  const std::vector<Case> cases{
      {"an id no segment carries", [&] { wheel->Rotate(std::string_view("Coins-100"), [&calls] { ++calls; }); },
       "Can't Find The Id"},
      {"an index past the end", [&] { wheel->Rotate(6, [&calls] { ++calls; }); }, "no segment 6"},
      {"a negative index", [&] { wheel->Rotate(-1, [&calls] { ++calls; }); }, "no segment -1"},
  };
  for (const Case& c : cases) {
    engine::log::TakeCaptured();
    c.rotate();
    bool logged = false;
    for (const auto& line : engine::log::TakeCaptured()) logged |= line.text.find(c.logged) != std::string::npos;
    EXPECT_TRUE(logged) << c.what;
    // Half a second of frames would reveal a wheel that logged the refusal but started turning
    // anyway.
    loop->RunFrames(30);
    EXPECT_EQ(wheel->CurrentRotateStatus, RotateStatus::StandBy) << c.what;
    EXPECT_FLOAT_EQ(wheel->RotationgZ, 0.0f) << c.what;
  }
  EXPECT_EQ(calls, 0);
  // The first segment carrying an id is the one turned to.
  wheel->TurntableItemConfigs[4].Id = "Seg-2";
  Spin(0);
  wheel->Rotate(std::string_view("Seg-2"), {});
  EXPECT_EQ(wheel->TargetConfigIndex, 2);
}

TEST_F(GyrodialTest, StandsStillWhileTheGameIsPaused) {
  Build(0.0f);
  wheel->Rotate(5, {});
  // After 45 frames the wheel is at top speed, so any movement during the pause would be plain to
  // see.
  loop->RunFrames(45);
  engine::Time::SetTimeScale(0.0f);
  const float z = wheel->RotationgZ;
  loop->RunFrames(120);
  EXPECT_FLOAT_EQ(wheel->RotationgZ, z);
  engine::Time::SetTimeScale(1.0f);
  const SpinRecord rest = Spin(5);  // refused: it is still turning, and finishes its own spin
  EXPECT_EQ(rest.finishCalls, 0);
  EXPECT_LT(Apart(wheel->RotationgZ, 300.0f), 1.5f);
}

}  // namespace
