#pragma once
// The game run without a window up to one screenshot, as the picture tests take it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace apptest {

// The file the game writes for frame `frame` into its --screenshots folder.
inline std::filesystem::path ShotFile(const std::filesystem::path& shots, long long frame) {
  char name[32];
  std::snprintf(name, sizeof name, "frame-%06lld.png", frame);
  return shots / name;
}

// Runs the game headless with `options` until frame `frame` is shot, its store in
// folder/data, its shots in folder/shots and its output in folder/log.txt; returns the
// shot's path. A run that does not end well fails the test.
inline std::filesystem::path ShootHeadless(const std::string& options, const std::filesystem::path& folder,
                                           int frame = 120) {
  std::filesystem::create_directories(folder);
  const std::string command = std::string(HOOKLINE_BINARY) + " --headless " + options + " --frames " +
                              std::to_string(frame + 1) + " --screenshots " + (folder / "shots").string() +
                              " --every " + std::to_string(frame) + " --data-dir " + (folder / "data").string() +
                              " > " + (folder / "log.txt").string() + " 2>&1";
  const int status = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
  return ShotFile(folder / "shots", frame);
}

}  // namespace apptest
