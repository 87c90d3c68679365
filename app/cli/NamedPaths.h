#pragma once
// The files and folders the command line names must be what the option claims before the run
// touches them: a script a regular file of a sane size (not /dev/zero, a pipe or a folder), a
// trace a regular file or a new one, the data and screenshot folders folders. Each check gives
// one line naming the path, the option and what it found, or nothing when all is well.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/cli/CommandLine.h"

class NamedPaths {
 public:
  // Far more lines than any test or tester writes; small enough to read at once.
  static constexpr std::uintmax_t kScriptLimit = std::uintmax_t{1024} * 1024;
  static constexpr std::uintmax_t kReplayLimit = std::uintmax_t{512} * 1024 * 1024;  // hours of a window's play

  // An existing regular file of at most `limit` bytes.
  static std::string ReadableFile(const std::filesystem::path& path, std::string_view option, std::uintmax_t limit);
  // A regular file, or nothing yet in a folder that exists.
  static std::string FileTarget(const std::filesystem::path& path, std::string_view option);
  // A folder, or nothing yet.
  static std::string FolderTarget(const std::filesystem::path& path, std::string_view option);
  // Every path of the options but --resources (SetUpServices checks those as it adds them).
  static std::string Check(const CommandLine& options);
};
