// Timed routines: waits, time scale, ending with their object.
#include <stdexcept>

#include "RuntimeFixture.h"
#include "engine/routine/NextFrame.h"
#include "engine/routine/RealSeconds.h"
#include "engine/routine/Seconds.h"
#include "engine/routine/Until.h"

namespace hooktest {
namespace {

using engine::GameObject;
using engine::Routine;
using engine::Time;

// The frames in which the routine body ran after each wait.
Routine WaitGameTime(float seconds, std::vector<std::int64_t>* frames) {
  // Recorded before the first wait, so this entry is the frame in which the routine was started.
  frames->push_back(Time::frameCount());
  co_await engine::Seconds(seconds);
  frames->push_back(Time::frameCount());
}

// Unlike WaitGameTime it does not record its start, so a finished wait leaves exactly one entry.
Routine WaitRealTime(float seconds, std::vector<std::int64_t>* frames) {
  co_await engine::RealSeconds(seconds);
  frames->push_back(Time::frameCount());
}

// The loop has no exit: the routine ends only when it is stopped or its object is deactivated.
Routine EveryFrame(int* ticks, Journal* journal) {
  for (;;) {
    co_await engine::NextFrame();
    ++*ticks;
    journal->Add("routine.tick");
  }
}

Routine WaitFor(const bool* flag, std::vector<std::int64_t>* frames) {
  // Captures the pointer, not the value, so each check reads the flag as it is at that moment.
  const auto raised = [flag] { return *flag; };
  co_await engine::Until(raised);
  frames->push_back(Time::frameCount());
}

Routine Throws() {
  // The wait comes first so that the exception is thrown while the loop resumes the routine, not
  // inside StartRoutine.
  co_await engine::NextFrame();
  throw std::runtime_error("bad routine");
}

class Routines : public RuntimeTest {
 protected:
  // Frame 0 is spent here, so the probe has already started, routines started by a test begin at
  // frame count 0 and the test's first frame is frame 1.
  void SetUp() override {
    RuntimeTest::SetUp();
    owner = &GameObject::Create("Owner");
    probe = &AddProbe(*owner, "owner");
    loop->Frame();  // frame 0
  }
  GameObject* owner = nullptr;
  Probe* probe = nullptr;
  std::vector<std::int64_t> frames;
};

TEST_F(Routines, BodyUpToTheFirstWaitRunsInsideStartRoutine) {
  probe->StartRoutine(WaitGameTime(1.0f, &frames));
  EXPECT_EQ(frames, (std::vector<std::int64_t>{0}));
}

struct ZeroWaitCase {
  const char* name;
  float seconds;
};

class ShortWaits : public Routines, public ::testing::WithParamInterface<ZeroWaitCase> {};

TEST_P(ShortWaits, ResumeOneFrameLaterNotAtOnce) {
  probe->onUpdate = [this](Probe& self) {
    // The routine starts in the Update of frame 1, ahead of that frame's routine step. A zero or
    // negative wait must still skip that step and resume in frame 2.
    if (Time::frameCount() == 1) self.StartRoutine(WaitGameTime(GetParam().seconds, &frames));
  };
  loop->RunFrames(3);
  EXPECT_EQ(frames, (std::vector<std::int64_t>{1, 2}));
}

INSTANTIATE_TEST_SUITE_P(ZeroAndNegative, ShortWaits,
                         ::testing::Values(ZeroWaitCase{"zero", 0.0f}, ZeroWaitCase{"negative", -1.0f}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Routines, GameTimeWaitTakesItsSecondsOfFrames) {
  probe->StartRoutine(WaitGameTime(0.5f, &frames));
  loop->RunFrames(40);
  // Started at frame 0, the wait of 0.5 s ends after 0.5 * 60 = 30 frames.
  EXPECT_EQ(frames, (std::vector<std::int64_t>{0, 30})) << "30 frames of 1/60 s";
}

TEST_F(Routines, GameTimeStandsStillAtTimeScaleZeroAndRealTimeRunsOn) {
  std::vector<std::int64_t> real;
  probe->StartRoutine(WaitGameTime(0.5f, &frames));
  probe->StartRoutine(WaitRealTime(0.5f, &real));
  Time::SetTimeScale(0.0f);
  // Frames 1 to 100 pass with no game time. Real time goes on, so the other wait ends at frame 30
  // as usual.
  loop->RunFrames(100);
  EXPECT_EQ(frames, (std::vector<std::int64_t>{0})) << "no game time has passed";
  EXPECT_EQ(real, (std::vector<std::int64_t>{30}));
  Time::SetTimeScale(1.0f);
  loop->RunFrames(40);
  // The whole 0.5 s is still due when the scale returns after frame 100, so the routine resumes 30
  // frames later, at 130.
  EXPECT_EQ(frames, (std::vector<std::int64_t>{0, 130})) << "0.5 s of game time after the scale returns";
}

TEST_F(Routines, ResumesAfterUpdateInTheFrame) {
  int ticks = 0;
  probe->StartRoutine(EveryFrame(&ticks, &journal));
  journal.lines.clear();
  loop->Frame();
  // The routine step lies between Update and LateUpdate of the same frame.
  EXPECT_LT(journal.Index("owner.Update@1"), journal.Index("routine.tick@1"));
  EXPECT_LT(journal.Index("routine.tick@1"), journal.Index("owner.LateUpdate@1"));
}

TEST_F(Routines, EndsForGoodWhenItsObjectIsDeactivated) {
  int ticks = 0;
  engine::RoutineHandle h = probe->StartRoutine(EveryFrame(&ticks, &journal));
  loop->RunFrames(3);
  owner->SetActive(false);
  EXPECT_FALSE(h.IsRunning());
  // Activating the object again does not revive the routine: the three frames below add nothing to
  // the three ticks made before.
  owner->SetActive(true);
  loop->RunFrames(3);
  EXPECT_EQ(ticks, 3);
}

TEST_F(Routines, DisablingTheComponentAloneDoesNotEndIt) {
  int ticks = 0;
  probe->StartRoutine(EveryFrame(&ticks, &journal));
  // A disabled component gets no more Update calls, yet its routine ticks on, since only the
  // object's active state ends it.
  probe->SetEnabled(false);
  loop->RunFrames(3);
  EXPECT_EQ(ticks, 3);
}

TEST_F(Routines, StopEndsItAndIsHarmlessAfterwards) {
  int ticks = 0;
  engine::RoutineHandle h = probe->StartRoutine(EveryFrame(&ticks, &journal));
  loop->Frame();
  h.Stop();
  // The second call acts on a routine that has already ended and must do nothing.
  h.Stop();
  loop->RunFrames(3);
  EXPECT_EQ(ticks, 1);
  EXPECT_FALSE(h.IsRunning());
}

TEST_F(Routines, UntilResumesInTheFirstFrameThePredicateHolds) {
  bool flag = false;
  probe->StartRoutine(WaitFor(&flag, &frames));
  loop->RunFrames(3);
  EXPECT_TRUE(frames.empty());
  // Raised between frames 3 and 4, so the next check, in frame 4, lets the routine continue.
  flag = true;
  loop->Frame();
  EXPECT_EQ(frames, (std::vector<std::int64_t>{4}));
}

TEST_F(Routines, ARoutineOnAnInactiveObjectIsRefused) {
  owner->SetActive(false);
  engine::RoutineHandle h = probe->StartRoutine(WaitGameTime(0.1f, &frames));
  EXPECT_FALSE(h.IsRunning());
  // Not even the part before the first wait ran, or the start frame would have been recorded.
  EXPECT_TRUE(frames.empty());
  EXPECT_TRUE(Logged({"StartRoutine", "Owner"}));
}

TEST_F(Routines, AFailingRoutineIsLoggedAndEnds) {
  engine::RoutineHandle h = probe->StartRoutine(Throws());
  loop->RunFrames(2);
  EXPECT_FALSE(h.IsRunning());
  EXPECT_TRUE(Logged({"bad routine"}));
}

TEST_F(Routines, StoppingItselfFromInsideEndsAtTheNextWait) {
  struct Self {
    // A static function with parameters, because a coroutine copies its parameters into its own
    // frame, while a lambda's captures would die with the lambda object.
    static Routine Run(Probe* p, int* steps) {
      ++*steps;
      p->StopAllRoutines();
      ++*steps;  // the body goes on to its next wait
      // The routine is already stopped when it gets here, so this wait never resumes and the third
      // increment is not reached: steps stays at 2.
      co_await engine::NextFrame();
      ++*steps;
    }
  };
  int steps = 0;
  probe->StartRoutine(Self::Run(probe, &steps));
  loop->RunFrames(3);
  EXPECT_EQ(steps, 2);
}

}  // namespace
}  // namespace hooktest
