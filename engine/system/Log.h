#pragma once
// The engine's log: levelled lines to the console and, once a file is set, to a log file.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine::log {

enum class Level { Debug = 0, Info = 1, Warn = 2, Error = 3 };

void Write(Level level, std::string_view text);
inline void Debug(std::string_view text) { Write(Level::Debug, text); }
inline void Info(std::string_view text) { Write(Level::Info, text); }
inline void Warn(std::string_view text) { Write(Level::Warn, text); }
inline void Error(std::string_view text) { Write(Level::Error, text); }

// Lines below this level are dropped (console and file).
void SetLevel(Level level);
// Also append every line to this file (created if missing); an empty path stops the file log.
// Returns false (and logs why) when the file cannot be opened.
bool SetFile(const std::filesystem::path& file);
// Keep the console quiet (tests, tools); the file log and the capture still receive lines.
void SetConsole(bool on);

// Tests read what was logged: every line written since the last call, then the capture is empty.
struct CapturedLine {
  Level level;
  std::string text;
};
void SetCapture(bool on);
std::vector<CapturedLine> TakeCaptured();
}  // namespace engine::log
