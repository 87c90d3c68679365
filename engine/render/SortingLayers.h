#pragma once
// The named layers renderers sort into, back to front. "Default" always exists; the game
// sets the order once ("Background", "Default", "Ball", "Effect", "UI", ...).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
 public:
  static constexpr std::string_view kDefault = "Default";
  // Drawn after the interface, over every panel: a celebration that must cross the whole
  // screen. The game lists it last, if at all.
  static constexpr std::string_view kOverInterface = "OverInterface";

  // The draw order, back to front. "Default" goes first if the list leaves it out; layers
  // known before but left out keep their relative order in front of the listed ones.
  // Duplicates are reported and ignored.
  static void SetOrder(const std::vector<std::string>& backToFront);
  // Adds a layer in front of all others; a known name keeps its place.
  static void Add(std::string_view name);
  // The position of a layer in the draw order (0 is drawn first). An empty name means
  // "Default"; an unknown one is reported once and draws as "Default".
  static int Rank(std::string_view name);
  static bool Contains(std::string_view name);
  static const std::vector<std::string>& Names();
  // Changes whenever the order changes, so renderers know when a cached rank went stale.
  static std::uint32_t Version();
  // Back to "Default" alone (tests, a new game).
  static void Reset();
};

}  // namespace engine
