#pragma once
// `--watch`: a designer edits a level's files while it runs. A few times a second the map
// parts, the level tables and the pictures of every resources folder are looked at; once a
// change has settled, the whole content is checked as at the start and the level starts
// again on the new files. Content with problems is not taken: each problem is logged, the
// first shows as a toast, and the level that was running goes on.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/resources/FileWatcher.h"
#include "engine/scene/FrameHooks.h"

class LevelReloader {
 public:
  struct Level {
    // What is wrong with the level chosen on the command line in the tables read now; empty
    // when it is there.
    std::function<std::string()> problem;
    // Hands the level, from the tables read now, to the game scene.
    std::function<void()> choose;
  };

  explicit LevelReloader(Level level);
  ~LevelReloader();
  LevelReloader(const LevelReloader&) = delete;
  LevelReloader& operator=(const LevelReloader&) = delete;

  // Looks at the files at the end of every frame from now on.
  void Attach();
  // One frame's turn: reloads when the files have changed and settled (`now` in seconds).
  void Poll(double now);
  // Checks the content and restarts the level on it; false when it has problems (reported).
  bool Reload();
  std::size_t WatchedCount() const { return watcher_.Count(); }

  // The files that make a level, in every resources folder (missing ones too, so that a
  // part put into a designer's folder in front of the built-in one is noticed).
  static std::vector<std::filesystem::path> LevelFiles();

 private:
  static void Report(const std::vector<std::string>& problems);

  Level level_;
  engine::FileWatcher watcher_;
  engine::FrameHooks::Id hook_ = 0;
};
