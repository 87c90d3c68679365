#pragma once
// The engine side of objects and components: the registry in creation order, waking,
// activation, destruction, end-of-frame frees and scene loads. Game code uses GameObject,
// Component and SceneManager; the main loop and the scene classes use this.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/AsyncSceneLoad.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

// The count behind GameObject::sceneChanges (internal to engine/scene).
std::uint64_t& SceneChangeCount();

class SceneRuntime {
 public:
  // Objects.
  static GameObject& NewObject(std::string name, GameObject* parent, bool templateRoot);
  static void Register(Component& component);
  static void Unregister(Component& component);
  static void OnComponentAdded(Component& component);
  static void RefreshActive(GameObject& object);
  static void Reparent(GameObject& child, GameObject* parent, bool worldPositionStays);
  static void DestroyObject(GameObject& object);
  static void DestroyComponent(Component& component);
  static void Keep(GameObject& object);
  static GameObject& Copy(const GameObject& original, GameObject* parent);
  static void EnableChanged(Component& component);

  // Build scopes.
  static void BeginBuild();
  static void EndBuild();

  // Frame steps.
  static void SetInFrame(bool on);
  static bool inFrame();
  static void RunStarts();
  static void RunFixedUpdates();
  static void RunUpdates();
  static void RunLateUpdates();
  static void EndOfFrame();

  // Scenes.
  static void RegisterBuilder(std::string name, std::function<void()> builder);
  static bool HasBuilder(std::string_view name);
  static void ClearBuilders();
  static Scene& Active();
  static Scene& Kept();
  static void RequestLoad(std::string name, std::shared_ptr<AsyncSceneLoad> async);
  static bool LoadPending();
  static void UnloadAll();

  static const std::vector<Component*>& Registry();
  // How many components the frame visits for one per-frame callback (Component::kUpdate...).
  static std::size_t TickingCount(unsigned callback);

  // Runs a callback, logging (not propagating) whatever it throws.
  static void Call(Component& component, void (Component::*callback)(), const char* what);

 private:
  static void Collect();
  // Puts a component on or takes it off the per-frame lists after a change of its state.
  static void Track(Component& component);
  static void RunTicks(std::size_t kind, void (Component::*callback)(), const char* what);
  static void Load(const std::string& name);
  static void Wake(GameObject& root);
  static void QueueStart(Component& component);
  static void Disable(GameObject& root);
  static void SetActiveFlags(GameObject& object, bool parentActive);
  static std::vector<std::unique_ptr<GameObject>>& Siblings(GameObject& object);
  static std::unique_ptr<GameObject> Detach(GameObject& object);
  static void Adopt(std::unique_ptr<GameObject> object, GameObject* parent, Scene& scene);
  static GameObject& CopyTree(const GameObject& original, GameObject* parent, Scene& scene, bool root, CloneMap& map,
                              std::vector<Component*>& copies);
  static void FreeObject(GameObject& object);
};

}  // namespace engine
