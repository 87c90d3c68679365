/*
 * Converts a recorded run between its in-memory form and lines of text, and refuses a file that is
 * damaged. HeaderText, EntryLine and HostLine produce the lines; Read loads a file and hands its
 * text to Parse, which runs a Parser over it line by line. Header lines come first, then entries
 * in frame order. Check and end lines carry a digest of the bytes since the previous check, so a
 * change to a line's format has to be made on both the writing and the parsing side.
 */
#include "app/cli/RunFile.h"

#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "engine/system/Fnv.h"
#include "engine/system/NumberText.h"

namespace {

// A phase is stored as its place in this list and cast to engine::TouchPhase on replay, so the
// order must stay that of the enum. The same holds for kPads and engine::GamepadButton: "start" is
// stored as 2.
constexpr std::string_view kPhases[] = {"began", "moved", "stationary", "ended", "canceled"};
constexpr std::string_view kPads[] = {"south", "east", "start", "up", "down", "left", "right"};
constexpr std::uintmax_t kMaxFileBytes = 512u << 20;
// A clock that moves more than a century in a frame is no machine's.
constexpr std::int64_t kClockStepLimit = 100ll * 365 * 24 * 3600 * 1'000'000'000ll;

template <std::size_t N>
int IndexOf(const std::string_view (&names)[N], std::string_view name) {
  for (std::size_t i = 0; i < N; ++i) {
    if (names[i] == name) return static_cast<int>(i);
  }
  return -1;
}

// Host messages are one line each: backslash, line feed and carriage return are escaped.
std::string Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (c == '\\')
      out += "\\\\";
    else if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else
      out += c;
  }
  return out;
}

// Undoes Escape. A backslash at the end of the text or before an unknown letter gives false, since
// Escape never writes one; `out` then holds only the part before it.
bool Unescape(std::string_view text, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    if (++i == text.size()) return false;
    if (text[i] == '\\')
      out += '\\';
    else if (text[i] == 'n')
      out += '\n';
    else if (text[i] == 'r')
      out += '\r';
    else
      return false;
  }
  return true;
}

// The words of a line, split at single spaces.
std::vector<std::string_view> Words(std::string_view line, std::size_t max) {
  // At most `max` words, the last keeping whatever is left, spaces included: "12 host a b" with
  // max 3 gives "12", "host" and "a b". At least one word comes back even for an empty line, so
  // callers may use words[0] unchecked; two spaces in a row give an empty word.
  std::vector<std::string_view> words;
  while (!line.empty() && words.size() + 1 < max) {
    const std::size_t space = line.find(' ');
    words.push_back(line.substr(0, space));
    if (space == std::string_view::npos) return words;
    line.remove_prefix(space + 1);
  }
  words.push_back(line);
  return words;
}

// The whole text must be the number: "12x", " 12" and an empty text are refused. float and double
// go to the overloads below, which win over the template.
template <class T>
bool Number(std::string_view text, T& out, int base = 10) {
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out, base);
  return ec == std::errc() && end == text.data() + text.size();
}

// The same on every build (the browser's library reads no floating point); no nan or inf.
template <class T>
bool Decimal(const std::optional<T>& value, T& out) {
  if (value) out = *value;
  return value.has_value();
}
bool Number(std::string_view text, float& out) { return Decimal(engine::NumberText::ParseFloat(text), out); }
bool Number(std::string_view text, double& out) { return Decimal(engine::NumberText::ParseDouble(text), out); }

// Good for one Run: the line count, the digest and the first error live in the fields and are not
// reset, and run_ points into Run's local result. text_ is only a view, so the text must outlive
// the call.
class Parser {
 public:
  Parser(std::string_view text, std::string fileName) : text_(text), file_(std::move(fileName)) {}

  RunFile::ReadResult Run() {
    RunFile::ReadResult result;
    run_ = &result.run;
    std::string_view rest = text_;
    while (!rest.empty() && error_.empty()) {
      ++line_;
      const std::size_t end = rest.find('\n');
      if (end == std::string_view::npos) {
        Fail("the line is cut off (the run stopped while it was being written)");
        break;
      }
      // A file that went through a mailer or an editor on another system may end its lines in
      // "\r\n"; the digests are over the lines as written, with "\n".
      std::string_view line = rest.substr(0, end);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      // After a check or end line the digest has just been restarted by Entry and must stay so;
      // other lines are added with the "\n" they were written with.
      if (!Line(line)) bytes_ = RunFile::AddBytes(RunFile::AddBytes(bytes_, line), "\n");
      rest.remove_prefix(end + 1);
    }
    if (error_.empty() && line_ == 0) Fail("the file is empty");
    if (error_.empty() && !headerDone_) HeaderMissing();
    result.error = error_;
    return result;
  }

