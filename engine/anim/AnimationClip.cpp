/*
 * Stores keyed animation data as plain float curves and reads values back from them by time. The
 * typed builders split each key into its components and pass every component to Track, which sorts
 * and keeps one curve per property. Evaluate later reads a single curve. Track and Mark both push
 * lastTime_ forward, and length() falls back on it while no length has been set.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <utility>

#include "engine/tween/Easing.h"

namespace engine {

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0.0f;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The two tests above leave time strictly between the first and last key, so both neighbours
  // exist. With keys at 0, 0.25 and 0.33, time 0.3 picks a = 0.25 and b = 0.33; u is then 0.05 /
  // 0.08 = 0.625 with a linear ease.
  auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  const float span = b.time - a.time;
  const float u = span > 0.0f ? Easing::Evaluate(a.ease, (time - a.time) / span) : 1.0f;
  return a.value + (b.value - a.value) * u;
}

AnimationClip& AnimationClip::Track(AnimatedProperty property, std::vector<Keyframe> keys, std::string path) {
  // Stable, so keys sharing a time keep the order given. Two such keys in mid-curve make a jump:
  // from that time on, Evaluate starts from the second one.
  std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  if (!keys.empty()) lastTime_ = std::max(lastTime_, keys.back().time);
  curves_.push_back({std::move(path), property, std::move(keys)});
  return *this;
}

namespace {
template <class V, class Get>
std::vector<Keyframe> Channel(const std::vector<Key<V>>& keys, const Get& get) {
  std::vector<Keyframe> out;
  out.reserve(keys.size());
  for (const Key<V>& k : keys) out.push_back({k.time, get(k.value), k.ease});
  return out;
}
}  // namespace

AnimationClip& AnimationClip::Position(const std::vector<Key<Vec2>>& keys, std::string path) {
  Track(AnimatedProperty::PositionX, Channel(keys, [](Vec2 v) { return v.x; }), path);
  return Track(AnimatedProperty::PositionY, Channel(keys, [](Vec2 v) { return v.y; }), std::move(path));
}

AnimationClip& AnimationClip::Scale(const std::vector<Key<Vec2>>& keys, std::string path) {
  Track(AnimatedProperty::ScaleX, Channel(keys, [](Vec2 v) { return v.x; }), path);
  return Track(AnimatedProperty::ScaleY, Channel(keys, [](Vec2 v) { return v.y; }), std::move(path));
}

AnimationClip& AnimationClip::Rotation(const std::vector<Key<float>>& keys, std::string path) {
  return Track(AnimatedProperty::Rotation, Channel(keys, [](float v) { return v; }), std::move(path));
}

// Writes alpha too, so an Alpha track added later for the same path is applied after it and wins.
AnimationClip& AnimationClip::Colour(const std::vector<Key<Color>>& keys, std::string path) {
  Track(AnimatedProperty::ColorR, Channel(keys, [](Color c) { return c.r; }), path);
  Track(AnimatedProperty::ColorG, Channel(keys, [](Color c) { return c.g; }), path);
  Track(AnimatedProperty::ColorB, Channel(keys, [](Color c) { return c.b; }), path);
  return Track(AnimatedProperty::Alpha, Channel(keys, [](Color c) { return c.a; }), std::move(path));
}

AnimationClip& AnimationClip::Alpha(const std::vector<Key<float>>& keys, std::string path) {
  return Track(AnimatedProperty::Alpha, Channel(keys, [](float v) { return v; }), std::move(path));
}

AnimationClip& AnimationClip::Mark(float time, std::string name) {
  lastTime_ = std::max(lastTime_, time);
  AnimationMark mark{time, std::move(name)};
  // Searching for the first later mark puts a new one behind those of equal time, so they fire in
  // the order added.
  auto at =
      std::upper_bound(marks_.begin(), marks_.end(), time, [](float t, const AnimationMark& m) { return t < m.time; });
  marks_.insert(at, std::move(mark));
  return *this;
}

AnimationClip& AnimationClip::Loop(bool on) {
  loop_ = on;
  return *this;
}

AnimationClip& AnimationClip::Length(float seconds) {
  // A negative length_ means "not set", so negative input becomes 0, which is a real length.
  length_ = std::max(0.0f, seconds);
  return *this;
}

float AnimationClip::length() const { return length_ >= 0.0f ? length_ : lastTime_; }

bool AnimationClip::HasMark(std::string_view mark) const {
  return std::any_of(marks_.begin(), marks_.end(), [&](const AnimationMark& m) { return m.name == mark; });
}

}  // namespace engine
