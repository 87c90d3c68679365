#pragma once
// The finger hint the HUD shows: a floating finger and a clicking finger. Their motion is
// the object's own looping animation; no code drives it.
#include "engine/scene/Cloneable.h"
#include "engine/scene/References.h"

namespace engine {
class CloneMap;
}  // namespace engine
namespace engine::ui {
class Image;
}  // namespace engine::ui

class FingerAni : public engine::Cloneable<FingerAni> {
 public:
  engine::ui::Image* FloatFinger = nullptr;
  engine::ui::Image* ClickFinger = nullptr;

  void RemapReferences(const engine::CloneMap& map) override;

 public:
  // The members that point at objects: copies take them over and Instantiate redirects them.
  static constexpr auto kReferences = engine::References(&FingerAni::FloatFinger, &FingerAni::ClickFinger);
};