 private:
  // Keeps the first error only: parsing of the current line may go on after a failure, until Run's
  // loop sees error_, and what is reported then is often just a consequence.
  void Fail(const std::string& what) {
    if (error_.empty()) error_ = file_ + (line_ > 0 ? ":" + std::to_string(line_) : std::string()) + ": " + what;
  }

  // Returns whether the line was a check of the bytes before it (not counted in the next).
  bool Line(std::string_view line) {
    if (line_ == 1) {
      if (line != RunFile::kMagic) {
        Fail(line.rfind("hookline-run ", 0) == 0
                 ? "a recorded run of another format ('" + std::string(line) + "'); this game reads '" +
                       std::string(RunFile::kMagic) + "'"
                 : "not a recorded run (it does not begin with '" + std::string(RunFile::kMagic) + "')");
      }
      return false;
    }
    if (ended_) {
      Fail("a line after the end line");
      return false;
    }
    // No header key begins with a digit, so the first line that does ends the header for good, and
    // this is where its completeness can be judged.
    if (!line.empty() && line[0] >= '0' && line[0] <= '9') {
      if (!headerDone_) HeaderMissing();
      headerDone_ = true;
      return Entry(line);
    }
    if (headerDone_) {
      Fail("expected '<frame> <input> ...', not '" + std::string(line.substr(0, 40)) + "'");
      return false;
    }
    Header(line);
    return false;
  }

  void HeaderMissing() {
    static constexpr std::string_view kNeeded[] = {"version", "seed",  "start",     "lang", "size",
                                                   "display", "scene", "resources", "prefs"};
    for (const std::string_view name : kNeeded) {
      if (seen_.find(std::string(name) + " ") == std::string::npos) {
        Fail("the header has no '" + std::string(name) + "' line");
        return;
      }
    }
  }

  void Header(std::string_view line) {
    const std::size_t space = line.find(' ');
    const std::string_view key = line.substr(0, space);
    const std::string_view value = space == std::string_view::npos ? std::string_view{} : line.substr(space + 1);
    seen_ += std::string(key) + " ";
    RunHeader& h = run_->header;
    bool good = true;
    if (key == "version") {
      h.version = value;
    } else if (key == "seed") {
      good = Number(value, h.seed);
    } else if (key == "start") {
      const auto words = Words(value, 2);
      good = Number(words[0], h.startUtcNs);
      if (words.size() > 1) h.startLocal = words[1];
    } else if (key == "lang") {
      h.language = value;
    } else if (key == "size") {
      const auto words = Words(value, 2);
      good =
          words.size() == 2 && Number(words[0], h.width) && Number(words[1], h.height) && h.width > 0 && h.height > 0;
    } else if (key == "display") {
      h.window = value == "window";
      good = h.window || value == "headless";
    } else if (key == "scene") {
      h.scene = value;
    } else if (key == "resources") {
      // A run without resources is written as a bare "resources"; its empty value gives one empty
      // word, which is skipped and leaves the map empty.
      for (const std::string_view item : Words(value, 1000)) {
        if (item.empty()) continue;
        const std::size_t eq = item.find('=');
        std::uint64_t digest = 0;
        good = good && eq != std::string_view::npos && Number(item.substr(eq + 1), digest, 16);
        if (good) h.resources[std::string(item.substr(0, eq))] = digest;
      }
    } else if (key == "prefs") {
      h.prefs = value;
    } else {
      Fail("unknown header line '" + std::string(key) + "'");
      return;
    }
    if (!good) Fail("bad value in the '" + std::string(key) + "' line: '" + std::string(value.substr(0, 60)) + "'");
  }

