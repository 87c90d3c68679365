#pragma once
// The kinds of hook point a map part can hold.
enum class NodeType : int {
  Common = 0,
  Unstable = 1,  // shakes, then drops away a few seconds after its first hook
  Snipe = 2,     // slows the hooked ball down while it passes the ideal release point
};
