#pragma once
// The highlight round the button a gamepad has chosen: a yellow frame with a dark edge just
// outside the button, so it shows on light dialogs and the dark sky alike.
#include "engine/ui/UIRect.h"

struct SDL_Renderer;

class FocusFrame {
 public:
  static constexpr int kGap = 3;        // between the button and the frame, in pixels
  static constexpr int kThickness = 5;  // the yellow band
  static constexpr int kEdge = 2;       // the dark band outside it

  static void Draw(SDL_Renderer* renderer, const engine::ui::UIRect& button);
};
