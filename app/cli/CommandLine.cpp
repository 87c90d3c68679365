/*
 * Turns the argument list into a filled CommandLine or one error line. Parser::Run reads an
 * optional leading command, then walks the options by index, each step returning where the next
 * one starts, and finally checks that the options given go together. The error string is the
 * shared stop signal: once it is non-empty the walk ends and the later steps are skipped, so the
 * first mistake found is the one reported. Options already read stay in the result, so a caller
 * has to test ok() before using them.
 */
#include "app/cli/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <set>
#include <string_view>
#include <utility>

namespace {

// Accepts the text only when all of it is one number that fits T. std::from_chars skips no spaces
// and takes no leading plus, and for an unsigned T no minus either, so " 5", "+5" and a seed of
// "-1" are all refused.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  T value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Overflow and empty text show up in ec; trailing text shows up in end, as with "12a", where
  // parsing stops after 12 without an error.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Lives for one Parse call: it keeps a reference to the arguments, which must outlast it, and the
// option names seen so far, so a second Run would report options as repeated.
class Parser {
 public:
  explicit Parser(const std::vector<std::string>& args) : args_(args) {}

  CommandLine::Result Run() {
    CommandLine::Result result;
    CommandLine& o = result.options;
    std::size_t i = 0;
    if (!args_.empty()) i = ParseCommand(o, result.error);
    while (result.error.empty() && i < args_.size()) i = ParseOption(o, i, result.error);
    if (result.error.empty()) result.error = CheckCombination(o);
    return result;
  }

 private:
  // Returns the index of the first option. A first word that is not a command gives 0, so
  // ParseOption sees it and either handles it or reports it as unknown.
  std::size_t ParseCommand(CommandLine& o, std::string& error) {
    const std::string& first = args_[0];
    if (first == "validate") {
      o.command = CommandLine::Command::Validate;
      return 1;
    }
    if (first != "store") return 0;
    if (args_.size() < 2) {
      error = "hookline store: say 'dump' or 'set KEY VALUE'";
      return 1;
    }
    if (args_[1] == "dump") {
      o.command = CommandLine::Command::StoreDump;
      return 2;
    }
    if (args_[1] == "set") {
      // A key or value that starts with "--" is read as the next option, so "store set --data-dir
      // d" counts as missing its KEY VALUE. An empty value passes, while an empty key is refused
      // below.
      if (args_.size() < 4 || args_[2].rfind("--", 0) == 0 || args_[3].rfind("--", 0) == 0) {
        error = "hookline store set: needs KEY VALUE";
        return 2;
      }
      if (args_[2].empty()) {
        error = "hookline store set: the key is empty; name the key to set";
        return 2;
      }
      o.command = CommandLine::Command::StoreSet;
      o.storeKey = args_[2];
      o.storeValue = args_[3];
      return 4;
    }
    error = "hookline store: unknown action '" + args_[1] + "' (use dump or set)";
    return 2;
  }

  // Splits at the first x: "1080x1920" gives 1080 and 1920, while "1080x1920x2" fails because
  // "1920x2" is not a whole number. Both limits, 200 and 4096, are accepted.
  static std::optional<std::pair<int, int>> ParseSize(std::string_view text) {
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto w = ParseNumber<int>(text.substr(0, x));
    const auto h = ParseNumber<int>(text.substr(x + 1));
    const auto fits = [](const std::optional<int>& n) { return n && *n >= 200 && *n <= 4096; };
    if (!fits(w) || !fits(h)) return std::nullopt;
    return std::pair{*w, *h};
  }

