/*
 * Scrolls a content rectangle vertically inside this object's own rectangle. The scroll offset is
 * the content's anchored y: 0 shows the top, larger values move the content up. During a drag
 * OnDrag places the content and Step only samples its speed; after release Step moves it each
 * frame, springing back from beyond an end or gliding on with that speed. Both share velocity_ and
 * previousOffset_, so code that jumps the content must bring them up to date, as SetScrollOffset
 * does.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/system/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UILayout.h"

namespace engine::ui {
namespace {

// How far content pulled `overshoot` beyond an end actually goes: less and less, never more
// than the viewport.
float Rubber(float overshoot, float viewSize) {
  if (viewSize <= 0.0f) return 0.0f;
  // Expects a positive overshoot. In a view of 400, a pull of 100 moves the content about 48.
  return (1.0f - 1.0f / (overshoot * 0.55f / viewSize + 1.0f)) * viewSize;
}

// A critically damped spring towards `target` over about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  // Approximates exp(-x) closely: x = 1 gives 0.368. The caller keeps `velocity` between frames,
  // so the motion stays smooth.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // Never past the target.
  if ((target - current > 0.0f) == (result > target)) {
    result = target;
    velocity = 0.0f;
  }
  return result;
}

}  // namespace

void ScrollView::SetContent(RectTransform* content) {
  content_ = content;
  if (!content_) return;
  // Pinned to the top edge with the pivot at its own top, the content has anchored y equal to the
  // scroll offset. The zero width delta makes it as wide as its parent, and the y delta remains
  // its height.
  content_->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  content_->SetPivot({0.5f, 1.0f});
  content_->SetSizeDelta({0.0f, content_->sizeDelta().y});
  previousOffset_ = scrollOffset();
}

float ScrollView::scrollOffset() const { return content_ ? content_->anchoredPosition().y : 0.0f; }

float ScrollView::maxScrollOffset() const {
  if (!content_) return 0.0f;
  const float view = UILayout::Resolve(gameObject()).rect.height;
  const float height = UILayout::Resolve(content_->gameObject()).rect.height;
  return std::max(0.0f, height - view);
}

void ScrollView::Scroll(float offset) {
  if (!content_) return;
  const Vec2 p = content_->anchoredPosition();
  // Not clamped here, because drags and the spring need offsets beyond the ends.
  if (p.y != offset) content_->SetAnchoredPosition({p.x, offset});
}

void ScrollView::SetScrollOffset(float offset) {
  Scroll(std::clamp(offset, 0.0f, maxScrollOffset()));
  velocity_ = 0.0f;
  previousOffset_ = scrollOffset();
}

float ScrollView::verticalNormalizedPosition() const {
  const float range = maxScrollOffset();
  // 1 is the top and 0 the bottom: offset 150 of 600 gives 0.75. Content that fits the view
  // reports 1.
  return range > 0.0f ? 1.0f - std::clamp(scrollOffset() / range, 0.0f, 1.0f) : 1.0f;
}

void ScrollView::SetVerticalNormalizedPosition(float position) {
  SetScrollOffset((1.0f - std::clamp(position, 0.0f, 1.0f)) * maxScrollOffset());
}

float ScrollView::Overshoot(float offset) const {
  // Signed, so that offset minus the result is the nearest end: 620 of 600 gives 20, and -30 gives
  // -30.
  if (offset < 0.0f) return offset;
  const float range = maxScrollOffset();
  return offset > range ? offset - range : 0.0f;
}

void ScrollView::Step(float dt) {
  // A zero dt would divide by zero in the speed sample below.
  if (!content_ || !(dt > 0.0f)) return;
  const float offset = scrollOffset();
  if (dragging_) {
    // The release speed: the recent motion, smoothed over a few frames.
    const float now = (offset - previousOffset_) / dt;
    // Moving 10 units in 1/60 s is a sample of 600, a sixth of which is taken per frame. A finger
    // resting before it lifts feeds in zeros, so the glide dies away.
    velocity_ += (now - velocity_) * std::min(1.0f, dt * 10.0f);
    previousOffset_ = offset;
    return;
  }
  const float over = Overshoot(offset);
  float next = offset;
  if (over != 0.0f) {
    const float bound = offset - over;
    next = elasticity_ > 0.0f ? SmoothDamp(offset, bound, velocity_, elasticity_, dt) : bound;
    // The spring only nears its end: settle it once the rest is below a hundredth of a unit.
    if (elasticity_ <= 0.0f || (std::fabs(next - bound) < 0.01f && std::fabs(velocity_) < 1.0f)) {
      next = bound;
      velocity_ = 0.0f;
    }
  } else if (inertia_ && velocity_ != 0.0f) {
    // decelerationRate_ is the share of speed left after one second, whatever the frame rate: 0.25
    // leaves half after half a second.
    velocity_ *= std::pow(decelerationRate_, dt);
    if (std::fabs(velocity_) < 1.0f) velocity_ = 0.0f;
    next = offset + velocity_ * dt;
    // With elasticity the glide may run past the end, and the spring takes over on the next step
    // with the speed left.
    if (elasticity_ <= 0.0f) next = std::clamp(next, 0.0f, maxScrollOffset());
  } else {
    velocity_ = 0.0f;
  }
  Scroll(next);
  previousOffset_ = next;
}

void ScrollView::LateUpdate() { Step(Time::unscaledDeltaTime()); }

void ScrollView::OnDisable() {
  // Further OnDrag calls are ignored until a new drag begins.
  dragging_ = false;
  velocity_ = 0.0f;
}

void ScrollView::RemapReferences(const CloneMap& map) { engine::RemapReferencesOf(map, *this); }

void ScrollView::OnPointerDown(const PointerEvent& /*event*/) {
  // A finger on a flying list holds it.
  velocity_ = 0.0f;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  dragging_ = true;
  velocity_ = 0.0f;
  dragStartOffset_ = scrollOffset();
  dragStartY_ = event.position.y;
  previousOffset_ = dragStartOffset_;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging_ || !content_) return;
  const float s = Canvas::ScaleFactor();
  // A finger moving up (screen y falling) moves the content up.
  float offset = dragStartOffset_ + (dragStartY_ - event.position.y) / s;
  const float view = UILayout::Resolve(gameObject()).rect.height;
  const float range = maxScrollOffset();
  if (elasticity_ <= 0.0f) {
    offset = std::clamp(offset, 0.0f, range);
  } else if (offset < 0.0f) {
    offset = -Rubber(-offset, view);
  } else if (offset > range) {
    offset = range + Rubber(offset - range, view);
  }
  Scroll(offset);
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/) {
  dragging_ = false;
  // With inertia the sampled speed is kept for Step to glide on.
  if (!inertia_) velocity_ = 0.0f;
}

}  // namespace engine::ui
