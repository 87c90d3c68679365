/*
 * Draws two nested rectangular frames round a button's screen rectangle: the dark band sits
 * directly against the outer edge of the light one, and neither covers the button.
 */
#include "app/cli/FocusFrame.h"

#include <SDL.h>

namespace {

constexpr SDL_Color kLight{255, 210, 63, 255};
constexpr SDL_Color kDark{40, 30, 90, 255};

// A band of `thickness` pixels, `gap` pixels outside the box.
void Band(SDL_Renderer* renderer, const engine::ui::UIRect& box, int gap, int thickness, SDL_Color colour) {
  // With the light band's gap 3 and thickness 5, a box at x 100 and 50 wide gives x 92 and w 66,
  // so the band's inner edge is at 97.
  const int x = static_cast<int>(box.x) - gap - thickness;
  const int y = static_cast<int>(box.y) - gap - thickness;
  const int w = static_cast<int>(box.width) + 2 * (gap + thickness);
  const int h = static_cast<int>(box.height) + 2 * (gap + thickness);
  const SDL_Rect bars[] = {{x, y, w, thickness},
                           {x, y + h - thickness, w, thickness},
                           {x, y, thickness, h},
                           {x + w - thickness, y, thickness, h}};
  SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
  SDL_RenderFillRects(renderer, bars, 4);
}

}  // namespace

void FocusFrame::Draw(SDL_Renderer* renderer, const engine::ui::UIRect& button) {
  Band(renderer, button, kGap + kThickness, kEdge, kDark);
  Band(renderer, button, kGap, kThickness, kLight);
}
