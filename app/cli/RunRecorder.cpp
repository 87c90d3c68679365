/*
 * Turns a run's inputs into text lines, gathers them in one memory buffer and writes that buffer
 * out at checks and at the end. Ordinary lines pass through Append, which also feeds a running
 * digest; a check or end line stores that digest and starts a fresh one. Open has to come first:
 * without an open file, and again after Finish, added entries are dropped.
 */
#include "app/cli/RunRecorder.h"

#include <cerrno>
#include <cstring>

#include "engine/system/Log.h"

namespace {
// A minute of a window's play is about this much; the buffer never grows in steady play.
constexpr std::size_t kBufferBytes = 256 * 1024;
}  // namespace

// Closes a file that Finish did not; lines still waiting in the buffer are lost, since only Flush
// writes them.
RunRecorder::~RunRecorder() {
  if (file_ != nullptr) std::fclose(file_);
}

bool RunRecorder::Open(const std::filesystem::path& file, const RunHeader& header, std::string& error) {
  file_ = std::fopen(file.string().c_str(), "wb");
  if (file_ == nullptr) {
    error = file.string() + ": cannot write the recorded run: " + std::strerror(errno);
    return false;
  }
  path_ = file;
  buffer_.reserve(kBufferBytes);
  Append(RunFile::HeaderText(header));
  // Written at once, so a disk that takes nothing is reported here, before play starts.
  Flush();
  if (failed_) error = file.string() + ": cannot write the recorded run";
  return !failed_;
}

void RunRecorder::Append(std::string_view line) {
  bytes_ = RunFile::AddBytes(bytes_, line);
  buffer_.append(line);
}

void RunRecorder::Add(const RunEntry& entry) {
  if (file_ == nullptr) return;
  char line[RunFile::kMaxLine];
  Append({line, RunFile::EntryLine(entry, line)});
  // A window's frames without a check for long (a stalled game) must not grow the buffer.
  if (buffer_.size() > kBufferBytes / 2) Flush();
}

void RunRecorder::AddHost(long long frame, std::string_view message) {
  if (file_ == nullptr) return;
  Append(RunFile::HostLine(frame, message));
}

void RunRecorder::Checked(RunEntry::Kind kind, long long frame, std::uint64_t stateDigest) {
  RunEntry entry;
  entry.kind = kind;
  entry.frame = frame;
  entry.digest = stateDigest;
  entry.bytes = bytes_;
  char line[RunFile::kMaxLine];
  // Bypasses Append: the line carries the digest of the bytes before it, so its own bytes count
  // neither there nor in the next stretch.
  buffer_.append(line, RunFile::EntryLine(entry, line));
  bytes_ = RunFile::kBytesStart;
}

void RunRecorder::Check(long long frame, std::uint64_t stateDigest) {
  if (file_ == nullptr) return;
  Checked(RunEntry::Kind::Check, frame, stateDigest);
  Flush();
}

bool RunRecorder::Finish(long long frame, std::uint64_t stateDigest, std::string& error) {
  if (file_ == nullptr) return true;
  Checked(RunEntry::Kind::End, frame, stateDigest);
  Flush();
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  if (failed_ || !closed) {
    error = path_.string() + ": the recorded run did not reach the disk whole";
    return false;
  }
  return true;
}

void RunRecorder::Flush() {
  // After one failed write later lines are thrown away, which keeps the buffer from growing and
  // the warning from repeating.
  if (buffer_.empty() || failed_) {
    buffer_.clear();
    return;
  }
  const bool written =
      std::fwrite(buffer_.data(), 1, buffer_.size(), file_) == buffer_.size() && std::fflush(file_) == 0;
  buffer_.clear();
  if (!written) {
    failed_ = true;
    engine::log::Warn(path_.string() +
                      ": the recorded run stops here, the file takes no more lines: " + std::strerror(errno));
  }
}
