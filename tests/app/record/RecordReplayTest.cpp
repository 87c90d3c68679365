// Recorded runs through the game binary: a bot run replays without the bot, and a file that
// cannot be replayed exactly is refused with what and where.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/cli/RunFile.h"
#include "app/support/ShellRun.h"

namespace {

namespace fs = std::filesystem;

using Output = apptest::ShellRun;

// `environment`: variables set for the game ("NAME=value ").
Output RunHookline(const std::string& arguments, const std::string& environment = "") {
  return apptest::RunShell(environment + std::string(HOOKLINE_BINARY) + " " + arguments);
}

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteAll(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The lines joined again with every check's digest of the bytes before it made true: a file
// changed on purpose, as a newer game or another build might write it.
std::string Reseal(const std::vector<std::string>& lines) {
  std::string text;
  std::uint64_t bytes = RunFile::kBytesStart;
  for (std::string line : lines) {
    const bool check = line.find(" check ") != std::string::npos || line.find(" end ") != std::string::npos;
    if (check) {
      char hex[24];
      std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(bytes));
      line = line.substr(0, line.rfind(' ') + 1) + hex;
      bytes = RunFile::kBytesStart;
      text += line + "\n";
      continue;
    }
    bytes = RunFile::AddBytes(bytes, line + "\n");
    text += line + "\n";
  }
  return text;
}

class RecordReplayTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder = fs::temp_directory_path() / ("hookline-record-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    // One bot run for every test: the recording and its trace.
    recorded = RunHookline("--headless --autoplay --level 1 --seed 11 --frames 900 --record " +
                           (folder / "bot.hlrun").string() + " --trace " + (folder / "bot.jsonl").string() +
                           " --data-dir " + (folder / "bot-data").string());
  }
  static void TearDownTestSuite() { fs::remove_all(folder); }

  static Output Replay(const fs::path& file, const std::string& name, const std::string& more = "") {
    return RunHookline("--headless --replay " + file.string() + " --trace " + (folder / (name + ".jsonl")).string() +
                       " --data-dir " + (folder / (name + "-data")).string() + more);
  }
  // The bot's recording with `change` applied to its lines, resealed.
  static fs::path Changed(const std::string& name, const std::function<void(std::vector<std::string>&)>& change) {
    std::vector<std::string> lines = Lines(ReadAll(folder / "bot.hlrun"));
    change(lines);
    const fs::path file = folder / (name + ".hlrun");
    WriteAll(file, Reseal(lines));
    return file;
  }

  static inline fs::path folder;
  static inline Output recorded;
};

TEST_F(RecordReplayTest, ABotRunReplaysWithoutTheBotToTheSameTrace) {
  ASSERT_EQ(recorded.code, 0) << recorded.text;
  const std::string file = ReadAll(folder / "bot.hlrun");
  EXPECT_NE(file.find(" touch 0 began "), std::string::npos) << "the bot's taps are in the file";
  EXPECT_NE(file.find("\n899 end "), std::string::npos);
  const std::string trace = ReadAll(folder / "bot.jsonl");
  EXPECT_NE(trace.find("Ball.OnConnectNode"), std::string::npos) << "the bot hooked nodes";

  // Once as written, once as a mailer on another system might pass it on.
  std::string crlf;
  for (const std::string& line : Lines(file)) crlf += line + "\r\n";
  WriteAll(folder / "bot-crlf.hlrun", crlf);
  for (const char* name : {"again", "crlf"}) {
    const Output out = Replay(folder / (name == std::string("crlf") ? "bot-crlf.hlrun" : "bot.hlrun"), name);
    ASSERT_EQ(out.code, 0) << out.text;
    EXPECT_EQ(ReadAll(folder / (std::string(name) + ".jsonl")), trace) << name;
  }
}

