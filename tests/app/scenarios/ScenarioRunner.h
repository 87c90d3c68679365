#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace hookline::scenarios {

// One finished run of the real binary: its exit code, console text and every bus publication.
struct ScenarioResult {
  int code = -1;
  std::string output;
  std::vector<nlohmann::json> trace;

  int Count(const std::string& event) const;
  // -1 when the event never went out.
  long long FirstFrame(const std::string& event) const;
  // The first publication of the event, or null when there was none.
  nlohmann::json First(const std::string& event) const;
};

// Drives `hookline` the way a tester does, in a data folder of its own that it removes again,
// so scenarios never see each other's saved data.
class ScenarioRunner {
 public:
  explicit ScenarioRunner(const std::string& name);
  ~ScenarioRunner();
  ScenarioRunner(const ScenarioRunner&) = delete;
  ScenarioRunner& operator=(const ScenarioRunner&) = delete;

  // A headless run with a trace from a fixed start time; `script` lines, when given, become its --script file.
  ScenarioResult Play(const std::string& options, const std::vector<std::string>& script = {}) const;
  // `store set`; false when the binary refused it.
  bool Set(const std::string& key, const std::string& value) const;
  // `store dump` as an object; null when the dump failed or printed no object.
  nlohmann::json Store() const;
  // Any command line on the run's data folder (no trace): its exit code and console text.
  ScenarioResult Command(const std::string& arguments) const;
  // The folder given as --data-dir.
  std::filesystem::path DataFolder() const { return dir_ / "data"; }
  // Writes `text` to `path` inside the run's own resource folder, which the runs read before
  // the built-in resources; returns the --resources option for Play.
  std::string Resource(const std::string& path, const std::string& text) const;

 private:
  std::string DataOption() const;
  std::filesystem::path dir_;
};

}  // namespace hookline::scenarios
