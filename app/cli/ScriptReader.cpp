/*
 * Reads a script into a list of commands, one for each line that is neither blank nor a # comment.
 * ReadFile checks the path and size, loads the bytes and passes them to Parse, which cuts the text
 * into lines and gives each to ParseLine. That takes words off the front: first when to run, then
 * the command's name, then what the name calls for. Errors travel back as text, empty meaning
 * success, and the first one ends the reading.
 */
#include "app/cli/ScriptReader.h"

#include <charconv>
#include <fstream>
#include <optional>
#include <type_traits>

#include "app/cli/NamedPaths.h"
#include "engine/system/NumberText.h"

namespace {

// A carriage return is dropped from the end too, so files with Windows line ends read the same.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The next space-separated word, removed from `s`.
std::string_view TakeWord(std::string_view& s) {
  // The rest is left trimmed, so callers can test `line.empty()` to learn whether anything
  // follows. An empty rest gives an empty word.
  s = Trim(s);
  const auto end = s.find_first_of(" \t");
  std::string_view word = s.substr(0, end);
  s = end == std::string_view::npos ? std::string_view{} : Trim(s.substr(end));
  return word;
}

template <class T>
bool ToNumber(std::string_view text, T& out) {
  // The script's decimal numbers go through the engine's parser, whole numbers through from_chars.
  if constexpr (std::is_floating_point_v<T>) {
    const std::optional<float> value = engine::NumberText::ParseFloat(text);
    if (value) out = *value;
    return value.has_value();
  } else {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole word has to be used up: "12x" stops at the x and is refused, where from_chars
    // alone would report 12.
    return ec == std::errc() && end == text.data() + text.size();
  }
}

// Parses one non-empty line; returns an error text or empty.
std::string ParseLine(std::string_view line, ScriptCommand& cmd) {
  std::string_view when = TakeWord(line);
  // Reading the first character needs a non-empty line; Parse skips blank ones before calling.
  if (when.front() == '@') {
    cmd.event = std::string(when.substr(1));
    if (cmd.event.empty()) return "an event name must follow @";
    // Caught here to give a clear message; otherwise "-3" would be taken for the command's name.
    if (line.size() > 1 && line.front() == '-' && line[1] >= '0' && line[1] <= '9') {
      return "the offset " + std::string(TakeWord(line)) +
             " cannot be negative: a command runs +N frames after the event";
    }
    // The offset is optional: "@Name +5 tap" runs five frames after the event, while "@Name tap"
    // keeps the offset at 0.
    if (!line.empty() && line.front() == '+') {
      std::string_view offset = TakeWord(line).substr(1);
      if (!ToNumber(offset, cmd.offset) || cmd.offset < 0)
        return "+N needs a whole number of frames, not '+" + std::string(offset) + "'";
    }
  } else if (!ToNumber(when, cmd.frame) || cmd.frame < 0) {
    return "a line starts with a frame number or @event, not '" + std::string(when) + "'";
  }

  const std::string_view name = TakeWord(line);
  if (name == "tap") {
    cmd.kind = ScriptCommand::Kind::Tap;
    // A bare tap leaves x and y unset, which stands for the screen's centre.
    if (line.empty()) return {};
    float x = 0, y = 0;
    std::string_view xs = TakeWord(line), ys = TakeWord(line);
    // Words left over after the two numbers are an error too, so "tap 10 20 30" is refused.
    if (!ToNumber(xs, x) || !ToNumber(ys, y) || !line.empty()) {
      return "tap takes no position or two numbers x y";
    }
    cmd.x = x;
    cmd.y = y;
    return {};
  }
  if (name == "quit") {
    cmd.kind = ScriptCommand::Kind::Quit;
    return line.empty() ? std::string{} : "quit takes nothing after it";
  }
  // Takes the rest of the line as one argument, so spaces inside an object path or a message are
  // kept.
  auto withArgument = [&](ScriptCommand::Kind kind, const char* what) -> std::string {
    cmd.kind = kind;
    cmd.argument = std::string(line);
    return cmd.argument.empty() ? std::string(name) + " needs " + what : std::string{};
  };
  if (name == "click") return withArgument(ScriptCommand::Kind::Click, "an object path");
  if (name == "host") return withArgument(ScriptCommand::Kind::Host, "a message text");
  if (name == "key") return withArgument(ScriptCommand::Kind::Key, "a key name");
  if (name == "pad") return withArgument(ScriptCommand::Kind::Pad, "an action");
  if (name.empty()) return "a command must follow the frame";
  return "unknown command '" + std::string(name) + "' (tap, click, host, key, pad or quit)";
}

}  // namespace

ScriptReader::Result ScriptReader::Parse(std::string_view text, std::string_view sourceName) {
  Result result;
  // Blank and comment lines are counted as well, so the number in a message matches the line in
  // the file.
  int number = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    ++number;
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = Trim(text.substr(start, end - start));
    // For a last line without a newline this lands past the end of the text and ends the loop.
    start = end + 1;
    if (line.empty() || line.front() == '#') continue;

    ScriptCommand cmd;
    cmd.line = number;
    if (std::string error = ParseLine(line, cmd); !error.empty()) {
      result.error = std::string(sourceName) + ":" + std::to_string(number) + ": " + error;
      // A script with one bad line gives no commands at all, so it is not half played.
      result.commands.clear();
      return result;
    }
    result.commands.push_back(std::move(cmd));
  }
  return result;
}

ScriptReader::Result ScriptReader::ReadFile(const std::string& path) {
  Result result;
  result.error = NamedPaths::ReadableFile(path, "--script", NamedPaths::kScriptLimit);
  if (!result.ok()) return result;
  std::ifstream in(path, std::ios::binary);
  // Never more than the limit and one byte, whatever took the file's place since the check.
  std::string text(NamedPaths::kScriptLimit + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A file shorter than the buffer ends the read with the stream failed, which is normal here.
  // Only a bad stream, or nothing read without reaching the end, is an error; an empty file passes
  // and gives no commands.
  if (in.bad() || (!in && in.gcount() == 0 && !in.eof())) {
    result.error = path + ": cannot read the script file";
    return result;
  }
  text.resize(static_cast<std::size_t>(in.gcount()));
  // The one byte beyond the limit is what shows that the file is too long.
  if (text.size() > NamedPaths::kScriptLimit) {
    result.error = path + ": --script takes a file of at most 1.0 MiB, and this one grew past it";
    return result;
  }
  return Parse(text, path);
}