// A run in a window (SDL's dummy video driver: a window without a screen) keeps itself in the
// data folder, with its real frame lengths and clock, and replays without a window.
TEST_F(RecordReplayTest, AWindowRunKeepsItselfAndReplaysWithoutAWindow) {
  const fs::path data = folder / "window-data";
  const Output out = RunHookline("--level 1 --autoplay --seed 5 --frames 120 --trace " +
                                     (folder / "window.jsonl").string() + " --data-dir " + data.string(),
                                 "SDL_VIDEODRIVER=dummy ");
  ASSERT_EQ(out.code, 0) << out.text;
  std::vector<fs::path> kept;
  for (const auto& entry : fs::directory_iterator(data / "runs")) kept.push_back(entry.path());
  ASSERT_EQ(kept.size(), 1u);
  const std::string file = ReadAll(kept[0]);
  EXPECT_NE(file.find("\ndisplay window\n"), std::string::npos);
  EXPECT_NE(file.find("\n119 t "), std::string::npos) << "every frame's length and clock";
  const Output replay = Replay(kept[0], "window-again");
  ASSERT_EQ(replay.code, 0) << replay.text;
  EXPECT_EQ(ReadAll(folder / "window-again.jsonl"), ReadAll(folder / "window.jsonl"));

  // And both kinds of run replay in a window, too.
  for (const auto& [run, trace] : {std::pair{kept[0], "window"}, std::pair{folder / "bot.hlrun", "bot"}}) {
    const std::string name = std::string(trace) + "-in-a-window";
    const Output shown = RunHookline("--replay " + run.string() + " --trace " + (folder / (name + ".jsonl")).string() +
                                         " --data-dir " + (folder / (name + "-data")).string(),
                                     "SDL_VIDEODRIVER=dummy ");
    ASSERT_EQ(shown.code, 0) << shown.text;
    EXPECT_EQ(ReadAll(folder / (name + ".jsonl")), ReadAll(folder / (std::string(trace) + ".jsonl"))) << name;
  }
}

// What the game does in answer to a key, the window's focus or a pad (a lesson closed, the
// pause pressed, a highlighted button clicked) is made again by the replay, not read back.
TEST_F(RecordReplayTest, KeysFocusAndPadPressesReplayAsTheGameAnsweredThem) {
  WriteAll(folder / "keys.txt",
           "20 tap\n40 key escape\n50 key escape\n60 key space\n70 key focus-lost\n80 pad attach\n90 pad south\n"
           "100 pad down\n110 pad south\n130 key escape\n150 tap 50 50\n200 quit\n");
  const Output out = RunHookline("--headless --level 1 --script " + (folder / "keys.txt").string() + " --record " +
                                 (folder / "keys.hlrun").string() + " --trace " + (folder / "keys.jsonl").string() +
                                 " --data-dir " + (folder / "keys-data").string());
  ASSERT_EQ(out.code, 0) << out.text;
  const std::string file = ReadAll(folder / "keys.hlrun");
  for (const char* line : {"\n40 key 27\n", "\n70 focus-lost\n", "\n90 pad south\n", "\n100 pad down\n"}) {
    EXPECT_NE(file.find(line), std::string::npos) << line << file;
  }
  const Output replay = Replay(folder / "keys.hlrun", "keys-again");
  ASSERT_EQ(replay.code, 0) << replay.text;
  EXPECT_EQ(ReadAll(folder / "keys-again.jsonl"), ReadAll(folder / "keys.jsonl"));
}

TEST_F(RecordReplayTest, ARunFromAnotherVersionOrOtherResourcesIsRefusedSayingWhich) {
  const fs::path other = Changed("other-version", [](std::vector<std::string>& lines) {
    lines[1] = "version hookline 0.0 (commit 000000000000)";
  });
  Output out = Replay(other, "v");
  EXPECT_EQ(out.code, 2);
  EXPECT_NE(out.text.find("recorded by hookline 0.0 (commit 000000000000), and this is hookline "), std::string::npos)
      << out.text;

  const fs::path extra = folder / "extra";
  fs::create_directories(extra / "Data");
  WriteAll(extra / "Data" / "notes.txt", "a designer's note\n");
  out = Replay(folder / "bot.hlrun", "r", " --resources " + extra.string());
  EXPECT_EQ(out.code, 2);
  EXPECT_NE(out.text.find("recorded with other resources (they differ in Data)"), std::string::npos) << out.text;
  EXPECT_FALSE(fs::exists(folder / "r.jsonl")) << "nothing ran";
}

