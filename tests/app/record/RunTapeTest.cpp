// The recording and replay of inputs at the places they enter, in one process: a touch that
// arrives after a frame took its input counts in the next frame, recorded and replayed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/cli/RecentRuns.h"
#include "app/cli/RunTape.h"
#include "engine/app/MainLoop.h"
#include "engine/app/TappedFrameSource.h"
#include "engine/app/VirtualFrameSource.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/system/Clock.h"
#include "support/CountingNew.h"
#include "support/EngineReset.h"

namespace {

namespace fs = std::filesystem;

// Feeds replayed touches back through the same queue that live touches enter. Entries of other
// kinds are dropped, so a replay in these tests reproduces touches only.
class QueueReplayed : public RunReplayer::Target {
 public:
  void ReplayEntry(const RunEntry& e) override {
    // For a touch entry, `a` holds the finger id and `b` the phase as an integer.
    if (e.kind == RunEntry::Kind::Touch)
      engine::Input::QueueTouch(e.a, static_cast<engine::TouchPhase>(e.b), {e.x, e.y});
  }
};

// Input, clock and frame hooks are process-wide state, so each test resets them on both sides.
class RunTapeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetEngine();
    engine::Input::Reset();
    // The process id keeps test processes running side by side from sharing a file.
    file = fs::temp_directory_path() / ("hookline-tape-" + std::to_string(::getpid()) + ".hlrun");
  }
  void TearDown() override {
    testsupport::ResetEngine();
    engine::Input::Reset();
    engine::Clock::SetVirtual(false);
    fs::remove(file);
  }

  // Frames as the game's run has them: inputs queued, the frame takes them, and what is
  // queued after that (`late`, at the frame's end) waits for the next frame. Returns the
  // touches each frame saw.
  std::vector<std::string> Play(RunTape& tape, const std::function<void(long long frame, bool late)>& source) {
    std::vector<std::string> seen;
    QueueReplayed target;
    // Each frame length from the virtual source passes through the tape, and the loop gets the
    // tape's answer.
    engine::MainLoop loop(std::make_unique<engine::TappedFrameSource>(std::make_unique<engine::VirtualFrameSource>(),
                                                                      [&](double s) { return tape.FrameLength(s); }));
    // The hooks hold Play's locals by reference, so no frame may run with them once Play has
    // returned; the engine is reset before a second Play.
    engine::FrameHooks::AddFrameBegin([&] {
      const long long frame = engine::Time::frameCount();
      source(frame, false);
      // The tape's calls must enclose BeginFrame: what is queued before it can still count in this
      // frame, what comes after InputTaken is late. The size matches the header's 450 by 975.
      tape.BeforeInput(target, 450, 975);
      engine::Input::BeginFrame();
      tape.InputTaken(target);
      for (const engine::Touch& t : engine::Input::touches()) {
        seen.push_back(std::to_string(frame) + ":" + std::to_string(t.fingerId) + ":" +
                       std::to_string(static_cast<int>(t.phase)) + "@" + std::to_string(t.position.x) + "," +
                       std::to_string(t.position.y));
      }
    });
    // The late touches are queued before FrameEnd, so they still fall within this frame on the
    // tape.
    engine::FrameHooks::AddFrameEnd([&] {
      source(engine::Time::frameCount(), true);
      tape.FrameEnd();
    });
    // Twelve frames reach past frame 10, in which the last expected touch ends.
    loop.RunFrames(12);
    std::string error;
    EXPECT_TRUE(tape.Finish(error)) << error;
    return seen;
  }

  fs::path file;
};

