#pragma once
// The orthographic camera: it shows `orthographicSize` world units above and below its
// position, as wide as the screen's shape allows, on its background colour. The first
// enabled camera is Camera::main(), the one the Renderer draws through. The camera's
// rotation is not applied.
//
// Screen points are renderer pixels from the top-left corner, y down: the same points
// touches arrive in.
#include "engine/render/ScreenMapping.h"
#include "engine/scene/Cloneable.h"
#include "engine/system/Math.h"

namespace engine {

// An axis-aligned rectangle in world units.
struct WorldRect {
  Vec2 min;
  Vec2 max;
  constexpr Vec2 size() const { return max - min; }
  constexpr Vec2 centre() const { return (min + max) * 0.5f; }
  constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

class Camera : public Cloneable<Camera> {
 public:
  static constexpr float kDefaultOrthographicSize = 5.0f;

  Camera() = default;
  Camera(const Camera&) = default;
  ~Camera() override;

  // Null while no camera is enabled.
  static Camera* main();

  // Half the view's height in world units; a size that is not positive is refused (logged).
  float orthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float halfHeight);
  Color backgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(Color color) { backgroundColor_ = color; }

  // The screen it draws on (Screen::width / height).
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  Vec2 WorldToScreenPoint(Vec2 world) const;
  Vec2 ScreenToWorldPoint(Vec2 screen) const;
  // What it shows, in world units.
  WorldRect ViewRect() const;
  // World to pixels for a screen of this size (the Renderer passes the display's), shifted
  // by the draw offset.
  ScreenMapping MappingFor(int screenWidth, int screenHeight) const;
  // A shift of what is drawn, in world units, that nothing else sees: a shake or a kick moves
  // the picture, not the camera (ViewRect and the transform stay where they are).
  Vec2 drawOffset() const { return drawOffset_; }
  void SetDrawOffset(Vec2 offset) { drawOffset_ = offset; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  float orthographicSize_ = kDefaultOrthographicSize;
  Vec2 drawOffset_{};
  Color backgroundColor_{0.19f, 0.30f, 0.47f, 1.0f};
};

}  // namespace engine