  // Returns the index after the option; sets error on a bad option or value.
  std::size_t ParseOption(CommandLine& o, std::size_t i, std::string& error) {
    const std::string& name = args_[i];
    // Reads the following argument without moving i. A single dash is let through, so "--seed -1"
    // gets the message about the number's range instead of a missing value.
    auto value = [&](std::string& out) -> bool {
      if (i + 1 >= args_.size() || args_[i + 1].rfind("--", 0) == 0) {
        error = name + " needs a value";
        return false;
      }
      out = args_[i + 1];
      return true;
    };
    // Which of two values was meant cannot be known; only --resources may come again.
    if (name != "--resources" && !seen_.insert(name).second) {
      error = name + " is given twice; give it once";
      return i + 1;
    }
    std::string v;
    if (name == "--help" || name == "-h") {
      // A later --help or --version replaces whatever command came before it, so "validate --help"
      // ends as Help.
      o.command = CommandLine::Command::Help;
      return i + 1;
    }
    if (name == "--version") {
      o.command = CommandLine::Command::Version;
      return i + 1;
    }
    // Options that switch something on and take no value.
    static constexpr std::pair<std::string_view, bool CommandLine::*> kFlags[] = {
        {"--headless", &CommandLine::headless},
        {"--demo", &CommandLine::demo},
        {"--autoplay", &CommandLine::autoplay},
        {"--playground", &CommandLine::playground},
        {"--draw-every-frame", &CommandLine::drawEveryFrame},
        {"--watch", &CommandLine::watch},
    };
    for (const auto& [flag, member] : kFlags) {
      if (name == flag) {
        o.*member = true;
        return i + 1;
      }
    }
    // Names are checked against this list before a value is asked for, so a mistyped option is
    // called unknown instead of lacking a value. An option with a value needs both an entry here
    // and a branch below: without the branch its value would be dropped silently.
    static constexpr std::string_view kWithValue[] = {
        "--frames", "--every",      "--seed",  "--until",       "--data-dir",    "--resources",
        "--script", "--start-time", "--trace", "--frame-times", "--screenshots", "--lang",
        "--level",  "--challenge",  "--size",  "--record",      "--replay"};
    if (std::find(std::begin(kWithValue), std::end(kWithValue), name) == std::end(kWithValue)) {
      error = "unknown option '" + name + "' (hookline --help lists the options)";
      return i + 1;
    }
    if (!value(v)) return i + 1;
    if (name == "--frames") {
      auto n = ParseNumber<long long>(v);
      if (!n || *n <= 0) error = "--frames needs a whole number above 0, not '" + v + "'";
      o.frames = n;
    } else if (name == "--every") {
      auto n = ParseNumber<int>(v);
      if (!n || *n <= 0) error = "--every needs a whole number of frames above 0, not '" + v + "'";
      // 0 stands for not given, which CheckCombination relies on; a given 0 has already been
      // refused.
      o.screenshotEvery = n.value_or(0);
    } else if (name == "--seed") {
      auto n = ParseNumber<std::uint32_t>(v);
      if (!n) error = "--seed needs a whole number from 0 to 4294967295, not '" + v + "'";
      o.seed = n;
    } else if (name == "--level" || name == "--challenge") {
      auto n = ParseNumber<int>(v);
      if (!n || *n <= 0) error = name + " needs a level number from 1, not '" + v + "'";
      (name == "--level" ? o.level : o.challenge) = n;
    } else if (name == "--until") {
      o.untilEvent = v;
    } else if (name == "--data-dir") {
      o.dataDir = v;
    } else if (name == "--resources") {
      o.resourceDirs.emplace_back(v);
    } else if (name == "--script") {
      o.script = v;
    } else if (name == "--start-time") {
      o.startTime = v;
    } else if (name == "--trace") {
      o.trace = v;
    } else if (name == "--record" || name == "--replay") {
      (name == "--record" ? o.record : o.replay) = v;
    } else if (name == "--frame-times") {
      o.frameTimes = v;
    } else if (name == "--screenshots") {
      o.screenshotDir = v;
    } else if (name == "--size") {
      o.headlessSize = ParseSize(v);
      if (!o.headlessSize)
        error = "--size takes WIDTHxHEIGHT in pixels, each from 200 to 4096, like 1080x1920, not '" + v + "'";
    } else if (name == "--lang") {
      if (v != "English" && v != "Chinese" && v != "Portuguese")
        error = "--lang takes English, Chinese or Portuguese, not '" + v + "'";
      o.language = v;
    }
    return i + 2;
  }

