/*
 * Follows log lines to the three places they can go: the console, a file and a capture kept in
 * memory. The fixture silences the console and turns the capture on, so most tests log something
 * and then read it back with TakeCaptured or from the file. Level, sinks and clock are shared by
 * the whole program and are put back after each test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/system/Clock.h"
#include "engine/system/Log.h"

namespace {

using engine::log::Level;

class LogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::log::SetConsole(false);
    engine::log::SetCapture(true);
    engine::log::SetLevel(Level::Debug);
  }
  void TearDown() override {
    // An empty path ends logging to the file, so later tests do not write into a folder that
    // belonged to this one.
    engine::log::SetFile({});
    engine::log::SetCapture(false);
    engine::log::SetLevel(Level::Debug);
    engine::log::SetConsole(true);
    engine::Clock::SetVirtual(false);
  }
  static std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

TEST_F(LogTest, CaptureKeepsLevelAndTextInOrderAndEmptiesOnTake) {
  engine::log::Info("first");
  engine::log::Error("second");
  const auto lines = engine::log::TakeCaptured();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].level, Level::Info);
  EXPECT_EQ(lines[0].text, "first");
  EXPECT_EQ(lines[1].level, Level::Error);
  EXPECT_EQ(lines[1].text, "second");
  EXPECT_TRUE(engine::log::TakeCaptured().empty());
}

TEST_F(LogTest, LinesBelowTheLevelAreDroppedEverywhere) {
  TempFolder folder;
  ASSERT_TRUE(engine::log::SetFile(folder / "game.log"));
  engine::log::SetLevel(Level::Warn);
  engine::log::Debug("debug");
  engine::log::Info("info");
  engine::log::Warn("warn");
  engine::log::Error("error");
  const auto lines = engine::log::TakeCaptured();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text, "warn");
  EXPECT_EQ(lines[1].text, "error");
  // The log still has the file open here, so each line must have been written out by the time the
  // logging call returns.
  const std::string file = ReadAll(folder / "game.log");
  EXPECT_EQ(file.find("info"), std::string::npos);
  EXPECT_NE(file.find("warn"), std::string::npos);
}

TEST_F(LogTest, FileLinesCarryTheClockStampAndLevel) {
  TempFolder folder;
  // The stamp comes from the engine's clock, so a fixed virtual start lets the whole line be
  // compared.
  engine::Clock::SetVirtual(true);
  ASSERT_TRUE(engine::Clock::SetVirtualStart("2026-12-23T09:30:00"));
  ASSERT_TRUE(engine::log::SetFile(folder / "game.log"));
  engine::log::Warn("rope snapped");
  EXPECT_EQ(ReadAll(folder / "game.log"), "2026-12-23 09:30:00.000 [WARN] rope snapped\n");
}

TEST_F(LogTest, FileIsAppendedToAndStopsWithAnEmptyPath) {
  TempFolder folder;
  const auto file = folder / "game.log";
  { std::ofstream(file) << "earlier run\n"; }
  ASSERT_TRUE(engine::log::SetFile(file));
  engine::log::Info("kept");
  engine::log::SetFile({});
  engine::log::Info("not in the file");
  const std::string text = ReadAll(file);
  // Searching backwards from position 0 can match only at the very start, so this proves that the
  // old text was kept and not overwritten.
  EXPECT_EQ(text.rfind("earlier run\n", 0), 0u);
  EXPECT_NE(text.find("kept"), std::string::npos);
  EXPECT_EQ(text.find("not in the file"), std::string::npos);
}

TEST_F(LogTest, UnopenableFileIsReportedAndLoggingGoesOn) {
  TempFolder folder;
  EXPECT_FALSE(engine::log::SetFile(folder.Path()));  // a folder cannot be a log file
  const auto lines = engine::log::TakeCaptured();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].level, Level::Error);
  EXPECT_NE(lines[0].text.find(folder.Path().string()), std::string::npos);
  engine::log::Info("still here");
  // The error was already taken above, so only the new line is left.
  EXPECT_EQ(engine::log::TakeCaptured().size(), 1u);
}

// /dev/full takes the open and refuses every write, as a full disk does.
TEST_F(LogTest, AFileThatStopsTakingLinesIsSaidOnceOnTheConsole) {
  ASSERT_TRUE(engine::log::SetFile("/dev/full"));
  ::testing::internal::CaptureStderr();
  engine::log::Info("one");
  engine::log::Info("two");
  engine::log::Warn("three");
  const std::string console = ::testing::internal::GetCapturedStderr();
  // SetUp turned the console off, yet this report must still reach stderr, or the loss of the file
  // could go unnoticed.
  EXPECT_NE(console.find(
                "[ERROR] Log file /dev/full cannot be written (No space left on device); logging to the console only"),
            std::string::npos)
      << console;
  // The first and the last match are at the same place only if the text occurs once.
  EXPECT_EQ(console.find("cannot be written"), console.rfind("cannot be written")) << "said once\n" << console;
  std::vector<std::string> texts;
  for (const auto& line : engine::log::TakeCaptured()) texts.push_back(line.text);
  // Three logged lines and the one report about the file.
  EXPECT_EQ(texts.size(), 4u) << "every line still reaches the other sinks";
}

TEST_F(LogTest, SwitchingCaptureOffForgetsWhatWasCaptured) {
  engine::log::Info("old");
  // Lines captured before the switch must not turn up in the next capture.
  engine::log::SetCapture(false);
  engine::log::SetCapture(true);
  EXPECT_TRUE(engine::log::TakeCaptured().empty());
}

}  // namespace
