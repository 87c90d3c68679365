#include "scenes/boot/BootScene.h"

#include <string>
#include <utility>

#include "engine/host/HostChannel.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "platform/desktop/DesktopHost.h"
#include "scenes/boot/BootScreenBuilder.h"
#include "scenes/boot/LoadingCanvasBuilder.h"
#include "scenes/boot/ToastCanvasBuilder.h"
#include "scenes/boot/VideoOverlay.h"
#include "scenes/start/GlobalCanvasBuilder.h"
#include "ui/menu/AudioManagerBuilder.h"
#include "ui/menu/Main.h"

namespace {

// In a window the desktop host shows its videos as an overlay; without one it keeps its timed
// stand-in, so scripted runs decide how a video ends.
std::optional<bool>& OverlayChoice() {
  static std::optional<bool> shown;
  return shown;
}

void BuildVideoOverlay() {
  const engine::Display* display = engine::Display::Current();
  auto* host = dynamic_cast<DesktopHost*>(&engine::HostChannel::Current());
  if (display == nullptr || host == nullptr || !OverlayChoice().value_or(!display->Headless())) return;
  host->SetVideoPresenter(std::make_unique<OverlayVideoPresenter>(VideoOverlay::Build()));
}

// Every object that lives across scene loads is made here, once per run: the boot scene is
// the only scene built once.
LoadingCanvasBuilder::Built BuildCrossSceneObjects() {
  AudioManagerBuilder::Build();
  LoadingCanvasBuilder::Built loading = LoadingCanvasBuilder::Build();
  ToastCanvasBuilder::Build();
  GlobalCanvasBuilder::Build();
  BuildVideoOverlay();
  return loading;
}

}  // namespace

void BootScene::SetVideoOverlay(std::optional<bool> shown) { OverlayChoice() = shown; }

void BootScene::Register(std::string nextScene, bool skipProgressBar, std::function<void()> onBooted) {
  engine::SceneManager::Register(
      kName, [nextScene = std::move(nextScene), skipProgressBar, onBooted = std::move(onBooted)] {
        auto& camera = engine::GameObject::Create("Main Camera");
        camera.AddComponent<engine::Camera>().SetBackgroundColor({0.16f, 0.24f, 0.42f, 1.0f});

        // Main comes first: it stores the language and loads the tables before any binding starts.
        auto& main = engine::GameObject::Create("Main").AddComponent<Main>();
        main.NextSceneName = nextScene;
        main.SkipProgressBar = skipProgressBar;
        main.OnBooted = onBooted;

        const LoadingCanvasBuilder::Built loading = BuildCrossSceneObjects();
        BootScreenBuilder::Build(main, loading.gameDes);
      });
}
