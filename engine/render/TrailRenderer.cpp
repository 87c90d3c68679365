/*
 * Records where the object has been as timed points and draws them as one stroke, oldest first.
 * LateUpdate expires old points and then lays a new one; Render only reads them, and works out
 * width and colour from their age at that moment. Detach and OnDestroy both lead to a detached
 * trail, which destroys its object once its points are gone.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"

namespace engine {

// One more than the ring holds, for the end at the object that Render adds.
TrailRenderer::TrailRenderer() { stroke_.Reserve(points_.capacity() + 1); }

// The detached state is not copied, so a copy of a detached trail lays points again.
TrailRenderer::TrailRenderer(const TrailRenderer& other)
    : Cloneable<TrailRenderer, Renderable>(other), settings_(other.settings_), points_(other.points_) {
  stroke_.Reserve(points_.capacity() + 1);
}

void TrailRenderer::SetTime(float seconds) {
  if (!(seconds > 0.0f) || !std::isfinite(seconds)) {
    log::Warn("trail on '" + gameObject().Path() + "': time " + std::to_string(seconds) + " refused; it stays " +
              std::to_string(settings_.time));
    return;
  }
  settings_.time = seconds;
}

void TrailRenderer::SetCapacity(std::size_t points) {
  points_.SetCapacity(points);
  // Asks the ring for its capacity, as it may have raised a number that was too small.
  stroke_.Reserve(points_.capacity() + 1);
}

double TrailRenderer::Now() const {
  return settings_.useUnscaledTime ? Time::unscaledTimeAsDouble() : Time::timeAsDouble();
}

void TrailRenderer::Detach() {
  if (detached_) return;
  detached_ = true;
  if (transform().parent() != nullptr) transform().SetParent(nullptr, true);
  // Points of an inactive trail are stale: it would start afresh anyway.
  if (points_.empty() || !isActiveAndEnabled()) Destroy(gameObject());
}

void TrailRenderer::LateUpdate() {
  points_.Expire(Now(), settings_.time);
  if (detached_) {
    if (points_.empty()) Destroy(gameObject());
    return;
  }
  if (settings_.emitting) LayPoint();
}

void TrailRenderer::LayPoint() {
  const Vec2 at = transform().position();
  // With a distance of 0.1, an object moving 0.04 a frame in a straight line lays a point every
  // third frame.
  if (!points_.empty() && Vec2::Distance(points_.newest().at, at) < settings_.minVertexDistance) return;
  points_.Push(at, Now());
}

void TrailRenderer::OnDestroy() {
  if (!detached_ && settings_.fadeOutOnDestroy && !points_.empty()) HandOverToFader();
}

// The points are left where they lie, on an object of their own that dies when they have faded.
void TrailRenderer::HandOverToFader() {
  GameObject& fader = GameObject::Create(gameObject().name() + " (fading)");
  fader.transform().SetPosition(transform().position());
  fader.transform().SetLocalZ(transform().z());
  // The copy brings the settings but no points, so these are taken over separately.
  TrailRenderer& copy = fader.AddComponent<TrailRenderer>(*this);
  copy.points_.TakeFrom(points_);
  copy.detached_ = true;
}

void TrailRenderer::AddToStroke(Vec2 at, double age) {
  // With the default settings, a point aged 0.2 of 0.5 seconds has t = 0.4 and width 0.12. The
  // clamp holds points past their time at the end values.
  const float t = std::clamp(static_cast<float>(age / static_cast<double>(settings_.time)), 0.0f, 1.0f);
  stroke_.Add(at, settings_.startWidth + (settings_.endWidth - settings_.startWidth) * t,
              Color::Lerp(settings_.startColor, settings_.endColor, t));
}

void TrailRenderer::Render(Draw& draw) {
  const double now = Now();
  stroke_.Clear();
  for (std::size_t i = 0; i < points_.size(); ++i) AddToStroke(points_[i].at, now - points_[i].born);
  // Closes the gap between the newest point and the object, which may be almost minVertexDistance.
  if (DrawsHead()) AddToStroke(transform().position(), 0.0);
  stroke_.Render(draw, false);
}

}  // namespace engine
