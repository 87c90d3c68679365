#pragma once
// A vertical list the finger drags: the scroll view's own rectangle is the viewport, and its
// content (a child, anchored to the top and usually fitted by a GridLayout) moves inside it.
// Released with speed it flies on, slowing by decelerationRate per second; pulled beyond its
// ends it stretches (elastically) and springs back in about `elasticity` seconds. What lies
// outside the viewport is clipped: neither drawn nor touched. It runs in real time.
#include "engine/scene/Cloneable.h"
#include "engine/scene/References.h"
#include "engine/system/Math.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UIRoles.h"

namespace engine {
class CloneMap;
}  // namespace engine

namespace engine::ui {

class RectTransform;

class ScrollView : public Cloneable<ScrollView>, public PointerHandler {
 public:
  ScrollView() { AddRole(kRoleScrollView); }
  RectTransform* content() const { return content_; }
  // The content is anchored to the viewport's top (anchors 0,1 - 1,1, pivot 0.5,1).
  void SetContent(RectTransform* content);

  float decelerationRate() const { return decelerationRate_; }
  void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
  float elasticity() const { return elasticity_; }
  void SetElasticity(float seconds) { elasticity_ = seconds; }
  bool inertia() const { return inertia_; }
  void SetInertia(bool on) { inertia_ = on; }

  // How far the content is scrolled down from its top, in canvas units, and the most it can.
  float scrollOffset() const;
  float maxScrollOffset() const;
  void SetScrollOffset(float offset);  // clamped, stops any motion
  // 1 at the top, 0 at the bottom (Unity's verticalNormalizedPosition).
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float position);
  // Canvas units per second, positive while the content moves up.
  float velocity() const { return velocity_; }
  bool isDragging() const { return dragging_; }

  // Advance the fling and the spring by dt seconds (LateUpdate does it with real time).
  void Step(float dt);

  void LateUpdate() override;
  void OnDisable() override;
  void RemapReferences(const CloneMap& map) override;

  bool WantsDrag() const override { return true; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  float Overshoot(float offset) const;  // beyond the range: negative above the top
  void Scroll(float offset);

  RectTransform* content_ = nullptr;
  float decelerationRate_ = 0.135f;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float velocity_ = 0.0f;
  bool dragging_ = false;
  float dragStartOffset_ = 0.0f;
  float dragStartY_ = 0.0f;  // screen pixels
  float previousOffset_ = 0.0f;

 public:
  // The members that point at objects: copies take them over and Instantiate redirects them.
  static constexpr auto kReferences = References(&ScrollView::content_);
};

}  // namespace engine::ui
