/*
 * A thin front over SceneRuntime, which holds the builders, the scenes and the pending load. The
 * two load calls check the name first, so a bad one is logged and leaves a load that is already
 * pending as it was.
 */
#include "engine/scene/SceneManager.h"

#include "engine/scene/SceneRuntime.h"
#include "engine/system/Log.h"

namespace engine {

void SceneManager::Register(std::string name, Builder builder) {
  SceneRuntime::RegisterBuilder(std::move(name), std::move(builder));
}

bool SceneManager::Has(std::string_view name) { return SceneRuntime::HasBuilder(name); }

void SceneManager::LoadScene(std::string_view name) {
  if (!Has(name)) {
    log::Error("LoadScene: no scene named \"" + std::string(name) + "\"; staying in \"" + GetActiveSceneName() + "\"");
    return;
  }
  SceneRuntime::RequestLoad(std::string(name), nullptr);
}

std::shared_ptr<AsyncSceneLoad> SceneManager::LoadSceneAsync(std::string_view name) {
  if (!Has(name)) {
    log::Error("LoadSceneAsync: no scene named \"" + std::string(name) + "\"; staying in \"" + GetActiveSceneName() +
               "\"");
    return nullptr;
  }
  // The caller and the pending request share this one object: the runtime moves its progress,
  // completes it after the load, or marks it cancelled when a later request takes its place.
  auto op = std::make_shared<AsyncSceneLoad>(std::string(name));
  SceneRuntime::RequestLoad(std::string(name), op);
  return op;
}

bool SceneManager::IsLoadPending() { return SceneRuntime::LoadPending(); }
const std::string& SceneManager::GetActiveSceneName() { return SceneRuntime::Active().name(); }
Scene& SceneManager::GetActiveScene() { return SceneRuntime::Active(); }
Scene& SceneManager::KeptObjects() { return SceneRuntime::Kept(); }
void SceneManager::UnloadAll() { SceneRuntime::UnloadAll(); }
void SceneManager::ClearRegistry() { SceneRuntime::ClearBuilders(); }

}  // namespace engine
