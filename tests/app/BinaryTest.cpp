/*
 * Runs the built hookline program through a shell and checks its exit code, its captured text and
 * the files it leaves behind. The fixture gives a test its own folder under the system's temporary
 * folder; runs that need storage get Data() appended so that it lands there. Scripts, tables and
 * map parts are written to disk first, then the program runs, then traces, screenshots and CSV
 * files are read back. Exit code 2 stands for a refused command line or start, 1 for content
 * problems found by `validate`, 0 for success.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/support/ShellRun.h"

namespace {

namespace fs = std::filesystem;

using Output = apptest::ShellRun;

// The arguments after the binary; or, with binaryFirst false, the whole command line.
Output RunHookline(const std::string& arguments, bool binaryFirst = true) {
  // The arguments reach the shell as they are, so a caller must quote a word that holds spaces or
  // shell characters. An environment assignment has to stand before the program's name, which is
  // why a caller can leave the name out here and place it itself.
  return apptest::RunShell((binaryFirst ? std::string(HOOKLINE_BINARY) + " " : std::string()) + arguments);
}

// Test folder named by process id and test name, such as hookline-bin-4242-HelpListsTheOptions, so
// tests running side by side in separate processes do not share files.
class BinaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("hookline-bin-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids are reused, so a folder left by an interrupted earlier run could carry the same
    // name; its old files would upset checks that a file does not exist.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  // Starts with a space so it can be appended straight to a command. The data folder itself is not
  // created here: the program has to make it.
  std::string Data() const { return " --data-dir " + (dir / "data").string(); }
  fs::path dir;
};

TEST_F(BinaryTest, BadCommandLinesExitWithTwoAndOneLine) {
  // In turn: an unknown option, a count that is not a number, a date with month 13, and a folder
  // that does not exist.
  for (const char* args : {"--bogus", "--frames x", "--headless --start-time 2026-13-40", "--resources /no/such/dir"}) {
    const Output out = RunHookline(std::string(args) + Data());
    EXPECT_EQ(out.code, 2) << args;
    EXPECT_EQ(std::count(out.text.begin(), out.text.end(), '\n'), 1) << out.text;
    // rfind with position 0 tests only the start of the text, so 0 means the text begins with the
    // prefix.
    EXPECT_EQ(out.text.rfind("hookline: ", 0), 0u) << out.text;
  }
}

TEST_F(BinaryTest, HelpListsTheOptions) {
  const Output out = RunHookline("--help");
  EXPECT_EQ(out.code, 0);
  for (const char* option : {"--headless", "--script", "--trace", "--until", "--start-time", "store dump"}) {
    EXPECT_NE(out.text.find(option), std::string::npos) << option;
  }
}

TEST_F(BinaryTest, VersionNamesTheVersionAndACommit) {
  const Output out = RunHookline("--version");
  EXPECT_EQ(out.code, 0);
  EXPECT_EQ(out.text.rfind("hookline 0.", 0), 0u) << out.text;
  const std::size_t commit = out.text.find("(commit ");
  ASSERT_NE(commit, std::string::npos) << out.text;
  // Built from a git checkout (the source tree's .git), the commit is known.
  if (fs::exists(fs::path(HOOKLINE_RESOURCE_DIR).parent_path() / ".git")) {
    // "(commit " is 8 characters long, so commit + 8 is where the hash starts; 7 characters are
    // compared because "unknown" has seven letters.
    EXPECT_NE(out.text.substr(commit + 8, 7), "unknown") << out.text;
  }
}

// A missing resources folder stops the game before any table is read, naming where it looked.
TEST_F(BinaryTest, AMissingResourcesFolderIsNamedBeforeAnythingIsRead) {
  const fs::path missing = dir / "gone";
  for (const char* command : {"validate", "--headless --frames 2"}) {
    // The variable is set in front of the program's name for this one command, so the test
    // process's own environment stays unchanged.
    const Output out = RunHookline(
        "HOOKLINE_RESOURCES=" + missing.string() + " " + std::string(HOOKLINE_BINARY) + " " + command + Data(), false);
    EXPECT_EQ(out.code, 2) << command;
    EXPECT_EQ(out.text,
              "hookline: the resources folder " + missing.string() + " named by HOOKLINE_RESOURCES does not exist\n")
        << command;
  }
}

TEST_F(BinaryTest, HeadlessDemoStopsAtItsFrameCountAndWritesScreenshots) {
  const fs::path shots = dir / "shots";
  // 31 frames are numbered 0 to 30, so a picture every 10 frames gives 0, 10, 20 and 30. One frame
  // fewer would lose the last picture.
  const Output out =
      RunHookline("--headless --demo --frames 31 --screenshots " + shots.string() + " --every 10" + Data());
  ASSERT_EQ(out.code, 0) << out.text;
  for (const char* name : {"frame-000000.png", "frame-000010.png", "frame-000020.png", "frame-000030.png"}) {
    EXPECT_TRUE(fs::exists(shots / name)) << name;
  }
  EXPECT_FALSE(fs::exists(shots / "frame-000040.png"));
  EXPECT_TRUE(fs::exists(dir / "data" / "hookline.log"));
}

TEST_F(BinaryTest, ScriptQuitEndsTheRunAndBadScriptsAreRefused) {
  const fs::path script = dir / "s.txt";
  // The temporary stream closes at the end of this statement, so the whole script is on disk
  // before the program opens it.
  std::ofstream(script) << "# stop early\n5 tap\n12 quit\n";
  const fs::path shots = dir / "shots";
  Output out = RunHookline("--headless --demo --frames 100 --script " + script.string() + " --screenshots " +
                           shots.string() + " --every 1" + Data());
  ASSERT_EQ(out.code, 0) << out.text;
  // The quit frame is still completed and pictured, and frame 13 is not begun. With a limit of 100
  // frames, only the script can have ended the run this early.
  EXPECT_TRUE(fs::exists(shots / "frame-000012.png"));
  EXPECT_FALSE(fs::exists(shots / "frame-000013.png"));

  // Opening the file again replaces the first script. The unknown command is on the second line,
  // which is the 2 in the expected "s.txt:2:".
  std::ofstream(script) << "5 tap\n6 jump\n";
  out = RunHookline("--headless --demo --script " + script.string() + Data());
  EXPECT_EQ(out.code, 2);
  EXPECT_NE(out.text.find("s.txt:2: unknown command 'jump'"), std::string::npos) << out.text;
}

TEST_F(BinaryTest, TraceUntilAndEventAnchoredScriptLines) {
  const fs::path trace = dir / "trace.jsonl";
  // The 2000 frames are a ceiling that keeps the run finite if the event does not come.
  Output out = RunHookline("--headless --demo --frames 2000 --until Demo.Hook --trace " + trace.string() + Data());
  ASSERT_EQ(out.code, 0) << out.text;
  std::ifstream in(trace);
  std::string line;
  std::vector<nlohmann::json> lines;
  while (std::getline(in, line)) lines.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(lines.size(), 1u);  // the run stopped at the end of the frame of the first hook
  EXPECT_EQ(lines[0]["event"], "Demo.Hook");
  EXPECT_EQ(lines[0]["payload"], 0);
  EXPECT_EQ(lines[0]["frame"], 0);  // the scene loads before the first frame and starts in it
  EXPECT_TRUE(lines[0]["time"].is_number());

  // Quit two frames after the second hook: the trace shows both hooks and nothing after.
  const fs::path script = dir / "s.txt";
  // Anchored lines use up events in order: the first line takes the first hook, the second waits
  // for the next hook and quits two frames later. Were both tied to the first hook, the run could
  // end before payload 1 appears.
  std::ofstream(script) << "@Demo.Hook tap\n@Demo.Hook +2 quit\n";
  out = RunHookline("--headless --demo --frames 2000 --script " + script.string() + " --trace " + trace.string() +
                    Data());
  ASSERT_EQ(out.code, 0) << out.text;
  std::ifstream again(trace);
  lines.clear();
  while (std::getline(again, line)) lines.push_back(nlohmann::json::parse(line));
  // Both runs trace to the same path, so two lines instead of three also show that the second run
  // replaced the first run's record.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1]["payload"], 1);
}

// Every frame of the run gets a line, drawn frames cost more than undrawn ones, and a record
// that cannot be written stops the run before it starts.
TEST_F(BinaryTest, FrameTimesRecordEveryFrameAndABadPathIsRefused) {
  // Reads a frame-times file into pairs of frame number and milliseconds: "7,0.25" becomes 7 and
  // 0.25. The header is checked with EXPECT because ASSERT cannot be used in a function that
  // returns a value.
  const auto read = [](const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "frame,work_ms");
    std::vector<std::pair<long long, double>> rows;
    while (std::getline(in, line)) {
      const auto comma = line.find(',');
      rows.emplace_back(std::stoll(line.substr(0, comma)), std::stod(line.substr(comma + 1)));
    }
    return rows;
  };
  // Takes the rows by value, so sorting by time leaves the caller's frame order intact. For 40
  // rows it returns index 20, the upper of the two middle values. A few slow frames barely move a
  // median, which makes it steadier than a mean for comparing two runs.
  const auto median = [](std::vector<std::pair<long long, double>> rows) {
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    return rows[rows.size() / 2].second;
  };
  const fs::path plain = dir / "plain.csv";
  const fs::path drawn = dir / "drawn.csv";
  ASSERT_EQ(RunHookline("--headless --demo --frames 40 --frame-times " + plain.string() + Data()).code, 0);
  ASSERT_EQ(
      RunHookline("--headless --demo --frames 40 --draw-every-frame --frame-times " + drawn.string() + Data()).code, 0);
  const auto rows = read(plain);
  ASSERT_EQ(rows.size(), 40u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].first, static_cast<long long>(i));
    EXPECT_GE(rows[i].second, 0.0);
  }
  EXPECT_GT(median(read(drawn)), median(rows)) << "drawing every frame shows in the work time";

  // The folder "none" is not created, so the record cannot be opened for writing.
  const Output out =
      RunHookline("--headless --demo --frames 5 --frame-times " + (dir / "none" / "t.csv").string() + Data());
  EXPECT_EQ(out.code, 2);
  EXPECT_NE(out.text.find("cannot write the frame times"), std::string::npos) << out.text;
}

TEST_F(BinaryTest, PlaygroundBallHooksItsFirstNodeByItself) {
  const fs::path trace = dir / "trace.jsonl";
  const Output out =
      RunHookline("--headless --playground --frames 600 --until Ball.OnConnectNode --trace " + trace.string() + Data());
  ASSERT_EQ(out.code, 0) << out.text;
  std::ifstream in(trace);
  std::string line, last;
  while (std::getline(in, line)) last = line;
  // Other events may be traced earlier, so only the last line is examined. An empty trace makes
  // parse throw, which fails the test.
  const auto json = nlohmann::json::parse(last);
  EXPECT_EQ(json["event"], "Ball.OnConnectNode");
  EXPECT_LT(json["frame"].get<int>(), 60);  // within the first second, untouched
}

TEST_F(BinaryTest, TheBotClimbsLevelOneToItsDestination) {
  const fs::path trace = dir / "trace.jsonl";
  // The fixed seed is meant to make the climb repeatable, and 5400 frames are 90 seconds at 60
  // frames a second.
  const Output out =
      RunHookline("--headless --level 1 --autoplay --seed 1 --frames 5400 --until Map.ArriveDes --trace " +
                  trace.string() + Data());
  ASSERT_EQ(out.code, 0) << out.text;
  std::ifstream in(trace);
  std::string line;
  bool mapBuilt = false;
  // -1 means not seen yet: it keeps the first arrival when the event comes again, and fails the
  // check below if the bot runs out of frames.
  long long arrived = -1, lastFrame = -1;
  while (std::getline(in, line)) {
    const auto json = nlohmann::json::parse(line);
    if (json["event"] == "Map.MapInitFinish") mapBuilt = true;
    if (json["event"] == "Map.ArriveDes" && arrived < 0) arrived = json["frame"];
    lastFrame = json["frame"];
  }
  EXPECT_TRUE(mapBuilt);
  EXPECT_GT(arrived, 0) << "the bot never reached the destination";
  EXPECT_EQ(arrived, lastFrame);  // --until stops at the end of that frame
}

TEST_F(BinaryTest, StoreSetAndDumpRoundTrip) {
  // The commands are separate processes, so a value can reach the dump only through the store on
  // disk.
  ASSERT_EQ(RunHookline("store set GameDataManager.Coins 300" + Data()).code, 0);
  ASSERT_EQ(RunHookline("store set GameDataManager.CurrentBallSkin 7a" + Data()).code, 0);
  // The double quotes make the shell pass the key as one argument. Its quote and semicolon must be
  // stored as plain text and come back as the same key.
  ASSERT_EQ(RunHookline("store set \"it's; DROP TABLE kv\" x" + Data()).code, 0);
  const Output out = RunHookline("store dump" + Data());
  ASSERT_EQ(out.code, 0) << out.text;
  // Skips whatever is printed ahead of the JSON object. 300 then comes back as a number, while 7a
  // stays text.
  const auto json = nlohmann::json::parse(out.text.substr(out.text.find('{')));
  EXPECT_EQ(json["GameDataManager.Coins"], 300);
  EXPECT_EQ(json["GameDataManager.CurrentBallSkin"], "7a");
  EXPECT_EQ(json["it's; DROP TABLE kv"], "x");
}

TEST_F(BinaryTest, ValidateNamesABrokenMapPartAndItsObject) {
  const fs::path parts = dir / "res" / "MapParts";
  fs::create_directories(parts);
  std::ifstream shipped(std::string(HOOKLINE_RESOURCE_DIR) + "/MapParts/1.json");
  nlohmann::json part = nlohmann::json::parse(shipped);
  ASSERT_FALSE(part["layers"][0]["objects"].empty());
  // Only the first object of a shipped part is altered, so the rest of the file remains valid and
  // the complaint can be tied to that object's id.
  auto& object = part["layers"][0]["objects"][0];
  object["type"] = "Trampoline";
  object["class"] = "Trampoline";
  std::ofstream(parts / "1.json") << part.dump();
  const Output out = RunHookline("validate --resources " + (dir / "res").string() + Data());
  EXPECT_EQ(out.code, 1) << out.text;
  EXPECT_NE(out.text.find("1.json: object " + std::to_string(object["id"].get<int>())), std::string::npos) << out.text;
  EXPECT_NE(out.text.find("Trampoline"), std::string::npos) << out.text;
}

TEST_F(BinaryTest, ValidatePassesOnTheShippedTables) {
  const Output out = RunHookline("validate" + Data());
  EXPECT_EQ(out.code, 0) << out.text;
}

TEST_F(BinaryTest, BrokenTablesStopTheGameWithTheirProblems) {
  const fs::path tables = dir / "res" / "Data" / "CSV";
  fs::create_directories(tables);
  std::ofstream(tables / "BrivolCSV - BallSkinConfig.csv", std::ios::binary)
      << "id,file_name,trail_color,joint_anchor,price,scale,ball_effect_offset_y\r\n"
      << "1,Beach,FF4D4D,0|0,zero,1.0,0.0\r\n";
  const std::string resources = " --resources " + (dir / "res").string();
  Output out = RunHookline("--headless --frames 5" + resources + Data());
  EXPECT_EQ(out.code, 2) << out.text;
  EXPECT_NE(out.text.find("BrivolCSV - BallSkinConfig.csv:2:"), std::string::npos) << out.text;
  EXPECT_NE(out.text.find("hookline validate"), std::string::npos) << out.text;
  // The same tables give 2 when they stop a game and 1 when `validate` reports them.
  out = RunHookline("validate" + resources + Data());
  EXPECT_EQ(out.code, 1) << out.text;
}

// Every table missing reads like a wrong folder: the message says which folder was searched.
TEST_F(BinaryTest, MissingResourcesNameTheFolderSearched) {
  const fs::path empty = dir / "no-resources";
  fs::create_directories(empty);
  ::setenv("HOOKLINE_RESOURCES", empty.c_str(), 1);
  // The child process inherits the variable set above; it is removed straight afterwards so that
  // later tests in this process do not see it. Here the folder exists but is empty, unlike a path
  // that does not exist.
  const Output out = RunHookline("--headless --frames 5" + Data());
  ::unsetenv("HOOKLINE_RESOURCES");
  EXPECT_EQ(out.code, 2) << out.text;
  EXPECT_NE(out.text.find("looked for in " + empty.string()), std::string::npos) << out.text;
}

}  // namespace
