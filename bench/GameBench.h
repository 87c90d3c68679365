#pragma once
// The game scene of one shipped level, set up as the headless game runs it: a 450 x 975
// software display, the virtual clock, saved data in memory, a scripted host, no sound, and
// the boot's own work first (the four tables, the services), as `--level N` does. Benchmarks build one, run it to
// a steady moment and then time its frames; it tears everything down when it goes.
#include <cstdio>
#include <cstring>
#include <memory>

#include "data/GameMode.h"
#include "data/GameSceneConfig.h"
#include "data/LevelsManager.h"
#include "engine/app/MainLoop.h"
#include "engine/app/VirtualFrameSource.h"
#include "engine/audio/AudioDevice.h"
#include "engine/host/HostChannel.h"
#include "engine/host/TestHost.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/system/Clock.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"
#include "engine/ui/EventSystem.h"
#include "platform/GameAnalyticsForPlatform.h"
#include "platform/GameRemoteConfig.h"
#include "platform/HeartBeatStatus.h"
#include "scenes/game/GameScene.h"
#include "ui/menu/Main.h"

namespace bench {

// The canvas as in play: only the HUD shows (or nothing at all).
inline void ShowHudOnly(bool hud) {
  engine::GameObject* canvas = engine::GameObject::Find("Canvas");
  if (canvas == nullptr) return;
  canvas->SetActive(hud);
  for (std::size_t i = 0; i < canvas->childCount(); ++i) {
    engine::GameObject& child = canvas->GetChild(i);
    child.SetActive(child.name() == "HUD");
  }
}

// Resident memory of this process in MB, from /proc (0 where there is none).
inline double ResidentMegabytes() {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (status == nullptr) return 0.0;
  char line[256];
  long kb = 0;
  while (std::fgets(line, sizeof line, status) != nullptr) {
    if (std::strncmp(line, "VmRSS:", 6) == 0) kb = std::atol(line + 6);
  }
  std::fclose(status);
  return static_cast<double>(kb) / 1024.0;
}

class GameSceneRun {
 public:
  explicit GameSceneRun(int level) {
    engine::log::SetConsole(false);
    engine::AudioDevice::SetEnabled(false);
    engine::Clock::SetVirtual(true);
    engine::PlayerPrefs::OpenInMemory();
    engine::HostChannel::Install(std::make_unique<engine::TestHost>());
    HeartBeatStatus::ResetForTests();
    GameAnalyticsForPlatform::ResetForTests();
    GameRemoteConfig::ResetForTests();
    Main::Boot();
    display_ = engine::Display::Create({.headless = true, .width = 450, .height = 975});
    engine::Screen::SetSize(450, 975);
    loop_ = std::make_unique<engine::MainLoop>(std::make_unique<engine::VirtualFrameSource>());
    GameSceneConfig& config = GameSceneConfig::Instance();
    config.Mode = GameMode::LevelMode;
    config.LevelIndex = level;
    config.LevelConfig = LevelsManager::Instance().GetLevelModeMapConfig(level);
    GameScene::Register();
    engine::SceneManager::LoadScene(GameScene::kName);
  }
  ~GameSceneRun() {
    engine::SceneManager::UnloadAll();
    engine::SceneManager::ClearRegistry();
    engine::Time::Reset();
    engine::HostChannel::Install(nullptr);
    engine::PlayerPrefs::Close();
  }
  GameSceneRun(const GameSceneRun&) = delete;
  GameSceneRun& operator=(const GameSceneRun&) = delete;

  // From level 7 on the level waits in its props dialog (with a tutorial over the first one
  // ever) until play is pressed, as a player would; the map is built then.
  void PressPlay() {
    Frames(30, false);
    if (engine::ui::EventSystem::ClickAt("Canvas/SelectPropsDialog/Tutorial/OKButton")) Frames(30, false);
    if (engine::ui::EventSystem::ClickAt("Canvas/SelectPropsDialog/PlayButton")) Frames(30, false);
  }

  void Frame() { loop_->Frame(); }
  void Render() { engine::Renderer::Render(*display_); }
  void Frames(int count, bool render) {
    for (int i = 0; i < count; ++i) {
      Frame();
      if (render) Render();
    }
  }

 private:
  std::unique_ptr<engine::Display> display_;
  std::unique_ptr<engine::MainLoop> loop_;
};

}  // namespace bench
