#include "scenes/boot/BootScene.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "scenes/boot/BootProgressBar.h"
#include "ui/menu/Main.h"

void BootScene::Register(std::string nextScene, bool skipProgressBar, std::function<void()> onBooted) {
  engine::SceneManager::Register(kName, [nextScene, skipProgressBar, onBooted] {
    auto& camera = engine::GameObject::Create("Main Camera");
    camera.AddComponent<engine::Camera>().SetBackgroundColor({0.16f, 0.24f, 0.42f, 1.0f});

    auto& bar = engine::GameObject::Create("ProgressBar");
    bar.transform().SetPosition({0.0f, -3.0f});
    auto& fill = bar.AddComponent<BootProgressBar>();

    auto& main = engine::GameObject::Create("Main").AddComponent<Main>();
    main.NextSceneName = nextScene;
    main.SkipProgressBar = skipProgressBar;
    main.OnBooted = onBooted;
    main.ProgressBar = [&fill](float value) { fill.fill = value; };
  });
}
