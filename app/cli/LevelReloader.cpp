#include "app/cli/LevelReloader.h"

#include <set>
#include <utility>

#include "app/cli/ContentCheck.h"
#include "data/ChallengeLevelConfig.h"
#include "data/CommonLevelConfig.h"
#include "data/LevelsManager.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"
#include "engine/ui/Label.h"
#include "level/map/MapPartFile.h"
#include "scenes/game/GameScene.h"
#include "ui/game/ToastCanvas.h"

namespace fs = std::filesystem;

namespace {

constexpr float kToastSeconds = 6.0f;
constexpr std::string_view kCut = "...";

// Every file under `root` that makes a level, relative to it.
void AddLevelFiles(const fs::path& root, std::set<fs::path>& files) {
  std::error_code ec;
  for (fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec), end;
       !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const fs::path relative = it->path().lexically_relative(root);
    const bool part =
        relative.parent_path() == fs::path(MapPartFile::Folder).parent_path() && relative.extension() == ".json";
    if (part || relative.extension() == ".png") files.insert(relative);
  }
}

// A problem names its file inside its resources folder, as the designer knows it.
std::string InFolder(std::string text) {
  for (const fs::path& root : engine::Resources::Roots()) {
    const std::string prefix = (root / "").string();
    for (std::size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at))
      text.erase(at, prefix.size());
  }
  return text;
}

// The text, cut after a word and marked so when the label cannot show it whole (the log has it all).
std::string FitText(const engine::ui::Label& label, std::string text) {
  if (label.Fits(text)) return text;
  for (std::size_t space = text.rfind(' '); space != std::string::npos && space > 0;
       space = text.rfind(' ', space - 1)) {
    std::string cut = text.substr(0, space) + std::string(kCut);
    if (label.Fits(cut)) return cut;
  }
  return text;
}

}  // namespace

LevelReloader::LevelReloader(Level level) : level_(std::move(level)) {}

LevelReloader::~LevelReloader() {
  if (hook_ != 0) engine::FrameHooks::Remove(hook_);
}

std::vector<fs::path> LevelReloader::LevelFiles() {
  std::set<fs::path> relative{fs::path(std::string(CommonLevelConfig::ResourcePath) + ".csv"),
                              fs::path(std::string(ChallengeLevelConfig::ResourcePath) + ".csv")};
  for (const fs::path& root : engine::Resources::Roots()) AddLevelFiles(root, relative);
  std::vector<fs::path> files;
  for (const fs::path& root : engine::Resources::Roots()) {
    for (const fs::path& file : relative) files.push_back(root / file);
  }
  return files;
}

void LevelReloader::Attach() {
  watcher_.Watch(LevelFiles());
  engine::log::Info("--watch: looking at " + std::to_string(watcher_.Count()) +
                    " map parts, tables and pictures; the level starts again when they change");
  hook_ = engine::FrameHooks::AddFrameEnd([this] { Poll(engine::Time::unscaledTimeAsDouble()); });
}

void LevelReloader::Poll(double now) {
  if (!watcher_.Poll(now)) return;
  // Outside the level (the boot, the menu) the next level is built from the files anyway.
  if (engine::SceneManager::GetActiveSceneName() != GameScene::kName) return;
  engine::log::Info("--watch: " + watcher_.LastChanged().string() + " changed");
  if (!Reload()) return;
  // Parts added since are watched from now on.
  watcher_.Watch(LevelFiles());
}

bool LevelReloader::Reload() {
  std::vector<std::string> problems = ContentCheck::Problems();
  if (problems.empty()) {
    // Only the level tables: the level takes copies of their rows, while kept objects may
    // point into the skin and text tables, which stay as the boot read them.
    LevelsManager& levels = LevelsManager::Instance();
    levels.LevelsModeLevelConfig = CommonLevelConfig(CommonLevelConfig::ResourcePath, 1);
    levels.ChallengeModeLevelConfig = ChallengeLevelConfig(ChallengeLevelConfig::ResourcePath, 1);
    if (std::string missing = level_.problem(); !missing.empty()) problems.push_back(std::move(missing));
  }
  if (!problems.empty()) {
    Report(problems);
    return false;
  }
  // Pictures are read again; the running level's own stay with it until it is gone.
  engine::Resources::ClearCache();
  level_.choose();
  engine::Time::SetTimeScale(1.0f);
  engine::SceneManager::LoadScene(GameScene::kName);
  engine::log::Info("--watch: the level starts again on the changed files");
  return true;
}

void LevelReloader::Report(const std::vector<std::string>& problems) {
  for (const std::string& problem : problems) engine::log::Warn("--watch: " + problem);
  engine::log::Warn("--watch: the level goes on as it was; " + std::to_string(problems.size()) + " problem(s) above");
  if (ToastCanvas::Instance == nullptr || ToastCanvas::Instance->ToastText == nullptr) return;
  const std::string count =
      problems.size() > 1 ? " (" + std::to_string(problems.size()) + " problems, see the log)" : "";
  ToastCanvas::Instance->Show(
      FitText(*ToastCanvas::Instance->ToastText, "Not reloaded" + count + ": " + InFolder(problems.front())),
      kToastSeconds);
}
