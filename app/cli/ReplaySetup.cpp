/*
 * Turns a recording's header into the options and services of the run that will replay it, in
 * three steps. Load reads the file and fills the command line, CheckServices then fixes the clock
 * and compares the resources, and RestorePrefs fills the opened store. The later two work from the
 * header Load read, so Load must come first. Each step returns false with the reason in `error`.
 */
#include "app/cli/ReplaySetup.h"

#include <unistd.h>

#include <charconv>
#include <nlohmann/json.hpp>

#include "app/cli/CommandLine.h"
#include "app/cli/Version.h"
#include "engine/resources/ResourceDigest.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/system/Application.h"
#include "engine/system/Clock.h"
#include "scenes/boot/BootScene.h"

namespace fs = std::filesystem;

namespace {

// The header's scene text as an option: "level 12" is read from offset 6 and sets o.level to 12.
// The number must fill the rest of the text and be above zero, so "level 12a", "level 0" and
// "level " are refused.
bool ReadScene(const std::string& scene, CommandLine& o) {
  const auto number = [&](std::size_t from) -> std::optional<int> {
    int n = 0;
    auto [end, ec] = std::from_chars(scene.data() + from, scene.data() + scene.size(), n);
    if (ec != std::errc() || end != scene.data() + scene.size() || n <= 0) return std::nullopt;
    return n;
  };
  if (scene == "menu") return true;
  if (scene == "demo") return o.demo = true;
  if (scene == "playground") return o.playground = true;
  if (scene.rfind("level ", 0) == 0) return (o.level = number(6)).has_value();
  if (scene.rfind("challenge ", 0) == 0) return (o.challenge = number(10)).has_value();
  return false;
}

}  // namespace

bool ReplaySetup::Load(CommandLine& o, RunRecording& run, bool& madeFolder, std::string& error) {
  const std::string file = o.replay->string();
  RunFile::ReadResult read = RunFile::Read(*o.replay);
  if (!read.ok()) {
    error = read.error;
    return false;
  }
  run = std::move(read.run);
  const RunHeader& h = run.header;
  if (h.version != Version::Text()) {
    error = file + ": recorded by " + h.version + ", and this is " + Version::Text() +
            "; a run replays exactly only on the game that recorded it";
    return false;
  }
  if (!ReadScene(h.scene, o)) {
    error = file + ": unknown first scene '" + h.scene + "' in the header";
    return false;
  }
  o.seed = h.seed;
  o.language = h.language;
  BootScene::SetVideoOverlay(h.window);
  // A replay in a window opens no links: a recorded press of a link was the player's.
  engine::Application::SetOpenUrlBySystem(false);
  if (o.dataDir) {
    if (fs::exists(*o.dataDir / "prefs.db")) {
      error = o.dataDir->string() +
              ": --data-dir holds saved data; a replay begins from the saved values it recorded, so give it a new or "
              "empty folder";
      return false;
    }
    // `madeFolder` stays as it was on this path, so the caller has no reason to remove a folder
    // the user named.
    return true;
  }
  o.dataDir = fs::temp_directory_path() / ("hookline-replay-" + std::to_string(::getpid()));
  std::error_code ec;
  // The process id keeps replays running at the same time apart. A folder left behind by an
  // earlier process with the same id is cleared away, so its saved values do not get into this
  // run.
  fs::remove_all(*o.dataDir, ec);
  madeFolder = true;
  return true;
}

bool ReplaySetup::CheckServices(const CommandLine& o, const RunRecording& run, std::string& error) {
  engine::Clock::SetVirtualNow(run.header.startUtcNs);
  engine::Clock::SetVirtual(true);
  const std::string differ =
      engine::ResourceDigest::Differences(run.header.resources, engine::ResourceDigest::OfRoots());
  if (differ.empty()) return true;
  error = o.replay->string() + ": recorded with other resources (they differ in " + differ +
          "); give the --resources folders the run was recorded with";
  return false;
}

bool ReplaySetup::RestorePrefs(const CommandLine& o, const RunHeader& header, std::string& error) {
  // With exceptions off, broken JSON gives a discarded value, which is no object either, so the
  // one check below refuses both.
  const nlohmann::json values = nlohmann::json::parse(header.prefs, nullptr, false);
  if (!values.is_object()) {
    error = o.replay->string() + ": the saved values in its 'prefs' line are not a JSON object";
    return false;
  }
  for (const auto& [key, value] : values.items()) {
    if (value.is_number_integer()) {
      engine::PlayerPrefs::SetInt(key, value.get<int>());
    } else if (value.is_string()) {
      engine::PlayerPrefs::SetString(key, value.get<std::string>());
    } else {
      error = o.replay->string() + ": the saved value of '" + key + "' is neither a whole number nor text";
      return false;
    }
  }
  return true;
}
