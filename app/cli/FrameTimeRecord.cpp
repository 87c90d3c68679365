/*
 * Collects frame times in memory between Open and Close and writes them as CSV text in Close, with
 * a non-null file_ as the sign that a record is open.
 */
#include "app/cli/FrameTimeRecord.h"

#include <cerrno>
#include <cstring>

namespace {
// An hour of frames at 60 Hz before the record has to grow.
constexpr std::size_t kReservedFrames = std::size_t{60} * 60 * 60;
}  // namespace

FrameTimeRecord::~FrameTimeRecord() {
  std::string ignored;
  Close(ignored);
}

bool FrameTimeRecord::Open(const std::filesystem::path& file, std::string& error) {
  file_ = std::fopen(file.string().c_str(), "w");
  if (!file_) {
    error = file.string() + ": cannot write the frame times: " + std::strerror(errno);
    return false;
  }
  path_ = file;
  entries_.reserve(kReservedFrames);
  return true;
}

void FrameTimeRecord::Add(long long frame, double seconds) {
  if (file_ != nullptr) entries_.push_back({frame, static_cast<float>(seconds * 1000.0)});
}

bool FrameTimeRecord::Close(std::string& error) {
  // Lets the destructor run after an explicit Close without writing again.
  if (file_ == nullptr) return true;
  bool ok = std::fputs("frame,work_ms\n", file_) >= 0;
  for (const Entry& e : entries_)
    ok = ok && std::fprintf(file_, "%lld,%.4f\n", e.frame, static_cast<double>(e.milliseconds)) > 0;
  // fclose stands first so the file is closed even after a failed write; it also flushes, so a
  // full disk may only show here.
  ok = std::fclose(file_) == 0 && ok;
  file_ = nullptr;
  entries_.clear();
  if (!ok) error = path_.string() + ": writing the frame times failed: " + std::strerror(errno);
  return ok;
}
