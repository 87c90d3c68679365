/*
 * A handle stores only an id and looks the record up on each call, so copies steer the same tween
 * and a stale id finds nothing.
 */
#include "engine/tween/TweenHandle.h"

#include <utility>

#include "engine/tween/Tweener.h"

namespace engine {
namespace {
// Dead records stay findable until Tweener::Collect erases them, hence the second test. Use the
// pointer at once and don't keep it.
Tweener::Record* Live(std::uint64_t id) {
  Tweener::Record* r = id != 0 ? Tweener::Find(id) : nullptr;
  return r != nullptr && !r->dead ? r : nullptr;
}
}  // namespace

TweenHandle& TweenHandle::SetDelay(float seconds) {
  if (auto* r = Live(id_)) r->delay = seconds;
  return *this;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (auto* r = Live(id_)) r->ease = ease;
  return *this;
}

TweenHandle& TweenHandle::SetRealTime(bool on) {
  if (auto* r = Live(id_)) r->realTime = on;
  return *this;
}

TweenHandle& TweenHandle::SetOnUpdate(std::function<void(float)> onUpdate) {
  if (auto* r = Live(id_)) r->onUpdate = std::move(onUpdate);
  return *this;
}

TweenHandle& TweenHandle::SetOnUpdateVec2(std::function<void(Vec2)> onUpdate) {
  if (auto* r = Live(id_)) r->onUpdateVec2 = std::move(onUpdate);
  return *this;
}

TweenHandle& TweenHandle::SetOnComplete(std::function<void()> onComplete) {
  if (auto* r = Live(id_)) r->onComplete = std::move(onComplete);
  return *this;
}

void TweenHandle::Kill() const {
  // Bypasses Live on purpose: during the last update the record is already dead, yet a kill must
  // still clear onComplete.
  if (id_ != 0) Tweener::Kill(id_);
}

bool TweenHandle::IsAlive() const { return Live(id_) != nullptr; }

}  // namespace engine
