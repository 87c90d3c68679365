#include "ui/menu/Loading.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

Loading* Loading::Instance = nullptr;
bool Loading::CanPlayAni = false;

void Loading::LoadScene(std::string_view sceneName) {
  if (!CanPlayAni || Instance == nullptr) {
    engine::SceneManager::LoadScene(sceneName);
    return;
  }
  Instance->TargetSceneName = std::string(sceneName);
  engine::SceneManager::LoadScene(sceneName);
}

void Loading::Awake() {
  CanPlayAni = true;
  // One live instance: a later copy (a scene built again) removes itself at once.
  if (Instance != nullptr && Instance != this) {
    engine::Destroy(gameObject());
    return;
  }
  Instance = this;
  engine::KeepAcrossLoads(gameObject());
}

void Loading::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}
