#pragma once
// The window's first size: the interface's portrait shape (750 x 1624) as large as fits in
// the screen's usable area with a margin for the title bar and the task bar, never smaller
// than a phone-sized minimum. Pure, so every screen shape can be checked without one.
struct WindowSize {
  int width = 0;
  int height = 0;
  bool operator==(const WindowSize&) const = default;
};

class WindowFit {
 public:
  static constexpr int kReferenceWidth = 750;
  static constexpr int kReferenceHeight = 1624;
  // The share of the usable height the window takes.
  static constexpr float kHeightShare = 0.9f;
  static constexpr WindowSize kMinimum{300, 650};
  // Without a usable area (no screen known).
  static constexpr WindowSize kFallback{450, 975};

  // usableWidth / usableHeight: the screen's usable area in points (0 when unknown).
  static WindowSize For(int usableWidth, int usableHeight);
};
