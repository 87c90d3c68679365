#pragma once
// A fading streak behind a moving object. Every frame (in LateUpdate, after the game has
// moved things) it lays its object's world position down as a new point once the object has
// moved minVertexDistance from the last one; a point lives `time` seconds of game time
// (or real time with useUnscaledTime). The newest end, at the object, has the start width
// and colour; each point moves towards the end width and colour as it ages.
//
// Clear() forgets every point: the trail is cut (a ball wrapping round a screen edge).
// Detach() lets the trail go: its object moves to the scene root where it stands, lays no
// more points, lets the ones it has fade out in place and destroys itself when the last is
// gone. Keep a trail on an object of its own (a child of the ball) so that this takes nothing
// else with it. When an attached trail's object is destroyed, a new object named
// "<name> (fading)" takes over its points and fades them out the same way
// (fadeOutOnDestroy, on by default).
//
// Points live in a ring of fixed size (capacity); laying and drawing allocate nothing.
// A copy (Instantiate) has the settings and no points. Re-enabling a trail starts it afresh.
#include <cstddef>

#include "engine/render/Renderable.h"
#include "engine/render/Stroke.h"
#include "engine/render/TrailPoints.h"
#include "engine/scene/Cloneable.h"
#include "engine/system/Math.h"

namespace engine {

class TrailRenderer : public Cloneable<TrailRenderer, Renderable> {
 public:
  static constexpr std::size_t kDefaultCapacity = 256;

  TrailRenderer();
  TrailRenderer(const TrailRenderer& other);

  // Seconds a point lives; a value that is not positive and finite is refused (logged).
  float time() const { return settings_.time; }
  void SetTime(float seconds);
  float minVertexDistance() const { return settings_.minVertexDistance; }
  void SetMinVertexDistance(float distance) { settings_.minVertexDistance = distance; }

  float startWidth() const { return settings_.startWidth; }
  float endWidth() const { return settings_.endWidth; }
  void SetWidth(float width) { settings_.startWidth = settings_.endWidth = width; }
  void SetStartWidth(float width) { settings_.startWidth = width; }
  void SetEndWidth(float width) { settings_.endWidth = width; }
  Color startColor() const { return settings_.startColor; }
  Color endColor() const { return settings_.endColor; }
  void SetStartColor(Color color) { settings_.startColor = color; }
  void SetEndColor(Color color) { settings_.endColor = color; }

  // Off: no new points and no end at the object; the points laid fade on.
  bool emitting() const { return settings_.emitting; }
  void SetEmitting(bool on) { settings_.emitting = on; }
  bool useUnscaledTime() const { return settings_.useUnscaledTime; }
  void SetUseUnscaledTime(bool on) { settings_.useUnscaledTime = on; }
  bool fadeOutOnDestroy() const { return settings_.fadeOutOnDestroy; }
  void SetFadeOutOnDestroy(bool on) { settings_.fadeOutOnDestroy = on; }
  std::size_t capacity() const { return points_.capacity(); }
  void SetCapacity(std::size_t points);

  void Clear() { points_.Clear(); }
  void Detach();
  bool isDetached() const { return detached_; }

  // The points laid and still alive, oldest first (the moving end at the object not counted).
  std::size_t pointCount() const { return points_.size(); }
  Vec2 GetPoint(std::size_t index) const { return points_[index].at; }

  void LateUpdate() override;
  void OnDestroy() override;
  void Render(Draw& draw) override;

 protected:
  void OnRenderableEnable() override { points_.Clear(); }

 private:
  struct Settings {
    float time = 0.5f;
    float minVertexDistance = 0.1f;
    float startWidth = 0.2f;
    float endWidth = 0.0f;
    Color startColor = Color::White();
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    bool emitting = true;
    bool useUnscaledTime = false;
    bool fadeOutOnDestroy = true;
  };

  double Now() const;
  bool DrawsHead() const { return settings_.emitting && !detached_; }
  void LayPoint();
  void AddToStroke(Vec2 at, double age);
  void HandOverToFader();

  Settings settings_;
  TrailPoints points_{kDefaultCapacity};
  Stroke stroke_;
  bool detached_ = false;
};

}  // namespace engine
