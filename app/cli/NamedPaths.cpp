/*
 * Judges each path by its file status, and by its size where there is a limit, without opening or
 * creating anything. Check sends each option that was given to the test that suits it, and an
 * empty string means the path will do. Hookline calls Check before it sets up the services, so a
 * wrong path ends the run early.
 */
#include "app/cli/NamedPaths.h"

#include <cstdio>
#include <system_error>

namespace {

namespace fs = std::filesystem;

std::string KindName(fs::file_type type) {
  switch (type) {
    case fs::file_type::regular:
      return "a regular file";
    case fs::file_type::directory:
      return "a folder";
    case fs::file_type::symlink:
      return "a broken link";
    case fs::file_type::block:
      return "a block device";
    case fs::file_type::character:
      return "a character device";
    case fs::file_type::fifo:
      return "a pipe (FIFO)";
    case fs::file_type::socket:
      return "a socket";
    // A status that could not be read, for instance for want of permission, also ends here.
    default:
      return "not a file or folder";
  }
}

std::string Head(const fs::path& path, std::string_view option) {
  return path.string() + ": " + std::string(option) + " ";
}

std::string Size(std::uintmax_t bytes) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f MiB", static_cast<double>(bytes) / (1024.0 * 1024.0));
  return text;
}

}  // namespace

std::string NamedPaths::ReadableFile(const fs::path& path, std::string_view option, std::uintmax_t limit) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  // With an error code passed in, a missing path comes back as not_found instead of throwing, so
  // it gets its own message before the test of the kind.
  if (status.type() == fs::file_type::not_found) return Head(path, option) + "names no such file";
  if (status.type() != fs::file_type::regular) {
    return Head(path, option) + "needs a regular file, and this is " + KindName(status.type());
  }
  const std::uintmax_t size = fs::file_size(path, error);
  // Tested before the limit: a failed file_size returns the largest possible number, which would
  // read as a huge file.
  if (error) return Head(path, option) + "cannot be read: " + error.message();
  // The limit itself is allowed: a script of 1048576 bytes passes, one byte more does not.
  if (size > limit) {
    return Head(path, option) + "takes a file of at most " + Size(limit) + ", and this one is " + Size(size);
  }
  return {};
}

std::string NamedPaths::FileTarget(const fs::path& path, std::string_view option) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (status.type() == fs::file_type::regular) return {};
  if (status.type() != fs::file_type::not_found) {
    return Head(path, option) + "writes a regular file, and this is " + KindName(status.type());
  }
  // A bare name such as "run.txt" has an empty parent path, which is no folder to is_directory, so
  // the current folder stands in.
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  if (!fs::is_directory(folder, error)) return Head(path, option) + "needs an existing folder for its file";
  return {};
}

std::string NamedPaths::FolderTarget(const fs::path& path, std::string_view option) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (status.type() == fs::file_type::directory || status.type() == fs::file_type::not_found) return {};
  return Head(path, option) + "needs a folder, and this is " + KindName(status.type());
}

std::string NamedPaths::Check(const CommandLine& o) {
  std::string error;
  if (o.script) error = ReadableFile(*o.script, "--script", kScriptLimit);
  // Later tests run only while no problem is found, so the first one is the one reported.
  if (error.empty() && o.trace) error = FileTarget(*o.trace, "--trace");
  if (error.empty() && o.record) error = FileTarget(*o.record, "--record");
  if (error.empty() && o.replay) error = ReadableFile(*o.replay, "--replay", kReplayLimit);
  if (error.empty() && o.screenshotDir) error = FolderTarget(*o.screenshotDir, "--screenshots");
  if (error.empty() && o.dataDir) error = FolderTarget(*o.dataDir, "--data-dir");
  return error;
}
