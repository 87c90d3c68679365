#pragma once
// Where the window was when the game closed, so the next launch opens it there: its place and
// size in points, and whether it was maximised. Kept in window.json in the data folder. A
// place that is no longer on any screen (a monitor unplugged, a smaller resolution) is moved
// and shrunk into the screen it overlaps most, or the first one.
#include <filesystem>
#include <optional>
#include <span>
#include <string>

struct WindowArea {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const WindowArea&) const = default;
};

struct WindowPlacement {
  WindowArea area;
  bool maximized = false;
  bool operator==(const WindowPlacement&) const = default;

  static constexpr const char* kFileName = "window.json";

  // Nothing when the file is missing; a broken file is reported in `problem` (naming it) and
  // gives nothing, so the window opens at its first size.
  static std::optional<WindowPlacement> Read(const std::filesystem::path& file, std::string& problem);
  // False (with the reason) when it cannot be written; the window then opens at its first size.
  bool Write(const std::filesystem::path& file, std::string& problem) const;

  // The saved place moved and shrunk to lie inside one of the screens' usable areas (the one
  // it overlaps most, else the first), never smaller than `minimum` where a screen allows.
  WindowPlacement InsideScreens(std::span<const WindowArea> screens, WindowArea minimum) const;
};