  // Rules between options, run after all are read so their order on the command line does not
  // matter. The first broken rule is returned, or an empty string when none is.
  static std::string CheckCombination(const CommandLine& o) {
    if (o.screenshotDir && o.screenshotEvery == 0) return "--screenshots needs --every N";
    if (!o.screenshotDir && o.screenshotEvery > 0) return "--every needs --screenshots DIR";
    if (o.demo && !o.headless) return "--demo runs without a window: add --headless";
    if (o.drawEveryFrame && !o.headless) return "--draw-every-frame is for runs without a window: add --headless";
    if (o.headlessSize && !o.headless) return "--size sets the screen without a window: add --headless";
    // Counts the options that pick the first scene: "--level 3 --challenge 2" makes 2 and is
    // refused.
    const int scenes = (o.demo ? 1 : 0) + (o.playground ? 1 : 0) + (o.level ? 1 : 0) + (o.challenge ? 1 : 0);
    if (scenes > 1) return "--demo, --playground, --level and --challenge each choose the first scene: give one";
    // Together with the replay rules this shuts out --watch with --replay: without a level it
    // stops here, with one ReplayCombination refuses the level.
    if (o.watch && !o.level && !o.challenge) return "--watch restarts a level: add --level N or --challenge N";
    if (o.replay) return ReplayCombination(o, scenes);
    return {};
  }

  // A replay's inputs, seed, clock, language, screen and first scene come from its file.
  static std::string ReplayCombination(const CommandLine& o, int scenes) {
    // The first entry that was given is the one named in the message. --headless, --trace and
    // --frames are not listed, so they may accompany a replay.
    const std::pair<bool, const char*> fromFile[] = {
        {o.script.has_value(), "--script"},        {o.autoplay, "--autoplay"},
        {o.record.has_value(), "--record"},        {o.seed.has_value(), "--seed"},
        {o.startTime.has_value(), "--start-time"}, {o.language.has_value(), "--lang"},
        {o.headlessSize.has_value(), "--size"},    {scenes > 0, "--level, --challenge, --demo or --playground"}};
    for (const auto& [given, name] : fromFile) {
      if (given) return std::string("--replay plays the recorded run as it was: leave out ") + name;
    }
    return {};
  }

  const std::vector<std::string>& args_;
  std::set<std::string> seen_;
};

}  // namespace

CommandLine::Result CommandLine::Parse(const std::vector<std::string>& args) { return Parser(args).Run(); }

// Written by hand, apart from the tables in ParseOption, so a new or changed option has to be
// updated in both places.
std::string CommandLine::Usage() {
  return R"(usage:
  hookline                              play in a window
  hookline --headless [options]         play without a window
options:
  --data-dir DIR          saved data and host files (default: the user's data folder)
  --resources DIR         read resources from DIR before the built-in ones (may repeat)
  --script FILE           scripted input: "<frame> <command>" or "@<event> [+N] <command>" a line;
                          commands: tap [x y] | click <object path> | host <message> | key <name> |
                          pad <action> | quit
  --frames N              stop after N frames
  --until EVENT           stop at the end of the frame in which the bus publishes EVENT
  --trace FILE            every bus publication as a JSON line
  --frame-times FILE      each frame's own work time, a CSV line a frame (tools/frame_times.py sums it up)
  --draw-every-frame      with --headless: draw every frame as a window would (to time the drawing)
  --screenshots DIR --every N   a PNG of the screen every N frames
  --size WxH              with --headless: the screen's size in pixels (default 450x975)
  --lang English|Chinese|Portuguese   the device language to report
  --seed S                random seed
  --start-time ISO        the virtual clock's start, local time (2026-12-23T09:30:00)
  --level N | --challenge N   straight into that level (after the boot, without its bar)
  --demo                  with --headless: a short demo run
  --playground            the ball and a column of every kind of node, nothing else
  --autoplay              the bot plays, through the same taps a player makes (seeded by --seed)
  --record FILE           write every input of the run and what makes it repeat
  --replay FILE           play a recorded run back exactly (exit 3 when it stops matching)
  --watch                 with --level or --challenge: start the level again when its files change
  --help                  this text
  --version               the version and the commit it was built from
commands:
  hookline validate [--resources DIR]           check every table; exit 1 with file:line messages
  hookline store dump [--data-dir DIR]          saved keys and values as JSON
  hookline store set KEY VALUE [--data-dir DIR] write one saved value
)";
}
