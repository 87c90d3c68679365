/*
 * Turns anchors, pivots and transforms into a rectangle plus a matrix to screen pixels. CanvasNode
 * gives the root and ChildNode derives one level from its parent, so a parent must be resolved
 * before its children; Resolve does this by recursion. ScreenBounds and Contains then use the
 * finished node.
 */
#include "engine/ui/UILayout.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

UINode UILayout::CanvasNode() {
  const float s = Canvas::ScaleFactor();
  const Vec2 size = Canvas::Size();
  UINode node;
  // Canvas y runs up and screen y down, hence the origin at the bottom edge and the negative ay.
  // With scale 2 and height 300 the origin is at pixel 600, and canvas y 300 lands on pixel 0.
  node.matrix.origin = {0.0f, size.y * s};
  node.matrix.ax = {s, 0.0f};
  node.matrix.ay = {0.0f, -s};
  node.rect = {0.0f, 0.0f, size.x, size.y};
  return node;
}

UINode UILayout::ChildNode(const UINode& parent, const GameObject& child) {
  const auto* rt = child.GetComponent<RectTransform>();
  const Vec2 anchorMin = rt ? rt->anchorMin() : Vec2{0.0f, 0.0f};
  const Vec2 anchorMax = rt ? rt->anchorMax() : Vec2{1.0f, 1.0f};
  const Vec2 pivot = rt ? rt->pivot() : Vec2{0.5f, 0.5f};
  const Vec2 sizeDelta = rt ? rt->sizeDelta() : Vec2{};
  const Transform& t = child.transform();

  const UIRect& p = parent.rect;
  const Vec2 lo{p.x + p.width * anchorMin.x, p.y + p.height * anchorMin.y};
  const Vec2 hi{p.x + p.width * anchorMax.x, p.y + p.height * anchorMax.y};
  const Vec2 span = hi - lo;
  // With equal anchors the span is zero and sizeDelta is the size itself. With anchors 0 and 1 in
  // a parent 200 wide, a sizeDelta of -20 gives 180.
  const Vec2 size = span + sizeDelta;
  const Vec2 pivotAt = lo + Vec2{span.x * pivot.x, span.y * pivot.y} + t.localPosition();

  const float radians = t.localRotation() * kDegToRad;
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  const Vec2 scale = t.localScale();
  const UIMatrix& m = parent.matrix;
  UINode node;
  node.matrix.origin = m.Apply(pivotAt);
  // The child's scaled and rotated axes are expressed through the parent's, so scale and rotation
  // add up down the hierarchy.
  node.matrix.ax = m.ax * (c * scale.x) + m.ay * (s * scale.x);
  node.matrix.ay = m.ax * (-s * scale.y) + m.ay * (c * scale.y);
  // Placed around the pivot, so that rotation and scale turn about it: width 180 with pivot 0.5
  // starts at -90.
  node.rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
  return node;
}

UINode UILayout::Resolve(const GameObject& object) {
  // A canvas ends the climb even when it has a parent, so what lies above it has no effect.
  if (object.GetComponent<Canvas>() != nullptr || object.parent() == nullptr) return CanvasNode();
  return ChildNode(Resolve(*object.parent()), object);
}

UIRect UILayout::ScreenBounds(const UINode& node) {
  const UIRect& r = node.rect;
  const Vec2 corners[4] = {node.matrix.Apply({r.x, r.y}), node.matrix.Apply({r.xMax(), r.y}),
                           node.matrix.Apply({r.x, r.yMax()}), node.matrix.Apply({r.xMax(), r.yMax()})};
  // All four corners are needed, because under rotation any of them can be the outermost.
  Vec2 lo = corners[0];
  Vec2 hi = corners[0];
  for (const Vec2& c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  return UIRect::FromMinMax(lo, hi);
}

bool UILayout::Contains(const UINode& node, Vec2 screen) {
  Vec2 local;
  // A matrix that cannot be inverted contains no point.
  return node.matrix.Invert(screen, local) && node.rect.Contains(local);
}

}  // namespace engine::ui
