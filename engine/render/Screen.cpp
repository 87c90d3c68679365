/*
 * Answers size queries from the current display when there is one, otherwise from a stored pair.
 * SetSize changes only that pair, so it has no visible effect while a display exists.
 */
#include "engine/render/Screen.h"

#include <string>

#include "engine/render/Display.h"
#include "engine/system/Log.h"

namespace engine {
namespace {

int fallbackWidth = Screen::kReferenceWidth;
int fallbackHeight = Screen::kReferenceHeight;

}  // namespace

int Screen::width() {
  const Display* display = Display::Current();
  return display ? display->PixelWidth() : fallbackWidth;
}

int Screen::height() {
  const Display* display = Display::Current();
  return display ? display->PixelHeight() : fallbackHeight;
}

void Screen::SetSize(int width, int height) {
  // One bad side rejects both, leaving the previous pair intact.
  if (width <= 0 || height <= 0) {
    log::Warn("screen size " + std::to_string(width) + " x " + std::to_string(height) + " ignored");
    return;
  }
  fallbackWidth = width;
  fallbackHeight = height;
}

}  // namespace engine
