#pragma once
// The guidance prop's display: sectors round the hooked node that show where to let go.
// Each part is a sector renderer whose slice starts at its own +y axis (start angle 90) and
// sweeps Angle degrees counter-clockwise; turning it by -Angle/2 - 90 centres the slice on
// the node's right, the release point of an anticlockwise swing. The ball mirrors the whole
// display for clockwise swings.
#include <vector>

#include "engine/scene/Cloneable.h"
#include "engine/scene/References.h"
#include "engine/system/Math.h"

namespace engine {
class CloneMap;
class GameObject;
}  // namespace engine

class GuideCircle : public engine::Cloneable<GuideCircle> {
 public:
  struct GuideCirclePart {
    engine::GameObject* Ref = nullptr;  // carries a SectorRenderer
    float Angle = 0.0f;                 // the slice's width in degrees
    engine::Color Color = engine::Color::White();

    // The members that point at objects: copies take them over and Instantiate redirects them.
    static constexpr auto kReferences = engine::References(&GuideCirclePart::Ref);
  };

  std::vector<GuideCirclePart> GuideCircleParts;

  // Applies the parts' widths and colours; the level rules call it after setting the first
  // part's width to the level's perfect angle.
  void RefreshGuideCircleParts();

  void Start() override;
  void RemapReferences(const engine::CloneMap& map) override;

 public:
  // The members that point at objects: copies take them over and Instantiate redirects them.
  static constexpr auto kReferences = engine::References(&GuideCircle::GuideCircleParts);
};
