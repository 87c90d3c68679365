#pragma once
// A stretch of the level that floating texts (a release's "Perfect !!!") must not cover: a
// boss's body and its hit-point bar. While enabled it is listed; PlaceBelow moves a text
// that would rise into one down below it.
#include <vector>

#include "engine/scene/Cloneable.h"
#include "engine/system/Math.h"

class TextKeepOut : public engine::Cloneable<TextKeepOut> {
 public:
  engine::Vec2 Size{0.0f, 0.0f};    // world units, unturned
  engine::Vec2 Offset{0.0f, 0.0f};  // of its centre from the object

  // `at`: where a text of half size `half` starts; it then rises `rise`. The place unchanged
  // when its way crosses no listed stretch, else low enough that it ends under them.
  static engine::Vec2 PlaceBelow(engine::Vec2 at, engine::Vec2 half, float rise, float margin);

  void OnEnable() override;
  void OnDisable() override;
  unsigned PerFrameWork() const override { return 0; }

 private:
  static std::vector<const TextKeepOut*>& Listed();
};
