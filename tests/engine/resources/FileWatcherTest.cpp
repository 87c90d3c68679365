// The file watcher: a change to a watched file (its time or its size), one that disappears
// and one that appears are each reported once, after one look that finds them still, within
// half a second; a look allocates nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/resources/FileWatcher.h"
#include "support/CountingNew.h"

namespace {

namespace fs = std::filesystem;

class FileWatcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("hookline-watch-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const char* name : {"a.json", "b.csv"}) Write(dir / name, "first");
    watcher.Watch({dir / "a.json", dir / "b.csv", dir / "new.png"});
  }
  void TearDown() override { fs::remove_all(dir); }
  static void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
  // Polls at every frame of 60 Hz for `seconds` from `now` on; the times Poll said true.
  std::vector<double> PollFor(double seconds) {
    std::vector<double> reports;
    for (const double end = now + seconds; now < end; now += 1.0 / 60.0) {
      if (watcher.Poll(now)) reports.push_back(now);
    }
    return reports;
  }

  fs::path dir;
  engine::FileWatcher watcher;
  double now = 0.0;
};

TEST_F(FileWatcherTest, EachChangeIsReportedOnceWithinHalfASecond) {
  EXPECT_TRUE(PollFor(1.0).empty()) << "nothing changed";
  const std::vector<std::pair<const char*, std::function<void()>>> changes{
      {"a longer text", [&] { Write(dir / "a.json", "second text"); }},
      {"the same size, a later time",
       [&] { fs::last_write_time(dir / "a.json", fs::last_write_time(dir / "a.json") + std::chrono::seconds(5)); }},
      {"a file removed", [&] { fs::remove(dir / "b.csv"); }},
      {"a missing file appears", [&] { Write(dir / "new.png", "png"); }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    const double changedAt = now;
    change();
    const std::vector<double> reports = PollFor(1.0);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_LE(reports[0] - changedAt, 0.5);
  }
  EXPECT_EQ(watcher.LastChanged(), dir / "new.png");
}

TEST_F(FileWatcherTest, AFileStillBeingWrittenIsReportedWhenItStops) {
  PollFor(0.5);
  // A save that goes on for a second: a report only once it has stopped.
  for (int i = 0; i < 10; ++i) {
    Write(dir / "a.json", std::string(static_cast<std::size_t>(i + 10), 'x'));
    EXPECT_TRUE(PollFor(0.1).empty()) << "still being written at step " << i;
  }
  EXPECT_EQ(PollFor(1.0).size(), 1u);
}

TEST_F(FileWatcherTest, WatchingAllocatesNothing) {
  PollFor(0.5);
  Write(dir / "a.json", "changed while the game runs");
  int reports = 0;
  long allocations = 0;
  {
    counting_new::Scope scope;
    for (int frame = 0; frame < 120; ++frame, now += 1.0 / 60.0) reports += watcher.Poll(now) ? 1 : 0;
    allocations = scope.Allocations();
  }
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(allocations, 0);
}

}  // namespace
