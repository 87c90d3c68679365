#pragma once
// The root of an interface: everything below it is laid out in canvas units, which the screen
// scales from the 750 x 1624 reference by its width (scale = screen width / 750; the canvas is
// then 750 units wide and as high as the screen's aspect makes it). Canvases are drawn after
// the world, lowest sort order first (equal orders in creation order), each in hierarchy
// order; the last drawn is the first to take a touch.
//
// Canvas units have y up with the origin at the bottom-left corner, as anchors are given.
// The interface classes live in engine::ui (engine::ui::Image beside the pixel engine::Image).
#include <cstdint>
#include <vector>

#include "engine/scene/Cloneable.h"
#include "engine/system/Math.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIRoles.h"

namespace engine {
class Display;
class Draw;
}  // namespace engine

namespace engine::ui {

// Parts of the screen the system covers (a notch, a home bar), in screen pixels.
struct SafeAreaInsets {
  float left = 0.0f;
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
};

class Canvas : public Cloneable<Canvas> {
 public:
  static constexpr float kReferenceWidth = 750.0f;
  static constexpr float kReferenceHeight = 1624.0f;

  int sortOrder() const { return sortOrder_; }
  void SetSortOrder(int order);

  // Screen pixels per canvas unit, from the current screen (Screen::width()).
  static float ScaleFactor();
  // The canvas in canvas units: 750 wide, screen height / scale high.
  static Vec2 Size();
  UIRect rect() const { return {0.0f, 0.0f, Size().x, Size().y}; }

  static Vec2 CanvasToScreen(Vec2 canvasPoint);
  static Vec2 ScreenToCanvas(Vec2 screenPoint);

  static void SetSafeAreaInsets(SafeAreaInsets insets);
  static SafeAreaInsets safeAreaInsets();

  // Active canvases in drawing order (valid until one is enabled, disabled or re-sorted).
  static const std::vector<Canvas*>& All();
  // Draws every active canvas over what is already on the display (the Renderer calls it
  // after the world).
  static void RenderAll(Draw& draw);

  std::uint64_t creationOrder() const { return creation_; }

  Canvas();
  Canvas(const Canvas& other);
  void OnEnable() override;
  void OnDisable() override;

 private:
  int sortOrder_ = 0;
  std::uint64_t creation_ = 0;
};

}  // namespace engine::ui
