#include "app/cli/Hookline.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/cli/CommandLine.h"
#include "app/cli/ContentCheck.h"
#include "app/cli/LevelReloader.h"
#include "app/cli/NamedPaths.h"
#include "app/cli/PlayRun.h"
#include "app/cli/ReplaySetup.h"
#include "app/cli/StoreCommand.h"
#include "app/cli/Version.h"
#include "data/ChallengeLevelConfig.h"
#include "data/CommonLevelConfig.h"
#include "data/GameSceneConfig.h"
#include "data/LevelsManager.h"
#include "engine/audio/AudioDevice.h"
#include "engine/host/HostChannel.h"
#include "engine/resources/Resources.h"
#include "engine/store/FolderLock.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/system/Application.h"
#include "engine/system/Clock.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "engine/system/SystemLanguage.h"
#include "platform/desktop/DesktopHost.h"
#include "scenes/boot/BootScene.h"
#include "scenes/demo/DemoScene.h"
#include "scenes/game/GameScene.h"
#include "scenes/playground/PlaygroundScene.h"
#include "scenes/start/StartScene.h"

namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "hookline: %s\n", message.c_str());
  return 2;
}

// The data folder, the log file, resources, the seed, the clock and the language.
bool SetUpServices(const CommandLine& o, std::string& error) {
  if (o.dataDir) engine::Application::SetPersistentDataPath(*o.dataDir);
  const std::filesystem::path dataDir = engine::Application::PersistentDataPath();
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  if (ec) {
    error = dataDir.string() + ": cannot make the data folder: " + ec.message();
    return false;
  }
  engine::log::SetFile(dataDir / "hookline.log");

  // The first --resources folder wins, so the folders go in front in reverse order.
  for (auto it = o.resourceDirs.rbegin(); it != o.resourceDirs.rend(); ++it) {
    if (!std::filesystem::is_directory(*it)) {
      error = it->string() + ": --resources needs an existing folder";
      return false;
    }
    engine::Resources::AddRoot(*it);
  }
  if (o.seed) engine::Random::Default().Seed(*o.seed);
  if (o.startTime) {
    if (auto set = engine::Clock::SetVirtualStart(*o.startTime); !set) {
      error = "--start-time: " + set.error;
      return false;
    }
  }
  // Without a window the clock is virtual, so runs repeat frame by frame.
  if (o.headless) {
    engine::Clock::SetVirtual(true);
    engine::Application::SetOpenUrlBySystem(false);  // links are logged, no browser opens
    engine::Application::AddUrlObserver([](const std::string& url) { engine::log::Info("open link " + url); });
    engine::AudioDevice::SetEnabled(false);  // bot runs in parallel stay silent
  }
  if (o.language) engine::Application::SetSystemLanguage(engine::SystemLanguageFromName(*o.language));
  return true;
}

// The game's own resources are found before anything is read from them, so a game copied or
// installed without them says where it looked instead of naming the first table it misses.
bool ResourcesFound(const CommandLine& o, std::string& error) {
  if (!o.resourceDirs.empty()) return true;
  error = engine::Resources::BuiltInRootProblem();
  return error.empty();
}

int Validate() {
  const auto problems = ContentCheck::Problems();
  for (const auto& line : problems) std::cout << line << "\n";
  if (problems.empty()) std::cout << "validate: every table, map part and picture list is sound\n";
  return problems.empty() ? 0 : 1;
}

// A running game keeps its values in memory and writes them back as it plays, so a value set
// beside it would be lost or overwritten: set is refused then; a dump still reads.
int Store(const CommandLine& o) {
  const auto folder = engine::Application::PersistentDataPath();
  const engine::FolderLock lock = engine::FolderLock::Take(folder);
  if (lock.state() == engine::FolderLock::State::Busy) {
    if (o.command == CommandLine::Command::StoreSet)
      return Fail("store set: " + lock.BusyText(folder) + "; close that game first");
    std::fprintf(stderr, "hookline: store dump: %s; this shows what it has saved so far\n",
                 lock.BusyText(folder).c_str());
  }
  const auto file = folder / "prefs.db";
  engine::PlayerPrefs::Open(file);
  if (o.command == CommandLine::Command::StoreDump) {
    StoreCommand::Dump(std::cout);
  } else {
    StoreCommand::Set(o.storeKey, o.storeValue, std::cout);
  }
  engine::PlayerPrefs::Close();
  return 0;
}

// The game cannot go on with broken content: every problem is printed, then the run stops.
bool ContentIsSound() {
  const auto problems = ContentCheck::Problems();
  for (const auto& line : problems) std::fprintf(stderr, "%s\n", line.c_str());
  if (!problems.empty()) {
    // Where it looked: a missing or wrong resource folder shows as every table missing.
    std::string searched;
    for (const auto& root : engine::Resources::Roots()) searched += (searched.empty() ? "" : ", ") + root.string();
    std::fprintf(stderr,
                 "hookline: the game's content has %zu problem(s) (above), looked for in %s; fix them and check with "
                 "'hookline validate'\n",
                 problems.size(), searched.c_str());
  }
  return problems.empty();
}

// --level N / --challenge N within the tables (read on their own: the managers wait for the boot).
bool LevelIsInTable(const CommandLine& o, std::string& error) {
  if (o.level) {
    const auto count = CommonLevelConfig(CommonLevelConfig::ResourcePath, 1).LevelsConfigs.size();
    if (static_cast<std::size_t>(*o.level) > count)
      error = "--level " + std::to_string(*o.level) + ": the level table has " + std::to_string(count) + " levels";
  }
  if (o.challenge) {
    const auto count = ChallengeLevelConfig(ChallengeLevelConfig::ResourcePath, 1).LevelsConfigs.size();
    if (static_cast<std::size_t>(*o.challenge) > count)
      error = "--challenge " + std::to_string(*o.challenge) + ": the challenge table has " + std::to_string(count) +
              " levels";
  }
  return error.empty();
}

