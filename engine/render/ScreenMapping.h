#pragma once
// How world units land on renderer pixels: a scale and two matching centres. Screen pixels
// run from the top-left corner, x right and y down; the world's y runs up.
#include "engine/system/Math.h"

namespace engine {

struct ScreenMapping {
  Vec2 worldCentre;   // the world point shown at screenCentre
  Vec2 screenCentre;  // in pixels
  float pixelsPerUnit = 1.0f;
  bool yUp = true;  // false for spaces already in pixels (y down)

  // Pixels as they are: for drawing that is laid out in screen pixels.
  static constexpr ScreenMapping Pixels() { return {{0.0f, 0.0f}, {0.0f, 0.0f}, 1.0f, false}; }

  constexpr Vec2 ToScreen(Vec2 world) const {
    const Vec2 d = (world - worldCentre) * pixelsPerUnit;
    return {screenCentre.x + d.x, yUp ? screenCentre.y - d.y : screenCentre.y + d.y};
  }
  constexpr Vec2 ToWorld(Vec2 screen) const {
    const Vec2 d = screen - screenCentre;
    return worldCentre + Vec2{d.x, yUp ? -d.y : d.y} / pixelsPerUnit;
  }
  // A counter-clockwise world angle as the clockwise screen angle SDL turns by.
  constexpr float ToScreenDegrees(float worldDegrees) const { return yUp ? -worldDegrees : worldDegrees; }
};

}  // namespace engine
