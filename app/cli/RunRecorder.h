#pragma once
// Writes a recorded run (RunFile) as it happens. Lines gather in memory and go to the disk at
// every check (once a second of play) and at the end, so a run that is killed keeps all but
// its last second, and a frame never waits for the disk. A file that stops taking lines is
// said once in the log; the run plays on.
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/cli/RunFile.h"

class RunRecorder {
 public:
  RunRecorder() = default;
  ~RunRecorder();
  RunRecorder(const RunRecorder&) = delete;
  RunRecorder& operator=(const RunRecorder&) = delete;

  bool Open(const std::filesystem::path& file, const RunHeader& header, std::string& error);
  bool isOpen() const { return file_ != nullptr; }
  const std::filesystem::path& path() const { return path_; }

  void Add(const RunEntry& entry);
  void AddHost(long long frame, std::string_view message);
  // A check line (with the bytes' digest since the last one), then the lines go to the disk.
  void Check(long long frame, std::uint64_t stateDigest);
  // The end line; closes the file. False, with the reason, when not all of it reached the disk.
  bool Finish(long long frame, std::uint64_t stateDigest, std::string& error);

 private:
  void Append(std::string_view line);
  void Checked(RunEntry::Kind kind, long long frame, std::uint64_t stateDigest);
  void Flush();

  std::FILE* file_ = nullptr;
  std::filesystem::path path_;
  std::string buffer_;
  std::uint64_t bytes_ = RunFile::kBytesStart;
  bool failed_ = false;
};
