#pragma once
// A handle to a tween, with the fluent setters:
//   Tween::Scale(mask, {0, 0}, 0.33f).SetRealTime().SetOnComplete([this] { Load(); });
// Setters on a tween that has ended do nothing. Copyable; safe after the tween has ended.
#include <cstdint>
#include <functional>

#include "engine/system/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::uint64_t id) : id_(id) {}

  TweenHandle& SetDelay(float seconds);
  TweenHandle& SetEase(Ease ease);
  // Real time: counts unscaled time, so it plays while the time scale is 0.
  TweenHandle& SetRealTime(bool on = true);
  // Value tweens of a float: the value; every other tween: the eased progress 0..1.
  TweenHandle& SetOnUpdate(std::function<void(float)> onUpdate);
  // Move and Scale: the position or scale; Vec2 value tweens: the value.
  TweenHandle& SetOnUpdateVec2(std::function<void(Vec2)> onUpdate);
  // After the last update, once; never for a tween that is killed or dies with its object.
  TweenHandle& SetOnComplete(std::function<void()> onComplete);

  // Ends the tween where it is, without callbacks.
  void Kill() const;
  bool IsAlive() const;
  std::uint64_t id() const { return id_; }

 private:
  std::uint64_t id_ = 0;
};

}  // namespace engine
