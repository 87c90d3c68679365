/*
 * Saves the window's place as JSON, reads it back and fits it to the screens at hand. Read checks
 * just the file's form; InsideScreens then picks a screen and applies Fit to each axis separately.
 */
#include "app/cli/WindowPlacement.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

namespace {

// The shared area, 0 when the two are apart. Both sides are tested because two negative lengths
// would multiply to a positive area.
long long Overlap(const WindowArea& a, const WindowArea& b) {
  const long long w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
  const long long h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
  return w > 0 && h > 0 ? w * h : 0;
}

// One side: at most the screen's length, at least the minimum (where the screen allows),
// then moved so both ends are on the screen.
void Fit(int& start, int& length, int screenStart, int screenLength, int minimum) {
  // The inner min keeps the lower bound from passing the upper one, which std::clamp does not
  // allow.
  length = std::clamp(length, std::min(minimum, screenLength), screenLength);
  // Needs the length already cut. On a screen from 0 to 1920, a window 800 long at 1800 moves to
  // 1120.
  start = std::clamp(start, screenStart, screenStart + screenLength - length);
}

}  // namespace

std::optional<WindowPlacement> WindowPlacement::Read(const std::filesystem::path& file, std::string& problem) {
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return std::nullopt;
  std::ifstream in(file);
  // Without exceptions, broken JSON gives a discarded value; it is no object, so the checks below
  // refuse it.
  const nlohmann::json saved = nlohmann::json::parse(in, nullptr, false);
  const auto number = [&](const char* key) {
    return saved.is_object() && saved.contains(key) && saved[key].is_number_integer();
  };
  if (!number("x") || !number("y") || !number("width") || !number("height")) {
    problem = file.string() + ": not a window placement (x, y, width, height); the window opens at its first size";
    return std::nullopt;
  }
  WindowPlacement placement;
  placement.area = {saved["x"].get<int>(), saved["y"].get<int>(), saved["width"].get<int>(),
                    saved["height"].get<int>()};
  placement.maximized = saved.value("maximized", false);
  if (placement.area.width <= 0 || placement.area.height <= 0) {
    problem = file.string() + ": the window's size must be above 0; the window opens at its first size";
    return std::nullopt;
  }
  return placement;
}

bool WindowPlacement::Write(const std::filesystem::path& file, std::string& problem) const {
  const nlohmann::json saved = {
      {"x", area.x}, {"y", area.y}, {"width", area.width}, {"height", area.height}, {"maximized", maximized}};
  // Written aside and renamed over the old one, so a kill while writing leaves the old file.
  const std::filesystem::path aside = file.string() + ".new";
  {
    // The block closes the stream before the rename.
    std::ofstream out(aside, std::ios::trunc);
    out << saved.dump() << "\n";
    // Flushing brings out a failed write while the old file is still untouched.
    if (!out.flush()) {
      problem = aside.string() + ": cannot be written";
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(aside, file, error);
  if (error) problem = file.string() + ": cannot be replaced: " + error.message();
  return !error;
}

WindowPlacement WindowPlacement::InsideScreens(std::span<const WindowArea> screens, WindowArea minimum) const {
  if (screens.empty()) return *this;
  const WindowArea* best = &screens.front();
  long long most = 0;
  for (const WindowArea& screen : screens) {
    const long long shared = Overlap(area, screen);
    // Strictly greater, so a tie keeps the earlier screen and no overlap at all leaves the first.
    if (shared > most) {
      most = shared;
      best = &screen;
    }
  }
  WindowPlacement fitted = *this;
  Fit(fitted.area.x, fitted.area.width, best->x, best->width, minimum.width);
  Fit(fitted.area.y, fitted.area.height, best->y, best->height, minimum.height);
  return fitted;
}
