#pragma once
// `--frame-times FILE`: each frame's own work time, kept in memory while the game runs (no
// file access in a frame) and written when the run ends, one CSV line a frame:
//   frame,work_ms
// tools/frame_times.py turns it into the median, the 99th percentile, the longest frame and
// the frames over a 60 Hz budget.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

class FrameTimeRecord {
 public:
  FrameTimeRecord() = default;
  ~FrameTimeRecord();
  FrameTimeRecord(const FrameTimeRecord&) = delete;
  FrameTimeRecord& operator=(const FrameTimeRecord&) = delete;

  // Creates the file now, so a bad path is told before the run (false, the reason in `error`).
  bool Open(const std::filesystem::path& file, std::string& error);
  void Add(long long frame, double seconds);
  // Writes what was recorded and closes the file; false (the reason in `error`) when writing fails.
  bool Close(std::string& error);

 private:
  struct Entry {
    long long frame;
    float milliseconds;
  };
  std::filesystem::path path_;
  std::FILE* file_ = nullptr;
  std::vector<Entry> entries_;
};
