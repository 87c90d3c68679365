/*
 * Runs the game binary as a separate process and turns what it leaves behind into values a test
 * can check. Each runner owns one temporary folder holding the saved data, the resource overrides,
 * the script and the trace, so successive calls on one runner build on the same saved state. Play
 * assembles a command line, waits for the run and reads the trace back, while the store calls and
 * Command return only what the console gave.
 */
#include "tests/app/scenarios/ScenarioRunner.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "app/support/ShellRun.h"

namespace hookline::scenarios {

namespace fs = std::filesystem;

namespace {

using Console = apptest::ShellRun;

Console RunBinary(const std::string& arguments) { return apptest::RunHooklineBinary(arguments); }

std::vector<nlohmann::json> ReadTrace(const fs::path& file) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    // A garbled line is kept as null so that a test sees a broken trace instead of a short one.
    lines.push_back(nlohmann::json::parse(line, nullptr, false));
    // With exceptions switched off, a failed parse yields a discarded value, which is turned into
    // null here so that the is_object checks skip it.
    if (lines.back().is_discarded()) lines.back() = nullptr;
  }
  return lines;
}

// Parameterised test names hold a '/', which must not become a folder of its own.
std::string FolderName(std::string name) {
  std::replace(name.begin(), name.end(), '/', '_');
  // The process id keeps test processes running at the same time out of each other's folders.
  return "hookline-scenario-" + std::to_string(::getpid()) + "-" + name;
}

}  // namespace

int ScenarioResult::Count(const std::string& event) const {
  int count = 0;
  for (const auto& line : trace) count += line.is_object() && line["event"] == event ? 1 : 0;
  return count;
}

long long ScenarioResult::FirstFrame(const std::string& event) const {
  const nlohmann::json line = First(event);
  return line.is_null() ? -1 : line["frame"].get<long long>();
}

nlohmann::json ScenarioResult::First(const std::string& event) const {
  for (const auto& line : trace) {
    if (line.is_object() && line["event"] == event) return line;
  }
  return nullptr;
}

ScenarioRunner::ScenarioRunner(const std::string& name) : dir_(fs::temp_directory_path() / FolderName(name)) {
  fs::remove_all(dir_);
  fs::create_directories(dir_);
}

ScenarioRunner::~ScenarioRunner() {
  // The error code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  fs::remove_all(dir_, ignored);
}

std::string ScenarioRunner::DataOption() const { return " --data-dir " + DataFolder().string(); }

ScenarioResult ScenarioRunner::Play(const std::string& options, const std::vector<std::string>& script) const {
  const fs::path trace = dir_ / "trace.jsonl";
  // A run that ends before writing a trace must not be judged by the trace of the run before it.
  fs::remove(trace);
  // A fixed start keeps date-dependent rules out of the pinned runs on any day, unless the
  // scenario gives its own (an option may be given once).
  const bool ownStart = options.find("--start-time") != std::string::npos;
  std::string arguments = std::string("--headless ") + (ownStart ? "" : "--start-time 2026-12-23T09:30:00 ") + options +
                          " --trace " + trace.string() + DataOption();
  if (!script.empty()) {
    const fs::path file = dir_ / "script.txt";
    // The stream closes with this block, so the script is completely on disk before the binary
    // starts.
    std::ofstream out(file);
    for (const auto& line : script) out << line << '\n';
    arguments += " --script " + file.string();
  }
  const Console console = RunBinary(arguments);
  return ScenarioResult{console.code, console.text, ReadTrace(trace)};
}

bool ScenarioRunner::Set(const std::string& key, const std::string& value) const {
  return RunBinary("store set " + key + " " + value + DataOption()).code == 0;
}

nlohmann::json ScenarioRunner::Store() const {
  const Console console = RunBinary("store dump" + DataOption());
  // Console text ahead of the first brace is skipped; anything but whitespace after the object
  // makes the parse fail and gives null.
  const auto brace = console.text.find('{');
  if (console.code != 0 || brace == std::string::npos) return nullptr;
  nlohmann::json store = nlohmann::json::parse(console.text.substr(brace), nullptr, false);
  return store.is_discarded() ? nlohmann::json(nullptr) : store;
}

ScenarioResult ScenarioRunner::Command(const std::string& arguments) const {
  const Console console = RunBinary(arguments + DataOption());
  return ScenarioResult{console.code, console.text, {}};
}

std::string ScenarioRunner::Resource(const std::string& path, const std::string& text) const {
  const fs::path root = dir_ / "res";
  const fs::path file = root / path;
  fs::create_directories(file.parent_path());
  // Binary mode keeps line ends such as "\r\n" exactly as given.
  std::ofstream(file, std::ios::binary) << text;
  return " --resources " + root.string();
}

}  // namespace hookline::scenarios
