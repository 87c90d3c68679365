#include "app/cli/WindowFit.h"

#include <algorithm>
#include <cmath>

WindowSize WindowFit::For(int usableWidth, int usableHeight) {
  if (usableWidth <= 0 || usableHeight <= 0) return kFallback;
  const float shape = static_cast<float>(kReferenceWidth) / static_cast<float>(kReferenceHeight);
  float height = static_cast<float>(usableHeight) * kHeightShare;
  // A screen narrower than the shape (a portrait monitor turned sideways) limits the width.
  height = std::min(height, static_cast<float>(usableWidth) * kHeightShare / shape);
  height = std::max(height, static_cast<float>(kMinimum.height));
  const int h = static_cast<int>(std::lround(height));
  const int w = std::max(kMinimum.width, static_cast<int>(std::lround(static_cast<float>(h) * shape)));
  return {w, h};
}
