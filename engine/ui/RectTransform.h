#pragma once
// The rectangle of an interface object, relative to its parent's rectangle (Unity's model):
// anchorMin/anchorMax are fractions of the parent's rectangle (0,0 bottom-left, 1,1 top-right);
// equal anchors pin the object to a point, different ones stretch it. sizeDelta is the size
// beyond the anchors' span; the pivot (a fraction of the object's own rectangle) sits at the
// anchored position measured from the anchors' reference point. Units are canvas units.
//
// The anchored position, rotation and scale are the object's Transform local position,
// rotation and scale, so animator tracks and tweens on the transform move interface objects
// too. An object under a canvas without a RectTransform fills its parent.
#include <string>

#include "engine/scene/Cloneable.h"
#include "engine/system/Math.h"
#include "engine/ui/UIRect.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace engine::ui {

class Canvas;

// Canvas units to screen pixels for one object: screen = origin + ax * x + ay * y, where (x, y)
// is a point of the object's local rectangle.
struct UIMatrix {
  Vec2 origin;
  Vec2 ax{1.0f, 0.0f};
  Vec2 ay{0.0f, -1.0f};
  Vec2 Apply(Vec2 local) const { return origin + ax * local.x + ay * local.y; }
  // Screen point to local; false when the matrix is degenerate (scale 0).
  bool Invert(Vec2 screen, Vec2& local) const;
};

class RectTransform : public Cloneable<RectTransform> {
 public:
  // A child object with a RectTransform (centred on the parent, size 100 x 100).
  static RectTransform& Create(std::string name, GameObject& parent);
  // The object's RectTransform, added when it has none.
  static RectTransform& Of(GameObject& object);

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  void SetAnchorMin(Vec2 a) { anchorMin_ = a; }
  void SetAnchorMax(Vec2 a) { anchorMax_ = a; }
  void SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
  }
  Vec2 pivot() const { return pivot_; }
  void SetPivot(Vec2 p) { pivot_ = p; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 s) { sizeDelta_ = s; }
  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(Vec2 p);
  float rotation() const;  // degrees, counter-clockwise
  void SetRotation(float degrees);
  Vec2 scale() const;
  void SetScale(Vec2 s);

  // The corners' offsets from their anchors (bottom-left and top-right), as an alternative
  // to position and size for stretched objects.
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void SetOffsetMin(Vec2 offset);
  void SetOffsetMax(Vec2 offset);
  // Anchors 0..1 with these insets from the parent's edges (a full-screen blocker: all 0).
  void Stretch(float left = 0.0f, float bottom = 0.0f, float right = 0.0f, float top = 0.0f);
  // Stretch inside the screen's safe area (for a direct child of the canvas).
  void StretchToSafeArea();
  // A fixed size at an anchor point: Place({0.5f, 1}, {0, -80}, {600, 120}) hangs from the top.
  void Place(Vec2 anchor, Vec2 position, Vec2 size);

  // Resolved now from the hierarchy (nothing is cached, so a change shows at once).
  // The object's rectangle in its own canvas units, the pivot at (0, 0).
  UIRect rect() const;
  Vec2 size() const { return rect().size(); }
  UIMatrix ScreenMatrix() const;
  // The screen-pixel box around the object (rotation included), and its centre.
  UIRect ScreenRect() const;
  Vec2 ScreenCentre() const;
  bool ContainsScreenPoint(Vec2 screen) const;
  // The canvas the object is under, or null.
  Canvas* canvas() const;

 private:
  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace engine::ui
