#pragma once
// The last few window runs, kept in the data folder's runs/ for a player to attach to a bug
// report: runs/run-2027-01-03_14-05-09.hlrun, replayed with `hookline --replay FILE`.
#include <filesystem>
#include <string>

class RecentRuns {
 public:
  static constexpr int kKept = 5;
  static constexpr const char* kFolder = "runs";
  static constexpr const char* kExtension = ".hlrun";

  // The file for a run starting now; the oldest kept runs are removed so that, with this one,
  // kKept remain. Empty, with the reason, when the folder cannot be made.
  static std::filesystem::path Next(const std::filesystem::path& dataFolder, std::string& problem);
};
