#pragma once
// A clip: keyed tracks over time and marks. Tracks target the animator's object or a
// descendant by path ("Panel/Title"). Values between keys are interpolated linearly (or with
// the key's ease towards the next key); before the first key and after the last the end
// values hold. Colour and alpha tracks go to every Tintable component of the target.
//   AnimationClip("Show").Scale({{0, {0, 0}}, {0.25f, {1.1f, 1.1f}}, {0.33f, {1, 1}}})
//                        .Alpha({{0, 0}, {0.2f, 1}}, "Bg").Mark(0.33f, "aniEnd");
#include <string>
#include <string_view>
#include <vector>

#include "engine/system/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class AnimatedProperty { PositionX, PositionY, ScaleX, ScaleY, Rotation, ColorR, ColorG, ColorB, Alpha };

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  Ease ease = Ease::Linear;  // towards the next key
};

struct AnimationCurve {
  std::string path;  // empty: the animator's own object
  AnimatedProperty property = AnimatedProperty::PositionX;
  std::vector<Keyframe> keys;  // sorted by time
  float Evaluate(float time) const;
};

struct AnimationMark {
  float time = 0.0f;
  std::string name;
};

template <class V>
struct Key {
  float time;
  V value;
  Ease ease = Ease::Linear;
};

class AnimationClip {
 public:
  explicit AnimationClip(std::string name = {}) : name_(std::move(name)) {}

  AnimationClip& Position(const std::vector<Key<Vec2>>& keys, std::string path = {});   // local
  AnimationClip& Scale(const std::vector<Key<Vec2>>& keys, std::string path = {});      // local
  AnimationClip& Rotation(const std::vector<Key<float>>& keys, std::string path = {});  // local degrees
  AnimationClip& Colour(const std::vector<Key<Color>>& keys, std::string path = {});    // r, g, b and a
  AnimationClip& Alpha(const std::vector<Key<float>>& keys, std::string path = {});
  AnimationClip& Track(AnimatedProperty property, std::vector<Keyframe> keys, std::string path = {});
  AnimationClip& Mark(float time, std::string name);
  AnimationClip& Loop(bool on = true);
  // Without it the clip lasts until its last key or mark.
  AnimationClip& Length(float seconds);

  const std::string& name() const { return name_; }
  bool loop() const { return loop_; }
  float length() const;
  const std::vector<AnimationCurve>& curves() const { return curves_; }
  const std::vector<AnimationMark>& marks() const { return marks_; }  // sorted by time
  bool HasMark(std::string_view mark) const;

 private:
  std::string name_;
  bool loop_ = false;
  float length_ = -1.0f;
  float lastTime_ = 0.0f;  // the latest key or mark, kept as they come (animators ask every frame)
  std::vector<AnimationCurve> curves_;
  std::vector<AnimationMark> marks_;
};

}  // namespace engine
