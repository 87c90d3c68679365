#pragma once
// The shapes an Image is drawn with, in its local canvas units (y up): the nine parts of a
// sliced picture and the outline of a partly filled one. Kept apart from drawing so they can
// be checked on their own.
#include <array>
#include <cstddef>

#include "engine/system/Math.h"
#include "engine/ui/UIRect.h"

namespace engine::ui {

// Widths of a picture's fixed edges (9-slice): in sprite pixels on the sprite, in canvas units
// on the screen.
struct SliceBorders {
  float left = 0.0f;
  float bottom = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  constexpr bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
  constexpr bool operator==(const SliceBorders&) const = default;
};

enum class FillMethod { Horizontal, Vertical, Radial360 };
// Horizontal: Left or Right; vertical: Bottom or Top; radial: the direction the fill starts
// from (Bottom, Right, Top, Left of the centre).
enum class FillOrigin { Left, Right, Bottom, Top };

// A convex or star-shaped outline of at most kMaxFillPoints points (a fan from points[0]).
struct FillShape {
  static constexpr std::size_t kMaxFillPoints = 8;
  std::array<Vec2, kMaxFillPoints> points{};
  std::size_t count = 0;
  // Matching fractions (0..1) of the rectangle, for texture coordinates.
  std::array<Vec2, kMaxFillPoints> uv{};
};

class ImageGeometry {
 public:
  // Nine rectangles, row by row from the bottom-left; the borders shrink evenly when the
  // rectangle is smaller than they are. Zero-sized parts stay in place (empty).
  static std::array<UIRect, 9> Slices(const UIRect& rect, SliceBorders borders);
  // The filled part of `rect` for an amount 0..1 (an empty shape at 0). Radial fills turn
  // clockwise from the origin when `clockwise`, else counter-clockwise.
  static FillShape Fill(const UIRect& rect, FillMethod method, FillOrigin origin, bool clockwise, float amount);
};

}  // namespace engine::ui