TEST_F(RunTapeTest, TouchesAtTheFrameEdgeReplayInTheFramesTheyCountedIn) {
  RunHeader header;
  header.version = "test";
  header.width = 450;
  header.height = 975;
  header.scene = "menu";
  header.prefs = "{}";
  std::vector<std::string> recorded;
  {
    // The inner scope destroys the recording tape before the file is read back.
    RunTape tape;
    std::string error;
    ASSERT_TRUE(tape.Record(file, header, false, error)) << error;
    recorded = Play(tape, [](long long frame, bool late) {
      using engine::TouchPhase;
      // Down just as frame 3 ends, up as frame 4 begins; a whole tap as frame 6 ends; a
      // second finger down in the same frame as the first lifts.
      if (frame == 3 && late) engine::Input::QueueTouch(0, TouchPhase::Began, {10.5f, 20.25f});
      // Queued in time for frame 4, but finger 0 already begins there, so its end is seen in frame
      // 5.
      if (frame == 4 && !late) engine::Input::QueueTouch(0, TouchPhase::Ended, {11.0f, 20.25f});
      // The tap's down is seen in frame 7 and its up in frame 8, beside finger 2, which goes down
      // in frame 7 and is stationary in 8 and 9.
      if (frame == 6 && late) engine::Input::Tap({300.125f, 0.5f});
      if (frame == 7 && !late) engine::Input::QueueTouch(2, TouchPhase::Began, {449.0f, 974.0f});
      if (frame == 9 && late) engine::Input::QueueTouch(2, TouchPhase::Ended, {449.0f, 974.0f});
    });
  }
  // frame:finger:phase (0 began, 2 stationary, 3 ended)@position
  const std::vector<std::string> expected = {"4:0:0@10.500000,20.250000",   "5:0:3@11.000000,20.250000",
                                             "7:0:0@300.125000,0.500000",   "7:2:0@449.000000,974.000000",
                                             "8:0:3@300.125000,0.500000",   "8:2:2@449.000000,974.000000",
                                             "9:2:2@449.000000,974.000000", "10:2:3@449.000000,974.000000"};
  EXPECT_EQ(recorded, expected);

  RunFile::ReadResult read = RunFile::Read(file);
  ASSERT_TRUE(read.ok()) << read.error;
  int late = 0;
  // Four are late: the down at frame 3, the tap's down and up at frame 6, and finger 2's up at
  // frame 9. The touches queued at frames 4 and 7 came before the input was taken.
  for (const RunEntry& e : read.run.entries) late += e.late ? 1 : 0;
  EXPECT_EQ(late, 4) << "the touches queued after their frame took its input are marked";

  testsupport::ResetEngine();
  engine::Input::Reset();
  RunTape replay;
  replay.Replay(std::make_unique<RunReplayer>(std::move(read.run)));
  // The source queues nothing here, so every touch seen comes from the tape.
  EXPECT_EQ(Play(replay, [](long long, bool) {}), expected);
  EXPECT_FALSE(replay.divergedAt().has_value());
}

// Every window run records: its frames, the once-a-second check and write included, must not
// allocate.
TEST_F(RunTapeTest, RecordingAWindowsFramesTakesNoAllocation) {
  RunHeader header;
  header.version = "test";
  header.width = 450;
  header.height = 975;
  header.scene = "menu";
  header.prefs = "{}";
  RunTape tape;
  std::string error;
  ASSERT_TRUE(tape.Record(file, header, true, error)) << error;
  QueueReplayed target;
  // Makes the same tape calls as Play, without the main loop, and adds an empty pad state. The
  // lengths cycle through seven values, 16.743778 to 16.743784 ms, so neighbouring frames differ.
  const auto frame = [&](int i) {
    // A window's uneven frames, as the real frame source measures them.
    const double length =
        tape.FrameLength(std::chrono::duration<double>(std::chrono::nanoseconds(16743778 + i % 7)).count());
    engine::Time::BeginFrame(length);
    tape.BeforeInput(target, 450, 975);
    tape.Pads({});
    tape.InputTaken(target);
    tape.FrameEnd();
  };
  // Frame 0 runs before counting starts, which leaves first-use allocations out of the count.
  frame(0);
  long allocations = 0;
  {
    const counting_new::Scope scope;
    // Running through 3 * kCheckEvery inclusive takes the loop across three check intervals.
    for (int i = 1; i <= 3 * RunTape::kCheckEvery; ++i) frame(i);
    allocations = scope.Allocations();
  }
  EXPECT_EQ(allocations, 0);
  ASSERT_TRUE(tape.Finish(error)) << error;
  RunFile::ReadResult read = RunFile::Read(file);
  ASSERT_TRUE(read.ok()) << read.error;
  int times = 0;
  for (const RunEntry& e : read.run.entries) times += e.kind == RunEntry::Kind::Time ? 1 : 0;
  // One time entry per frame, with the extra one for the uncounted frame 0.
  EXPECT_EQ(times, 3 * RunTape::kCheckEvery + 1);
}

TEST(RecentRunsTest, KeepsTheLastFiveRunsAndNothingElseGoes) {
  const fs::path data = fs::temp_directory_path() / ("hookline-recent-" + std::to_string(::getpid()));
  // Clears what an aborted run with the same process id may have left.
  fs::remove_all(data);
  fs::create_directories(data / "runs");
  for (int day = 1; day <= 7; ++day)
    std::ofstream(data / "runs" / ("run-2026-12-0" + std::to_string(day) + "_10-00-00.hlrun")) << "x";
  std::ofstream(data / "runs" / "notes.txt") << "mine";
  std::string problem;
  // Next makes room for the run about to be recorded: of seven runs the four newest stay, so the
  // new one is the fifth. The file that isn't a run is kept and takes no place.
  const fs::path next = RecentRuns::Next(data, problem);
  EXPECT_TRUE(problem.empty()) << problem;
  EXPECT_EQ(next.parent_path(), data / "runs");
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(data / "runs")) left.push_back(entry.path().filename().string());
  // Directory iteration has no defined order, so the names are sorted before comparing.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left,
            (std::vector<std::string>{"notes.txt", "run-2026-12-04_10-00-00.hlrun", "run-2026-12-05_10-00-00.hlrun",
                                      "run-2026-12-06_10-00-00.hlrun", "run-2026-12-07_10-00-00.hlrun"}));
  fs::remove_all(data);
}

}  // namespace