TEST_F(RecordReplayTest, ADamagedFileIsRefusedWithItsPlaceAndLeftAsItWas) {
  const std::string good = ReadAll(folder / "bot.hlrun");
  const std::size_t touch = good.find(" touch 0 began ");
  const std::size_t touchLine =
      static_cast<std::size_t>(std::count(good.begin(), good.begin() + static_cast<long>(touch), '\n')) + 1;
  std::string flipped = good;
  flipped[good.find('.', touch) - 1] ^= 1;  // a digit of the first tap's x
  struct Case {
    std::string name;
    std::string text;
    std::string message;
  };
  std::vector<std::string> unknown = Lines(good);
  unknown[touchLine - 1] = "48 jump 3";
  const Case cases[] = {
      {"flipped", flipped, "were changed after the run was written (the digest on this line does not match them)"},
      {"cut", good.substr(0, touch + 10), ".hlrun:" + std::to_string(touchLine) + ": the line is cut off"},
      {"unknown", Reseal(unknown), ".hlrun:" + std::to_string(touchLine) + ": unknown input 'jump'"},
      {"not-a-run", "hello\n", ".hlrun:1: not a recorded run"},
      {"empty", "", "empty.hlrun: the file is empty"},
  };
  for (const Case& c : cases) {
    const fs::path file = folder / (c.name + ".hlrun");
    WriteAll(file, c.text);
    const Output out = Replay(file, c.name);
    EXPECT_EQ(out.code, 2) << c.name << ": " << out.text;
    EXPECT_NE(out.text.find(c.message), std::string::npos) << c.name << ": " << out.text;
    EXPECT_EQ(ReadAll(file), c.text) << c.name;
    EXPECT_FALSE(fs::exists(folder / (c.name + "-data"))) << c.name << ": nothing was saved";
  }
}

TEST_F(RecordReplayTest, AReplayThatStopsMatchingNamesTheFrame) {
  long long removed = -1;
  const fs::path file = Changed("one-tap-less", [&](std::vector<std::string>& lines) {
    // The bot's third tap never happened.
    int taps = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].find(" touch 0 began ") == std::string::npos || ++taps < 3) continue;
      removed = std::stoll(lines[i]);
      lines.erase(lines.begin() + static_cast<long>(i), lines.begin() + static_cast<long>(i) + 2);
      return;
    }
  });
  ASSERT_GE(removed, 0);
  const Output out = Replay(file, "diverged");
  EXPECT_EQ(out.code, 3) << out.text;
  const std::string said = "stops matching the recording at frame ";
  const std::size_t at = out.text.find(said);
  ASSERT_NE(at, std::string::npos) << out.text;
  const long long frame = std::stoll(out.text.substr(at + said.size()));
  // The first check after the missing tap: checks fall on the last frame of each second.
  EXPECT_EQ(frame, (removed / 60) * 60 + 59) << out.text;
}

TEST_F(RecordReplayTest, AReplayTakesItsRunFromTheFileOnly) {
  for (const char* option : {"--seed 3", "--autoplay", "--level 2", "--lang English", "--size 300x600"}) {
    const Output out = Replay(folder / "bot.hlrun", "o", std::string(" ") + option);
    EXPECT_EQ(out.code, 2) << option;
    EXPECT_NE(out.text.find("--replay plays the recorded run as it was: leave out --"), std::string::npos) << out.text;
  }
}

}  // namespace
