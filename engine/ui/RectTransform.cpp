/*
 * Keeps an interface object's anchors, pivot and size, and converts between the ways of stating
 * them. Position, rotation and scale live in the object's Transform; the edge offsets are derived
 * from position, size and pivot, so setting one rewrites both position and size. Rectangles and
 * screen positions are resolved through UILayout at each call, so keep the result when it is
 * needed several times.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UILayout.h"

namespace engine::ui {

bool UIMatrix::Invert(Vec2 screen, Vec2& local) const {
  const float det = ax.x * ay.y - ay.x * ax.y;
  // The determinant is the signed area one square unit covers on the screen; near 0 there is no
  // inverse, and `local` is left untouched. With axes (2, 0) and (0, -2), a point (10, -6) from
  // the origin gives local (5, 3).
  if (std::fabs(det) < 1e-9f) return false;
  const Vec2 d = screen - origin;
  local = {(d.x * ay.y - ay.x * d.y) / det, (ax.x * d.y - d.x * ax.y) / det};
  return true;
}

RectTransform& RectTransform::Create(std::string name, GameObject& parent) {
  GameObject& object = GameObject::Create(std::move(name), &parent.transform());
  return object.AddComponent<RectTransform>();
}

RectTransform& RectTransform::Of(GameObject& object) {
  if (auto* rt = object.GetComponent<RectTransform>()) return *rt;
  // A new component starts at 100 x 100 on the parent's centre, so this call can change the
  // layout.
  return object.AddComponent<RectTransform>();
}

Vec2 RectTransform::anchoredPosition() const { return transform().localPosition(); }
void RectTransform::SetAnchoredPosition(Vec2 p) { transform().SetLocalPosition(p); }
float RectTransform::rotation() const { return transform().localRotation(); }
void RectTransform::SetRotation(float degrees) { transform().SetLocalRotation(degrees); }
Vec2 RectTransform::scale() const { return transform().localScale(); }
void RectTransform::SetScale(Vec2 s) { transform().SetLocalScale(s); }

Vec2 RectTransform::offsetMin() const {
  const Vec2 p = anchoredPosition();
  return {p.x - sizeDelta_.x * pivot_.x, p.y - sizeDelta_.y * pivot_.y};
}

Vec2 RectTransform::offsetMax() const {
  const Vec2 p = anchoredPosition();
  return {p.x + sizeDelta_.x * (1.0f - pivot_.x), p.y + sizeDelta_.y * (1.0f - pivot_.y)};
}

// Moves the lower-left corner and holds the upper-right one. At position 10, width 100 and pivot
// 0.5 the offsets are -40 and 60; setting the first to -20 gives width 80 and position 20, and the
// other stays 60.
void RectTransform::SetOffsetMin(Vec2 offset) {
  const Vec2 d = offset - offsetMin();
  sizeDelta_ -= d;
  SetAnchoredPosition(anchoredPosition() + Vec2{d.x * (1.0f - pivot_.x), d.y * (1.0f - pivot_.y)});
}

void RectTransform::SetOffsetMax(Vec2 offset) {
  const Vec2 d = offset - offsetMax();
  sizeDelta_ += d;
  SetAnchoredPosition(anchoredPosition() + Vec2{d.x * pivot_.x, d.y * pivot_.y});
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
  SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  SetOffsetMin({left, bottom});
  // Insets point inwards, so the upper-right ones are negated: left 10 and right 20 give a size
  // delta of -30.
  SetOffsetMax({-right, -top});
}

void RectTransform::StretchToSafeArea() {
  const SafeAreaInsets insets = Canvas::safeAreaInsets();
  const float s = Canvas::ScaleFactor();
  // The insets are in screen pixels: 60 at scale 1.5 is 40 canvas units.
  Stretch(insets.left / s, insets.bottom / s, insets.right / s, insets.top / s);
}

void RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size) {
  // Equal anchors span nothing, so the size delta is the whole size.
  SetAnchors(anchor, anchor);
  sizeDelta_ = size;
  SetAnchoredPosition(position);
}

UIRect RectTransform::rect() const { return UILayout::Resolve(gameObject()).rect; }

UIMatrix RectTransform::ScreenMatrix() const { return UILayout::Resolve(gameObject()).matrix; }

UIRect RectTransform::ScreenRect() const { return UILayout::ScreenBounds(UILayout::Resolve(gameObject())); }

Vec2 RectTransform::ScreenCentre() const {
  const UINode node = UILayout::Resolve(gameObject());
  return node.matrix.Apply(node.rect.centre());
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
  return UILayout::Contains(UILayout::Resolve(gameObject()), screen);
}

Canvas* RectTransform::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

}  // namespace engine::ui
