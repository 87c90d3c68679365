/*
 * Checks scripts from their text to the frame each command runs on. The reader tests pass whole
 * scripts as strings and compare the parsed commands or the exact error. The runner test then
 * plays parsed commands frame by frame into a target that records its calls. Its loop begins a
 * frame before publishing that frame's event, so an event can only take effect from the next frame
 * on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/cli/ScriptReader.h"
#include "app/cli/ScriptRunner.h"

namespace {

TEST(ScriptReaderTest, ReadsEveryCommandForm) {
  auto r = ScriptReader::Parse(
      "# a comment\n"
      "\n"
      "10 tap\n"
      "12 tap 100 200.5\r\n"
      "@Game.Win +30 click GameUI/WinPanel/Claim\n"
      "@Ball.OnConnectNode host Ads.RewardVideoFinish,1\n"
      "40 key space\n"
      "50 quit\n",
      "s.txt");
  ASSERT_TRUE(r.ok()) << r.error;
  ASSERT_EQ(r.commands.size(), 6u);
  EXPECT_EQ(r.commands[0].frame, 10);
  // A tap without a position leaves x unset, which keeps it distinct from a tap at 0 0.
  EXPECT_FALSE(r.commands[0].x.has_value());
  EXPECT_EQ(r.commands[1].x, 100.0f);
  EXPECT_EQ(r.commands[1].y, 200.5f);
  EXPECT_EQ(r.commands[2].event, "Game.Win");
  EXPECT_EQ(r.commands[2].offset, 30);
  EXPECT_EQ(r.commands[2].argument, "GameUI/WinPanel/Claim");
  EXPECT_EQ(r.commands[3].offset, 0);
  EXPECT_EQ(r.commands[3].argument, "Ads.RewardVideoFinish,1");
  // Comments and blank lines give no command but still count as lines: this is the fourth command,
  // on the sixth line.
  EXPECT_EQ(r.commands[3].line, 6);
  EXPECT_EQ(r.commands[4].kind, ScriptCommand::Kind::Key);
  EXPECT_EQ(r.commands[5].kind, ScriptCommand::Kind::Quit);
}

// The second argument of Parse is the name put before the line number, so a bad second line is
// reported as s:2.
TEST(ScriptReaderTest, ErrorsNameTheLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"tap\n", "s:1: a line starts with a frame number or @event, not 'tap'"},
      {"1 tap\n2 jump\n", "s:2: unknown command 'jump' (tap, click, host, key, pad or quit)"},
      {"3 tap 10\n", "s:1: tap takes no position or two numbers x y"},
      // Found by fuzz_script: "nan" and "inf" read as numbers.
      {"1 tap nan 3\n", "s:1: tap takes no position or two numbers x y"},
      {"1 tap 5 -inf\n", "s:1: tap takes no position or two numbers x y"},
      {"@ tap\n", "s:1: an event name must follow @"},
      {"@Game.Win +x tap\n", "s:1: +N needs a whole number of frames, not '+x'"},
      {"5 click\n", "s:1: click needs an object path"},
      {"5 quit now\n", "s:1: quit takes nothing after it"},
      {"-4 quit\n", "s:1: a line starts with a frame number or @event, not '-4'"},
      {"@Game.Win -3 tap\n", "s:1: the offset -3 cannot be negative: a command runs +N frames after the event"},
      {"@Game.Win +-3 tap\n", "s:1: +N needs a whole number of frames, not '+-3'"},
  };
  for (const Case& c : cases) EXPECT_EQ(ScriptReader::Parse(c.text, "s").error, c.error) << c.text;
}

// Writes down each call with the current frame, read through a pointer to the test's own loop
// counter, which must outlive the target. Key and Pad only report success and leave no record.
struct RecordingTarget : ScriptRunner::Target {
  std::vector<std::string> done;
  long long* frame;
  explicit RecordingTarget(long long* f) : frame(f) {}
  void Tap(std::optional<float>, std::optional<float>) override { done.push_back("tap@" + std::to_string(*frame)); }
  bool Click(std::string_view p) override {
    done.push_back("click " + std::string(p) + "@" + std::to_string(*frame));
    return true;
  }
  void Host(std::string_view m) override { done.push_back("host " + std::string(m) + "@" + std::to_string(*frame)); }
  bool Key(std::string_view) override { return true; }
  bool Pad(std::string_view) override { return true; }
  void Quit() override { done.push_back("quit@" + std::to_string(*frame)); }
};

// Lines are armed one after another, each once the line before it has run. The tap runs at frame
// 2, so the click waits for the win of frame 5 and runs at 9: the frame after the event, plus 3.
// The late host line follows in that same frame. Only then is quit armed, so it takes the win of
// frame 12 and runs at 13.
TEST(ScriptRunnerTest, LinesRunInOrderAtTheirFramesOrAfterTheirEvents) {
  auto script = ScriptReader::Parse(
      "2 tap\n"
      "@Game.Win +3 click A\n"
      "1 host late\n"  // its frame has passed when it is armed: runs at once
      "@Game.Win quit\n",
      "s");
  ASSERT_TRUE(script.ok());
  long long frame = 0;
  RecordingTarget target(&frame);
  ScriptRunner runner(script.commands, target);
  // The limit of 20 frames ends the loop even if a line never gets its event; the comparison below
  // then fails instead of the test hanging.
  for (frame = 0; frame < 20 && !runner.Finished(); ++frame) {
    runner.OnFrameBegin(frame);
    if (frame == 1 || frame == 5 || frame == 12) runner.OnPublished("Game.Win", frame);
  }
  // The win of frame 1 came before the event line was armed (at frame 2): it does not count.
  EXPECT_EQ(target.done, (std::vector<std::string>{"tap@2", "click A@9", "host late@9", "quit@13"}));
}

}  // namespace
