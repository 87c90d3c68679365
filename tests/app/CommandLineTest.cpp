/*
 * Calls the command-line parser directly, without starting the program, and checks what it
 * returns: filled-in options when ok() holds, or one error line. Good input is compared field by
 * field and bad input by its exact message, so a change of wording in the parser has to be made
 * here too. The last test covers the subcommands and the options that replace a normal run.
 */
#include <gtest/gtest.h>

#include "app/cli/CommandLine.h"

namespace {

// Takes the words after the program's name, already split as a shell would do it. The by-value
// vector lets tests pass a plain brace list.
CommandLine::Result Parse(std::vector<std::string> args) { return CommandLine::Parse(args); }

TEST(CommandLineTest, GoodOptionsAreRead) {
  auto r = Parse({"--headless",
                  "--frames",
                  "120",
                  "--until",
                  "Game.Win",
                  "--data-dir",
                  "/tmp/d",
                  "--resources",
                  "a",
                  "--resources",
                  "b",
                  "--script",
                  "s.txt",
                  "--start-time",
                  "2026-12-23T09:30:00",
                  "--trace",
                  "t.jsonl",
                  "--screenshots",
                  "shots",
                  "--every",
                  "30",
                  "--seed",
                  "42",
                  "--lang",
                  "Chinese"});
  // Stops here on a failed parse and prints the parser's message, since the fields below mean
  // nothing then.
  ASSERT_TRUE(r.ok()) << r.error;
  const CommandLine& o = r.options;
  EXPECT_EQ(o.command, CommandLine::Command::Play);
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 120);
  EXPECT_EQ(o.untilEvent, "Game.Win");
  EXPECT_EQ(o.dataDir, std::filesystem::path("/tmp/d"));
  // Repeated folders are all kept, in the order given.
  EXPECT_EQ(o.resourceDirs, (std::vector<std::filesystem::path>{"a", "b"}));
  EXPECT_EQ(o.screenshotEvery, 30);
  EXPECT_EQ(o.seed, 42u);
  EXPECT_EQ(o.language, "Chinese");
}

// Rows that test the form of a value add the other options it depends on, so that the intended
// rule is the one reported: "--size 1080" comes with --headless, because --size without it has an
// error of its own.
TEST(CommandLineTest, BadOptionsGiveOneClearLine) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  // A following word that starts with two dashes counts as a missing value, yet "-1" is taken as a
  // value and fails the range check instead. Numbers must use up the whole word, so "12x" is
  // refused rather than read as 12. The seed's upper bound, 4294967295, is the largest unsigned
  // 32-bit number. Giving an option twice is an error even when both values agree, as with
  // "--trace a --trace a".
  const Case cases[] = {
      {{"--fly"}, "unknown option '--fly' (hookline --help lists the options)"},
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "--headless"}, "--frames needs a value"},
      {{"--frames", "ten"}, "--frames needs a whole number above 0, not 'ten'"},
      {{"--frames", "0"}, "--frames needs a whole number above 0, not '0'"},
      {{"--frames", "12x"}, "--frames needs a whole number above 0, not '12x'"},
      {{"--seed", "-1"}, "--seed needs a whole number from 0 to 4294967295, not '-1'"},
      {{"--lang", "German"}, "--lang takes English, Chinese or Portuguese, not 'German'"},
      {{"--headless", "--size", "1080"},
       "--size takes WIDTHxHEIGHT in pixels, each from 200 to 4096, like 1080x1920, not '1080'"},
      {{"--headless", "--size", "100x1920"},
       "--size takes WIDTHxHEIGHT in pixels, each from 200 to 4096, like 1080x1920, not '100x1920'"},
      {{"--size", "1080x1920"}, "--size sets the screen without a window: add --headless"},
      {{"--screenshots", "dir"}, "--screenshots needs --every N"},
      {{"--every", "5"}, "--every needs --screenshots DIR"},
      {{"--demo"}, "--demo runs without a window: add --headless"},
      {{"--draw-every-frame"}, "--draw-every-frame is for runs without a window: add --headless"},
      {{"--headless", "--frame-times"}, "--frame-times needs a value"},
      {{"--headless", "--demo", "--playground"},
       "--demo, --playground, --level and --challenge each choose the first scene: give one"},
      {{"--level", "2", "--challenge", "1"},
       "--demo, --playground, --level and --challenge each choose the first scene: give one"},
      {{"--headless", "--watch"}, "--watch restarts a level: add --level N or --challenge N"},
      {{"--level", "0"}, "--level needs a level number from 1, not '0'"},
      {{"--challenge", "x"}, "--challenge needs a level number from 1, not 'x'"},
      {{"store"}, "hookline store: say 'dump' or 'set KEY VALUE'"},
      {{"store", "drop"}, "hookline store: unknown action 'drop' (use dump or set)"},
      {{"store", "set", "GameDataManager.Coins"}, "hookline store set: needs KEY VALUE"},
      {{"store", "set", "", "5"}, "hookline store set: the key is empty; name the key to set"},
      // Which of the two was meant cannot be known.
      {{"--level", "1", "--level", "2"}, "--level is given twice; give it once"},
      {{"--headless", "--frames", "5", "--headless"}, "--headless is given twice; give it once"},
      {{"--trace", "a", "--trace", "a"}, "--trace is given twice; give it once"},
  };
  for (const Case& c : cases) {
    auto r = Parse(c.args);
    // The first word labels a failing row, so a row needs at least one argument.
    EXPECT_EQ(r.error, c.error) << c.args.front();
  }
}

TEST(CommandLineTest, Subcommands) {
  auto dump = Parse({"store", "dump", "--data-dir", "x"});
  ASSERT_TRUE(dump.ok());
  EXPECT_EQ(dump.options.command, CommandLine::Command::StoreDump);
  // Key and value are taken by position and kept as text; "300" is not turned into a number at
  // this stage.
  auto set = Parse({"store", "set", "GameDataManager.Coins", "300"});
  ASSERT_TRUE(set.ok());
  EXPECT_EQ(set.options.storeKey, "GameDataManager.Coins");
  EXPECT_EQ(set.options.storeValue, "300");
  auto validate = Parse({"validate", "--resources", "mine"});
  ASSERT_TRUE(validate.ok());
  EXPECT_EQ(validate.options.command, CommandLine::Command::Validate);
  EXPECT_EQ(Parse({"--help"}).options.command, CommandLine::Command::Help);
  // The exception to the rule that an option may be given once.
  EXPECT_TRUE(Parse({"--resources", "a", "--resources", "b"}).ok()) << "resource folders stack";
  EXPECT_EQ(Parse({"--version"}).options.command, CommandLine::Command::Version);
}

}  // namespace
