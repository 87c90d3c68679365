// The frame loop: step order, the fixed-step accumulator, the virtual clock.
#include "RuntimeFixture.h"
#include "engine/anim/AnimationMarkReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/routine/NextFrame.h"
#include "engine/scene/FixedStepper.h"
#include "engine/system/Clock.h"
#include "engine/tween/Tween.h"

namespace hooktest {
namespace {

using engine::FrameHooks;
using engine::GameObject;
using engine::MainLoop;
using engine::Time;

// Frames of a fixed length, to model a stall.
class FixedFrames : public engine::FrameSource {
 public:
  explicit FixedFrames(double seconds) : seconds_(seconds) {}
  // Returns at once without waiting. The clock is moved before the length is returned, so with
  // frames of 1.0 Now() already reads 1.0 during the first one.
  double BeginFrame() override {
    now_ += seconds_;
    return seconds_;
  }
  double Now() const override { return now_; }

 private:
  double seconds_;
  double now_ = 0;
};

// Stands in for the physics: it counts the steps, keeps the last step length, and logs its three
// calls in the same journal as the probes, so their order against FixedUpdate can be compared. It
// holds only a pointer to the journal, which has to outlive it.
class StepCounter : public engine::FixedStepper {
 public:
  explicit StepCounter(Journal& j) : journal(&j) {}
  void BeforeFixedStep() override { journal->Add("physics.Before"); }
  void Step(float dt) override {
    ++steps;
    lastDt = dt;
    journal->Add("physics.Step");
  }
  void AfterFixedStep() override { journal->Add("physics.After"); }
  Journal* journal;
  int steps = 0;
  float lastDt = 0;
};

class Loop : public RuntimeTest {};

TEST_F(Loop, OneSecondFrameRunsAtMostTheCapOfFixedSteps) {
  MainLoop slow(std::make_unique<FixedFrames>(1.0));
  StepCounter counter(journal);
  FrameHooks::AddFixedStepper(counter);
  slow.Frame();
  EXPECT_EQ(counter.steps, Time::kMaxFixedStepsPerFrame);
  slow.Frame();
  EXPECT_EQ(counter.steps, 2 * Time::kMaxFixedStepsPerFrame) << "the dropped time does not pile up";
  // Less than one step is left over after two overlong frames, so the time beyond the cap was
  // thrown away and is not owed to later frames.
  EXPECT_LT(slow.accumulator(), Time::fixedDeltaTime());
}

struct StepRate {
  const char* name;
  int targetFrameRate;
  float timeScale;
  float fixedDelta;
  int frames;
  int expectedSteps;
};

class StepRates : public Loop, public ::testing::WithParamInterface<StepRate> {};

// The expected count is frames x frame length x time scale / fixed step. For target30 that is 300
// x 1/30 x 60 = 600, and for slowMotion 600 x 1/60 x 0.15 / (0.15/60) = 600. For target120 it is
// 300, because a virtual frame is never shorter than the display's 1/60. Over thousands of frames,
// rounding that built up in the accumulator would show as a step too many or too few.
TEST_P(StepRates, StepCountFollowsScaledTimeWithoutJitter) {
  const StepRate& c = GetParam();
  Time::SetTargetFrameRate(c.targetFrameRate);
  Time::SetTimeScale(c.timeScale);
  Time::SetFixedDeltaTime(c.fixedDelta);
  StepCounter counter(journal);
  FrameHooks::AddFixedStepper(counter);
  int maxPerFrame = 0;
  for (int i = 0; i < c.frames; ++i) {
    const int before = counter.steps;
    loop->Frame();
    // The total alone would not reveal a frame without a step followed by one with two, so the
    // largest number in a single frame is kept as well.
    maxPerFrame = std::max(maxPerFrame, counter.steps - before);
  }
  EXPECT_EQ(counter.steps, c.expectedSteps);
  // When paused no step runs, and lastDt still holds its initial 0.
  if (c.expectedSteps > 0) {
    EXPECT_EQ(counter.lastDt, c.fixedDelta);
  }
  // At a target of 30 each frame lasts 1/30 of a second and holds two steps of 1/60; in the other
  // cases one frame covers at most one step.
  EXPECT_LE(maxPerFrame, c.targetFrameRate == 30 ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Rates, StepRates,
                         ::testing::Values(StepRate{"display60", 60, 1.0f, 1.0f / 60.0f, 3000, 3000},
                                           StepRate{"target30", 30, 1.0f, 1.0f / 60.0f, 300, 600},
                                           StepRate{"target120", 120, 1.0f, 1.0f / 60.0f, 300, 300},
                                           StepRate{"slowMotion", 60, 0.15f, 0.15f / 60.0f, 600, 600},
                                           StepRate{"paused", 60, 0.0f, 1.0f / 60.0f, 100, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

class MarkLogger : public engine::Cloneable<MarkLogger>, public engine::AnimationMarkReceiver {
 public:
  explicit MarkLogger(Journal& j) : journal(&j) {}
  void OnAnimationMark(std::string_view) override { journal->Add("animator.mark"); }
  Journal* journal;
};

// The journal is passed as a pointer by value, so the coroutine keeps its own copy across the
// suspension. Started in one frame's Update, it writes its line in the next frame.
engine::Routine LogNextFrame(Journal* journal) {
  co_await engine::NextFrame();
  journal->Add("routine.resume");
}

TEST_F(Loop, StepsRunInTheFrameOrder) {
  StepCounter counter(journal);
  FrameHooks::AddFixedStepper(counter);
  FrameHooks::AddFrameBegin([this] { journal.Add("hook.FrameBegin"); });
  FrameHooks::AddRender([this] { journal.Add("hook.Render"); });
  FrameHooks::AddFrameEnd([this] { journal.Add("hook.FrameEnd"); });
  GameObject& a = GameObject::Create("A");
  Probe& p = AddProbe(a, "a");
  a.AddComponent<MarkLogger>(journal);
  a.AddComponent<engine::Animator>().AddClip("Go", engine::AnimationClip().Mark(0, "m"));
  // The first frame only prepares the second: a routine begun here resumes one frame later, and
  // the tween is still running then.
  p.onUpdate = [this](Probe& self) {
    self.StartRoutine(LogNextFrame(&journal));
    engine::Tween::Value(self.gameObject(), 0.0f, 1.0f, 1.0f, [this](float) { journal.Add("tween.update"); });
  };
  loop->Frame();
  // Replaced for the second frame, so that Update now only sets the trigger. The clip's mark lies
  // at time 0 and is reached in that same frame, since the animators run after Update. The journal
  // is cleared next, which leaves just the lines of frame 1 to compare.
  p.onUpdate = [](Probe& self) { self.GetComponent<engine::Animator>()->SetTrigger("Go"); };
  journal.lines.clear();
  loop->Frame();

  const std::vector<std::string> order = {"hook.FrameBegin", "physics.Before", "a.FixedUpdate",  "physics.Step",
                                          "physics.After",   "a.Update",       "routine.resume", "tween.update",
                                          "animator.mark",   "a.LateUpdate",   "hook.Render",    "hook.FrameEnd"};
  // Each line is compared with the one after it, and together these pairs fix the whole sequence.
  for (std::size_t i = 0; i + 1 < order.size(); ++i) {
    EXPECT_LT(journal.Index(order[i] + "@1"), journal.Index(order[i + 1] + "@1"))
        << order[i] << " before " << order[i + 1];
  }
}

TEST_F(Loop, DeltaTimeInsideAFixedStepIsTheFixedStep) {
  Time::SetTimeScale(0.5f);
  // Starts at a value no step length can have, so a FixedUpdate that never ran would be noticed.
  // Several frames are run because one frame at half speed may be too short for a step.
  float seen = -1;
  struct Reader : engine::Cloneable<Reader> {
    float* out = nullptr;
    void FixedUpdate() override { *out = Time::deltaTime(); }
  };
  GameObject::Create("R").AddComponent<Reader>().out = &seen;
  loop->RunFrames(3);
  EXPECT_EQ(seen, Time::fixedDeltaTime());
  // Outside a fixed step the same call gives the scaled frame length again, here half of 1/60.
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.5f / 60.0f);
}

TEST_F(Loop, VirtualFramesLastTheLongerOfTargetAndDisplay) {
  struct Case {
    int target;
    double length;
  };
  // The length is the larger of 1/target and the display's 1/60: 30 gives 1/30, while 240 is held
  // at 1/60. A target of -1 sets no limit of its own, which leaves the display's length.
  for (const Case c : {Case{-1, 1.0 / 60}, Case{30, 1.0 / 30}, Case{60, 1.0 / 60}, Case{240, 1.0 / 60}}) {
    Time::SetTargetFrameRate(c.target);
    EXPECT_DOUBLE_EQ(engine::VirtualFrameSource::FrameLength(), c.length) << "target " << c.target;
  }
}

// Everything a run shows of its clocks, frame by frame.
std::vector<double> Trace(int frames) {
  // The clocks and settings are shared by all loops. Without this reset the rate of 30 and the
  // scale of 0.25 set during one run would carry over into the next, and the two traces would
  // differ.
  Time::Reset();
  MainLoop run(std::make_unique<engine::VirtualFrameSource>());
  std::vector<double> trace;
  for (int i = 0; i < frames; ++i) {
    if (i == 50) Time::SetTargetFrameRate(30);
    if (i == 80) Time::SetTimeScale(0.25f);
    run.Frame();
    // Four numbers are added per frame, so the values at 0 to 3 belong to frame 0: its count,
    // scaled time, unscaled time and the source's clock.
    trace.insert(trace.end(), {static_cast<double>(Time::frameCount()), Time::timeAsDouble(),
                               Time::unscaledTimeAsDouble(), run.source().Now()});
  }
  return trace;
}

TEST_F(Loop, VirtualClockRunsAreIdenticalFrameByFrame) {
  const std::vector<double> first = Trace(120);
  const std::vector<double> second = Trace(120);
  // The doubles are compared exactly, without a tolerance: a repeated run has to do the same
  // arithmetic in the same order.
  EXPECT_EQ(first, second);
  EXPECT_DOUBLE_EQ(first[1], 1.0 / 60.0) << "frame 0 counts one display frame";
  EXPECT_EQ(first[0], 0.0) << "frame 0 is the first frame";
  EXPECT_EQ(first[3], 0.0) << "frame 0 begins at virtual time 0";
}

TEST_F(Loop, TheWallClockFollowsTheVirtualFrames) {
  engine::Clock::SetVirtual(true);
  ASSERT_TRUE(engine::Clock::SetVirtualStart("2026-01-01T00:00:00"));
  // The loop takes ownership below, so the callback is set through this raw pointer first.
  auto* source = new engine::VirtualFrameSource();
  double heard = 0;
  source->onAdvance = [&](double s) { heard += s; };
  MainLoop run{std::unique_ptr<engine::FrameSource>(source)};
  const std::int64_t start = engine::Clock::NowUtcMs();
  // Frame 0 begins at virtual time 0 and does not advance the clock, so 61 frames make 60 advances
  // of 1/60, one second in all. The tolerance of 1 ms allows for rounding to whole milliseconds.
  run.RunFrames(61);  // frame 60 begins one second after frame 0
  EXPECT_NEAR(static_cast<double>(engine::Clock::NowUtcMs() - start), 1000.0, 1.0);
  EXPECT_NEAR(heard, 1.0, 1e-9);
  // The switch is global, so it is turned back for the tests that follow.
  engine::Clock::SetVirtual(false);
}

TEST_F(Loop, RunUntilStopsWhenThePredicateHoldsOrAQuitIsRequested) {
  EXPECT_TRUE(loop->RunUntil([] { return Time::frameCount() == 9; }));
  EXPECT_EQ(Time::frameCount(), 9);
  FrameHooks::AddFrameEnd([] {
    if (Time::frameCount() == 14) MainLoop::RequestQuit();
  });
  // The predicate never holds, so only the quit requested at the end of frame 14 can stop this
  // run, and the result is false. The request stays in force: the RunFrames call after it adds no
  // frame.
  EXPECT_FALSE(loop->RunUntil([] { return false; }));
  EXPECT_EQ(Time::frameCount(), 14);
  loop->RunFrames(5);
  EXPECT_EQ(Time::frameCount(), 14) << "a quit stops every run";
}

TEST_F(Loop, AFrameAskedForInsideAFrameIsRefused) {
  int updates = 0;
  Probe& p = AddProbe(GameObject::Create("A"), "a");
  p.onUpdate = [&](Probe&) {
    ++updates;
    // Were this accepted, the inner frame would call the same Update, which would ask for another
    // frame, without end. Refused, it leaves the outer frame intact: two frames, two updates, and
    // a last frame number of 1.
    loop->Frame();
  };
  loop->RunFrames(2);
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(Time::frameCount(), 1);
  EXPECT_TRUE(Logged({"inside a frame"}));
}

TEST_F(Loop, AHookRemovedWhileRunningStopsAtOnce) {
  int a = 0, b = 0;
  // Declared before the first hook and captured by reference, since the id is only known once the
  // second hook has been added. The first hook runs earlier in the same pass and removes the
  // second before its turn, so b stays 0; the repeated removals in later frames change nothing.
  FrameHooks::Id second = 0;
  FrameHooks::AddFrameBegin([&] {
    ++a;
    FrameHooks::Remove(second);
  });
  second = FrameHooks::AddFrameBegin([&] { ++b; });
  loop->RunFrames(3);
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 0);
}

}  // namespace
}  // namespace hooktest
