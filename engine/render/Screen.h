#pragma once
// The screen's size in renderer pixels, as game code reads it to fit the camera and edges.
namespace engine {

class Screen {
 public:
  static constexpr int kReferenceWidth = 450;
  static constexpr int kReferenceHeight = 975;

  // The current display's output size; without a display, the size given to SetSize (the
  // reference 450 x 975 until then), so rules can be run and tested with no display at all.
  static int width();
  static int height();
  // Ignored (logged) unless both sides are positive.
  static void SetSize(int width, int height);
};

}  // namespace engine