// Hands the chosen level to the game scene, as the menus do.
void ChooseLevel(const CommandLine& o) {
  auto& config = GameSceneConfig::Instance();
  if (o.level) {
    config.Mode = GameMode::LevelMode;
    config.LevelIndex = *o.level;
    config.LevelConfig = LevelsManager::Instance().GetLevelModeMapConfig(*o.level);
  } else {
    config.Mode = GameMode::ChallengeMode;
    config.ChallengeLevelConfig = LevelsManager::Instance().GetChallengeModeMapConfig(*o.challenge);
  }
}

// A second game on the same folder would overwrite the first one's progress with its own.
bool TakeDataFolder(const CommandLine& o, engine::FolderLock& lock) {
  const auto folder = engine::Application::PersistentDataPath();
  lock = engine::FolderLock::Take(folder);
  if (lock.state() != engine::FolderLock::State::Busy) return true;
  const std::string message = lock.BusyText(folder) + "; close that game first, or give another --data-dir";
  std::fprintf(stderr, "hookline: %s\n", message.c_str());
  if (!o.headless) {
    const std::string text =
        "Hookline is already running with this data folder:\n" + folder.string() + "\n\nClose that game first.";
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Hookline", text.c_str(), nullptr);
  }
  return false;
}

// Everything a run of the game needs before its first frame: 0, or an exit code.
int PrepareGame(const CommandLine& o, const RunHeader* replay = nullptr) {
  if (!o.demo && !ContentIsSound()) return 2;
  std::string error;
  if (!LevelIsInTable(o, error)) return Fail(error);
  engine::PlayerPrefs::Open(engine::Application::PersistentDataPath() / "prefs.db");
  if (replay != nullptr && !ReplaySetup::RestorePrefs(o, *replay, error)) return Fail(error);
  DemoScene::Register();
  PlaygroundScene::Register();
  GameScene::Register();
  StartScene::Register();
  // The host simulation answers like the phone's host would; it must be in place before the
  // boot starts the services that talk to it.
  engine::HostChannel::Install(DesktopHost::ForDataFolder());
  if (o.level || o.challenge) {
    BootScene::Register(GameScene::kName, true, [&o] { ChooseLevel(o); });
  } else {
    BootScene::Register(StartScene::kName, false);
  }
  return 0;
}

int Play(const CommandLine& o, std::unique_ptr<RunReplayer> replay) {
  engine::FolderLock lock;
  if (!TakeDataFolder(o, lock)) return 2;
  if (const int code = PrepareGame(o, replay ? &replay->header() : nullptr); code != 0) return code;
  int code = 0;
  {
    const auto reloader = Hookline::WatchLevel(o);
    PlayRun run(o, std::move(replay));
    code = run.Run(Hookline::FirstScene(o));
  }
  Hookline::EndPlay();
  return code;
}

// A replay's own data folder, when it made one, goes after the run.
struct MadeFolder {
  std::filesystem::path path;
  ~MadeFolder() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
};

}  // namespace

int Hookline::Main(const std::vector<std::string>& args) {
  const CommandLine::Result parsed = CommandLine::Parse(args);
  if (!parsed.ok()) return Fail(parsed.error);
  CommandLine options = parsed.options;
  if (options.command == CommandLine::Command::Help) {
    std::fputs(CommandLine::Usage().c_str(), stdout);
    return 0;
  }
  if (options.command == CommandLine::Command::Version) {
    std::printf("%s\n", Version::Text().c_str());
    return 0;
  }
  if (const std::string wrong = NamedPaths::Check(options); !wrong.empty()) return Fail(wrong);
  std::string error;
  RunRecording recorded;
  MadeFolder replayFolder;
  bool madeFolder = false;
  if (options.replay && !ReplaySetup::Load(options, recorded, madeFolder, error)) return Fail(error);
  if (madeFolder) replayFolder.path = *options.dataDir;
  if (!SetUpServices(options, error)) return Fail(error);
  const bool readsResources =
      options.command == CommandLine::Command::Validate || options.command == CommandLine::Command::Play;
  if (readsResources && !ResourcesFound(options, error)) return Fail(error);
  if (options.replay && !ReplaySetup::CheckServices(options, recorded, error)) return Fail(error);
  switch (options.command) {
    case CommandLine::Command::Validate:
      return Validate();
    case CommandLine::Command::StoreDump:
    case CommandLine::Command::StoreSet:
      return Store(options);
    default:
      return Play(options, options.replay ? std::make_unique<RunReplayer>(std::move(recorded)) : nullptr);
  }
}

int Hookline::PreparePlay(const CommandLine& options) {
  if (const std::string wrong = NamedPaths::Check(options); !wrong.empty()) return Fail(wrong);
  std::string error;
  if (!SetUpServices(options, error)) return Fail(error);
  return PrepareGame(options);
}

std::string Hookline::FirstScene(const CommandLine& o) {
  return o.demo ? DemoScene::kName : o.playground ? PlaygroundScene::kName : BootScene::kName;
}

std::unique_ptr<LevelReloader> Hookline::WatchLevel(const CommandLine& o) {
  if (!o.watch) return nullptr;
  auto reloader = std::make_unique<LevelReloader>(LevelReloader::Level{[&o] {
                                                                         std::string error;
                                                                         LevelIsInTable(o, error);
                                                                         return error;
                                                                       },
                                                                       [&o] { ChooseLevel(o); }});
  reloader->Attach();
  return reloader;
}

void Hookline::EndPlay() {
  engine::HostChannel::Install(nullptr);
  engine::PlayerPrefs::Close();
}
