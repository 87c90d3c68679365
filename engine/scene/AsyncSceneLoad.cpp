/*
 * Holds completion callbacks until the load finishes, then runs each once in the order added.
 */
#include "engine/scene/AsyncSceneLoad.h"

namespace engine {

void AsyncSceneLoad::OnCompleted(std::function<void()> callback) {
  if (!callback) return;
  if (done_) {
    callback();
    return;
  }
  callbacks_.push_back(std::move(callback));
}

void AsyncSceneLoad::Complete() {
  progress_ = 1.0f;
  // Set before the callbacks run, so OnCompleted called from inside one runs its argument at once
  // instead of queueing it.
  done_ = true;
  std::vector<std::function<void()>> callbacks;
  callbacks.swap(callbacks_);
  for (auto& cb : callbacks) cb();
}

}  // namespace engine