  bool Entry(std::string_view line) {
    const auto words = Words(line, 3);
    RunEntry e;
    if (words.size() < 2 || !Number(words[0], e.frame) || e.frame < 0) {
      Fail("expected '<frame> <input> ...'");
      return false;
    }
    // Equal frames are fine, as one frame may take several inputs; only a step back is refused.
    if (e.frame < lastFrame_) {
      Fail("frame " + std::to_string(e.frame) + " comes after frame " + std::to_string(lastFrame_) +
           ": the lines are out of order");
      return false;
    }
    lastFrame_ = e.frame;
    const std::string_view kind = words[1];
    const std::string_view rest = words.size() > 2 ? words[2] : std::string_view{};
    const auto args = Words(rest, 8);
    bool good = true;
    bool checks = false;
    if (kind == "touch") {
      e.kind = RunEntry::Kind::Touch;
      // "12 touch 0 began 540 960.5 late" gives a = 0, b = 0, x = 540, y = 960.5 and late. With
      // fewer than four arguments b is -1, and the && below stops before it reads one that is not
      // there.
      e.b = args.size() >= 4 ? IndexOf(kPhases, args[1]) : -1;
      good = e.b >= 0 && Number(args[0], e.a) && Number(args[2], e.x) && Number(args[3], e.y) &&
             (args.size() == 4 || (args.size() == 5 && args[4] == "late"));
      e.late = args.size() == 5;
    } else if (kind == "key") {
      e.kind = RunEntry::Kind::Key;
      good = args.size() == 1 && Number(args[0], e.a);
    } else if (kind == "focus-lost" || kind == "pointer-down") {
      e.kind = kind == "focus-lost" ? RunEntry::Kind::Focus : RunEntry::Kind::Pointer;
      good = rest.empty();
    } else if (kind == "pad") {
      e.kind = RunEntry::Kind::Pad;
      e.a = IndexOf(kPads, rest);
      good = e.a >= 0;
    } else if (kind == "host") {
      e.kind = RunEntry::Kind::Host;
      good = Unescape(rest, e.text);
    } else if (kind == "t") {
      e.kind = RunEntry::Kind::Time;
      // The clock step may be negative, as a machine's clock can be set back. The limit is about
      // 3.15e18 nanoseconds, which still fits a signed 64-bit value (up to 9.22e18).
      good = args.size() == 2 && Number(args[0], e.seconds) && e.seconds > 0.0 && Number(args[1], e.clockNs) &&
             e.clockNs >= -kClockStepLimit && e.clockNs <= kClockStepLimit;
    } else if (kind == "size") {
      e.kind = RunEntry::Kind::Size;
      good = args.size() == 2 && Number(args[0], e.a) && Number(args[1], e.b) && e.a > 0 && e.b > 0;
    } else if (kind == "check" || kind == "end") {
      e.kind = kind == "check" ? RunEntry::Kind::Check : RunEntry::Kind::End;
      good = args.size() == 2 && Number(args[0], e.digest, 16) && Number(args[1], e.bytes, 16);
      checks = good;
      if (good && e.bytes != bytes_) {
        Fail("lines " + std::to_string(checkedLine_ + 1) + " to " + std::to_string(line_ - 1) +
             " were changed after the run was written (the digest on this line does not match them): the file is "
             "damaged");
        return true;
      }
      // The next stretch starts anew after this line. Lines after the last check of a run that was
      // cut short have no digest to meet; they are accepted, and run_->ended stays false.
      checkedLine_ = line_;
      bytes_ = RunFile::kBytesStart;
      ended_ = e.kind == RunEntry::Kind::End;
      run_->ended = ended_;
    } else {
      Fail("unknown input '" + std::string(kind.substr(0, 30)) + "'");
      return false;
    }
    if (!good) {
      Fail("bad '" + std::string(kind) + "' line: '" + std::string(line.substr(0, 80)) + "'");
      return checks;
    }
    run_->entries.push_back(std::move(e));
    return checks;
  }

  std::string_view text_;
  std::string file_;
  RunRecording* run_ = nullptr;
  std::string error_;
  std::string seen_;
  long long line_ = 0;
  long long checkedLine_ = 0;
  long long lastFrame_ = 0;
  bool headerDone_ = false;
  bool ended_ = false;
  std::uint64_t bytes_ = RunFile::kBytesStart;
};

}  // namespace

