#include "engine/system/Log.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>

#include "engine/system/Clock.h"

namespace engine::log {
namespace {

// Lines may come from SDL's or a host transport's own threads, so the sinks share one lock.
struct Sinks {
  std::mutex mutex;
  std::atomic<Level> level{Level::Debug};
  bool console = true;
  std::ofstream file;
  std::filesystem::path filePath;
  bool capture = false;
  std::vector<CapturedLine> captured;
};

Sinks& TheSinks() {
  static Sinks sinks;
  return sinks;
}

constexpr std::array<const char*, 4> kLevelNames{"DEBUG", "INFO", "WARN", "ERROR"};

const char* LevelName(Level level) {
  const auto index = static_cast<std::size_t>(level);
  return index < kLevelNames.size() ? kLevelNames[index] : "?";
}

// The stamp follows the game's clock, so a headless run on a virtual clock logs the same
// stamps every time and a log line can be matched to a frame's time.
std::string FormatLine(Level level, std::string_view text) {
  std::string line = Clock::LocalStampText();
  line += " [";
  line += LevelName(level);
  line += "] ";
  line += text;
  line += '\n';
  return line;
}

// A log file that stops taking lines (a full disk) is said once, on the console even when it
// is quiet, and dropped: every later line would fail the same way.
void DropFailedFile(Sinks& sinks, int error) {
  const std::string text = "Log file " + sinks.filePath.string() + " cannot be written (" + std::strerror(error) +
                           "); logging to the console only";
  const std::string line = FormatLine(Level::Error, text);
  std::fwrite(line.data(), 1, line.size(), stderr);
  if (sinks.capture) sinks.captured.push_back({Level::Error, text});
  sinks.file.close();
}

}  // namespace

void Write(Level level, std::string_view text) {
  Sinks& sinks = TheSinks();
  if (level < sinks.level.load(std::memory_order_relaxed)) return;
  const std::string line = FormatLine(level, text);
  const std::lock_guard lock(sinks.mutex);
  if (sinks.console) {
    std::fwrite(line.data(), 1, line.size(), stderr);
  }
  if (sinks.file.is_open()) {
    // Flushed per line: the log is read after crashes, when an unflushed buffer is lost.
    errno = 0;
    sinks.file << line;
    sinks.file.flush();
    if (!sinks.file) DropFailedFile(sinks, errno != 0 ? errno : EIO);
  }
  if (sinks.capture) {
    sinks.captured.push_back({level, std::string(text)});
  }
}

void SetLevel(Level level) { TheSinks().level.store(level, std::memory_order_relaxed); }

bool SetFile(const std::filesystem::path& file) {
  Sinks& sinks = TheSinks();
  {
    const std::lock_guard lock(sinks.mutex);
    sinks.file.close();
    sinks.file.clear();
    if (file.empty()) return true;
    sinks.filePath = file;
    sinks.file.open(file, std::ios::out | std::ios::app | std::ios::binary);
    if (sinks.file.is_open()) return true;
  }
  Error("Log file " + file.string() + " cannot be opened for writing; logging to the console only");
  return false;
}

void SetConsole(bool on) {
  const std::lock_guard lock(TheSinks().mutex);
  TheSinks().console = on;
}

void SetCapture(bool on) {
  const std::lock_guard lock(TheSinks().mutex);
  TheSinks().capture = on;
  if (!on) TheSinks().captured.clear();
}

std::vector<CapturedLine> TakeCaptured() {
  const std::lock_guard lock(TheSinks().mutex);
  std::vector<CapturedLine> lines;
  lines.swap(TheSinks().captured);
  return lines;
}

}  // namespace engine::log
