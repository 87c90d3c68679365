#pragma once
// The progress of SceneManager::LoadSceneAsync. The load completes at the end of a later
// frame (never the frame of the request); then isDone is true, progress 1, and the
// completion callbacks run, after the new scene's Awake and OnEnable.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class AsyncSceneLoad {
 public:
  explicit AsyncSceneLoad(std::string sceneName) : sceneName_(std::move(sceneName)) {}

  const std::string& sceneName() const { return sceneName_; }
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  // A load replaced by a later request never completes.
  bool isCancelled() const { return cancelled_; }
  // Runs once on completion; at once when the load is already done.
  void OnCompleted(std::function<void()> callback);

 private:
  friend class SceneRuntime;
  void Complete();
  std::string sceneName_;
  float progress_ = 0.0f;
  bool done_ = false;
  bool cancelled_ = false;
  std::vector<std::function<void()>> callbacks_;
};

}  // namespace engine
