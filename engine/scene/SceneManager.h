#pragma once
// Named scenes built by code. A builder creates the scene's objects with GameObject::Create
// and wires them; when it returns, everything in the scene wakes (Awake, OnEnable) depth-first.
//
// LoadScene takes effect at the end of the frame: code after the call still runs, and every
// object not kept gets OnDisable and OnDestroy (and loses its routines and tweens) before the
// new scene's first Awake. Called outside a frame (before the main loop runs), it loads at once,
// unless the call comes from a callback, a build or another load: then it waits for the end of
// the next frame, so nothing is freed under a running callback.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/AsyncSceneLoad.h"
#include "engine/scene/Scene.h"

namespace engine {

class SceneManager {
 public:
  using Builder = std::function<void()>;

  // Registering a name again replaces its builder.
  static void Register(std::string name, Builder builder);
  static bool Has(std::string_view name);

  // An unknown name is logged and changes nothing.
  static void LoadScene(std::string_view name);
  // Completes at the end of the next frame at the earliest; null for an unknown name (logged).
  static std::shared_ptr<AsyncSceneLoad> LoadSceneAsync(std::string_view name);
  static bool IsLoadPending();

  static const std::string& GetActiveSceneName();
  static Scene& GetActiveScene();
  static Scene& KeptObjects();

  // Destroys every object, kept ones too, and frees them; registered builders stay.
  // For tests and shutdown; not inside a frame.
  static void UnloadAll();
  // Forget every registered builder (tests).
  static void ClearRegistry();
};

}  // namespace engine