std::string RunFile::HeaderText(const RunHeader& h) {
  std::string text = std::string(kMagic) + "\n";
  text += "version " + h.version + "\n";
  text += "seed " + std::to_string(h.seed) + "\n";
  text += "start " + std::to_string(h.startUtcNs) + (h.startLocal.empty() ? "" : " " + h.startLocal) + "\n";
  text += "lang " + h.language + "\n";
  text += "size " + std::to_string(h.width) + " " + std::to_string(h.height) + "\n";
  text += std::string("display ") + (h.window ? "window" : "headless") + "\n";
  text += "scene " + h.scene + "\n";
  text += "resources";
  for (const auto& [name, digest] : h.resources) {
    char hex[24];
    std::snprintf(hex, sizeof hex, "%016" PRIx64, digest);
    text += " " + name + "=" + hex;
  }
  text += "\nprefs " + h.prefs + "\n";
  return text;
}

// `out` must have room for kMaxLine bytes, and the phase and pad indexes must be in range, as they
// are used unchecked. Returns the line's length, or 0 for a host message, whose text can be of any
// length and which HostLine writes instead.
std::size_t RunFile::EntryLine(const RunEntry& e, char* out) {
  int n = 0;
  switch (e.kind) {
    case RunEntry::Kind::Touch:
      // Nine significant digits are enough to read back the same float.
      n = std::snprintf(out, kMaxLine, "%lld touch %d %s %.9g %.9g%s\n", e.frame, e.a, kPhases[e.b].data(),
                        static_cast<double>(e.x), static_cast<double>(e.y), e.late ? " late" : "");
      break;
    case RunEntry::Kind::Key:
      n = std::snprintf(out, kMaxLine, "%lld key %d\n", e.frame, e.a);
      break;
    case RunEntry::Kind::Focus:
      n = std::snprintf(out, kMaxLine, "%lld focus-lost\n", e.frame);
      break;
    case RunEntry::Kind::Pointer:
      n = std::snprintf(out, kMaxLine, "%lld pointer-down\n", e.frame);
      break;
    case RunEntry::Kind::Pad:
      n = std::snprintf(out, kMaxLine, "%lld pad %s\n", e.frame, kPads[e.a].data());
      break;
    case RunEntry::Kind::Time:
      // The shortest text that reads back as the same double (a frame's few digits stay in the
      // string's own buffer: no allocation a frame).
      n = std::snprintf(out, kMaxLine, "%lld t %s %" PRId64 "\n", e.frame,
                        engine::NumberText::Format(e.seconds).c_str(), e.clockNs);
      break;
    case RunEntry::Kind::Size:
      n = std::snprintf(out, kMaxLine, "%lld size %d %d\n", e.frame, e.a, e.b);
      break;
    case RunEntry::Kind::Check:
    case RunEntry::Kind::End:
      n = std::snprintf(out, kMaxLine, "%lld %s %016" PRIx64 " %016" PRIx64 "\n", e.frame,
                        e.kind == RunEntry::Kind::Check ? "check" : "end", e.digest, e.bytes);
      break;
    case RunEntry::Kind::Host:
      n = 0;
      break;
  }
  return n > 0 ? static_cast<std::size_t>(n) : 0;
}

std::string RunFile::HostLine(long long frame, std::string_view message) {
  return std::to_string(frame) + " host " + Escape(message) + "\n";
}

// Continues `digest` over more bytes. Run adds a line and its line feed in two calls, so the
// result must not depend on where the bytes are split.
std::uint64_t RunFile::AddBytes(std::uint64_t digest, std::string_view bytes) {
  engine::Fnv hash(digest);
  hash.Add(bytes);
  return hash.value();
}

RunFile::ReadResult RunFile::Parse(std::string_view text, const std::string& fileName) {
  return Parser(text, fileName).Run();
}

RunFile::ReadResult RunFile::Read(const std::filesystem::path& file) {
  std::error_code ec;
  ReadResult result;
  if (!std::filesystem::is_regular_file(file, ec)) {
    result.error = file.string() + ": there is no recorded run there (not a file)";
    return result;
  }
  // Checked before reading, since the whole file goes into memory.
  if (std::filesystem::file_size(file, ec) > kMaxFileBytes) {
    result.error = file.string() + ": too large for a recorded run (more than 512 MiB)";
    return result;
  }
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // An empty file sets the fail bit of `text`, not of `in`, so it gets through here and Run
  // reports it as empty.
  if (!in) {
    result.error = file.string() + ": cannot be read";
    return result;
  }
  return Parse(text.str(), file.string());
}
