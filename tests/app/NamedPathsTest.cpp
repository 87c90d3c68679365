// What the command line names must be what the option claims; the game used to read /dev/zero
// until the machine ran out of memory, hang on a pipe, run a folder as an empty script and
// write its trace into /dev/full as if all were well.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/cli/NamedPaths.h"
#include "app/cli/ScriptReader.h"
#include "app/cli/TraceWriter.h"
#include "engine/system/TempFolder.h"
#include "tests/app/scenarios/ScenarioRunner.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a fresh folder holding one path of each kind: a small script, a pipe, a folder
// and a file just over the script limit. The tests add names that do not exist and devices from
// /dev.
class NamedPathsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ofstream(folder / "script.txt") << "0 quit\n";
    // Nothing ever opens the other end, so a plain blocking open of this pipe for reading would
    // wait forever. A check has to learn the kind of file without opening it that way.
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    fs::create_directories(folder / "shots");
    // One byte over the limit, without writing a megabyte.
    std::ofstream(folder / "big.txt");
    // The file must already exist to be resized, which is why the line above creates it empty.
    fs::resize_file(folder / "big.txt", NamedPaths::kScriptLimit + 1);
  }
  std::string In(const std::string& name) const { return (folder / name).string(); }
  TempFolder folder;
};

// Puts each path through the bare check and through ScriptReader::ReadFile and expects the same
// text from both, so the reader has to pass the check's message on unchanged. An empty error means
// the path was accepted.
TEST_F(NamedPathsTest, AScriptMustBeARegularFileOfASaneSize) {
  struct Case {
    std::string path;
    std::string error;  // after "<path>: "
  };
  // The last case shows the same figure twice because one byte over the limit still rounds to 1.0
  // MiB.
  const Case cases[] = {
      {In("script.txt"), ""},
      {"/dev/zero", "--script needs a regular file, and this is a character device"},
      {In("pipe"), "--script needs a regular file, and this is a pipe (FIFO)"},
      {In("shots"), "--script needs a regular file, and this is a folder"},
      {In("missing.txt"), "--script names no such file"},
      {In("big.txt"), "--script takes a file of at most 1.0 MiB, and this one is 1.0 MiB"},
  };
  for (const Case& c : cases) {
    const std::string expected = c.error.empty() ? "" : c.path + ": " + c.error;
    EXPECT_EQ(NamedPaths::ReadableFile(c.path, "--script", NamedPaths::kScriptLimit), expected) << c.path;
    EXPECT_EQ(ScriptReader::ReadFile(c.path).error, expected) << c.path;
  }
}

// A target that does not exist yet is fine for a file as long as its folder exists, and for a
// folder too. What is refused is an existing path of the wrong kind, or a file whose parent folder
// is missing.
TEST_F(NamedPathsTest, WrittenFilesAndFoldersMustBeWhatTheyClaim) {
  EXPECT_EQ(NamedPaths::FileTarget(In("new.jsonl"), "--trace"), "");
  EXPECT_EQ(NamedPaths::FileTarget(In("script.txt"), "--trace"), "") << "an old trace is written over";
  EXPECT_EQ(NamedPaths::FileTarget("/dev/full", "--trace"),
            "/dev/full: --trace writes a regular file, and this is a character device");
  EXPECT_EQ(NamedPaths::FileTarget(In("shots"), "--trace"),
            In("shots") + ": --trace writes a regular file, and this is a folder");
  EXPECT_EQ(NamedPaths::FileTarget(In("no/such/t.jsonl"), "--trace"),
            In("no/such/t.jsonl") + ": --trace needs an existing folder for its file");
  EXPECT_EQ(NamedPaths::FolderTarget(In("shots"), "--screenshots"), "");
  EXPECT_EQ(NamedPaths::FolderTarget(In("new-shots"), "--screenshots"), "");
  EXPECT_EQ(NamedPaths::FolderTarget(In("script.txt"), "--data-dir"),
            In("script.txt") + ": --data-dir needs a folder, and this is a regular file");
  EXPECT_EQ(NamedPaths::FolderTarget(In("pipe"), "--screenshots"),
            In("pipe") + ": --screenshots needs a folder, and this is a pipe (FIFO)");
}

// Opens the writer directly, without the FileTarget check that would refuse this device. /dev/full
// opens normally and fails writes with "No space left on device", so Open succeeds and the failure
// is expected from Finish.
TEST(TraceWriterTest, ATraceThatDidNotReachTheDiskSaysSo) {
  TraceWriter trace;
  std::string error;
  ASSERT_TRUE(trace.Open("/dev/full", error)) << error;
  trace.Write(0, 0.0, "Game.Win", nullptr);
  EXPECT_FALSE(trace.Finish(error));
  EXPECT_EQ(error, "/dev/full: the trace could not be written: No space left on device");
}

// Runs the game itself with each bad path and expects exit code 2.
TEST_F(NamedPathsTest, TheGameRefusesThemAtItsStartWithOneLine) {
  const hookline::scenarios::ScenarioRunner runner("NamedPaths");
  const std::pair<std::string, std::string> cases[] = {
      {"--script /dev/zero", "hookline: /dev/zero: --script needs a regular file, and this is a character device\n"},
      {"--script " + In("shots"),
       "hookline: " + In("shots") + ": --script needs a regular file, and this is a folder\n"},
      {"--trace /dev/full", "hookline: /dev/full: --trace writes a regular file, and this is a character device\n"},
      {"--screenshots " + In("script.txt") + " --every 1",
       "hookline: " + In("script.txt") + ": --screenshots needs a folder, and this is a regular file\n"},
  };
  for (const auto& [options, line] : cases) {
    const auto run = runner.Command("--headless --frames 5 " + options);
    EXPECT_EQ(run.code, 2) << options << "\n" << run.output;
    // The whole output is compared, so one extra log line before or after the refusal fails the
    // test.
    EXPECT_EQ(run.output, line) << options;
  }
  // A missing data folder shows that the refusal came before the game had stored anything.
  EXPECT_FALSE(fs::exists(runner.DataFolder())) << "nothing ran";
}

}  // namespace
