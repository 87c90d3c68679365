#pragma once
// A line through two or more points: the ball's rope, pointers, outlines. Points are in world
// units, or in the object's own space (moved, turned and scaled with it) when useWorldSpace
// is off. Width and colour run from the first point to the last, spread by length; round
// caps are optional. Widths are world units and do not follow the object's scale.
// Once the count is set, moving points and drawing allocate nothing.
#include <span>
#include <vector>

#include "engine/render/Renderable.h"
#include "engine/render/Stroke.h"
#include "engine/scene/Cloneable.h"
#include "engine/system/Math.h"

namespace engine {

class LineRenderer : public Cloneable<LineRenderer, Renderable> {
 public:
  LineRenderer() = default;

  int positionCount() const { return static_cast<int>(positions_.size()); }
  // A negative count is refused (logged). New points start at the origin.
  void SetPositionCount(int count);
  // An index outside 0 .. positionCount - 1 is refused (logged); Get then gives the origin.
  void SetPosition(int index, Vec2 position);
  Vec2 GetPosition(int index) const;
  // Sets the count too.
  void SetPositions(std::span<const Vec2> positions);

  bool useWorldSpace() const { return useWorldSpace_; }
  void SetUseWorldSpace(bool on) { useWorldSpace_ = on; }

  float startWidth() const { return startWidth_; }
  float endWidth() const { return endWidth_; }
  void SetWidth(float width) { startWidth_ = endWidth_ = width; }
  void SetStartWidth(float width) { startWidth_ = width; }
  void SetEndWidth(float width) { endWidth_ = width; }

  Color startColor() const { return startColor_; }
  Color endColor() const { return endColor_; }
  void SetColor(Color color) { startColor_ = endColor_ = color; }
  void SetStartColor(Color color) { startColor_ = color; }
  void SetEndColor(Color color) { endColor_ = color; }

  bool roundCaps() const { return roundCaps_; }
  void SetRoundCaps(bool on) { roundCaps_ = on; }

  // The points as drawn, in world units (valid after the last Render).
  std::span<const Vec2> worldPositions() const { return world_; }

  void Render(Draw& draw) override;

 private:
  bool Uniform() const { return startWidth_ == endWidth_ && startColor_ == endColor_ && !roundCaps_; }
  bool CheckIndex(int index, const char* what) const;
  void ToWorld();
  void BuildStroke();

  std::vector<Vec2> positions_;
  std::vector<Vec2> world_;
  Stroke stroke_;
  bool useWorldSpace_ = true;
  float startWidth_ = 0.1f;
  float endWidth_ = 0.1f;
  Color startColor_ = Color::White();
  Color endColor_ = Color::White();
  bool roundCaps_ = false;
};

}  // namespace engine
