#pragma once
// Named physics layers and which of them collide. A GameObject's layer() is an index from
// here; every collider on it collides only with layers its layer has not been told to ignore
// (triggers too). Box2D filters by 16 category bits, so there are 16 layers; layer 0 is
// "Default". Changing the matrix or an object's layer refilters the bodies before the next
// step or query.
//   const int falling = PhysicsLayers::Register("FallingObstacle");
//   PhysicsLayers::IgnoreLayerCollision(falling, PhysicsLayers::NameToLayer("Default"));
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class PhysicsLayers {
 public:
  static constexpr int kMaxLayers = 16;
  static constexpr int kDefault = 0;

  // The layer of that name, registering it in the first free slot when it is new.
  // -1 (logged) for an empty name or when all slots are taken.
  static int Register(std::string_view name);
  // -1 when no layer has that name.
  static int NameToLayer(std::string_view name);
  // "" for a free or out-of-range index.
  static const std::string& LayerToName(int layer);
  // The query mask of the named layers (bit i for layer i); unknown names are logged and left out.
  static std::uint32_t GetMask(std::initializer_list<std::string_view> names);

  // Symmetric: a pair ignored stops colliding and touching in both directions.
  // Layers outside 0..15 are logged and change nothing.
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);
  // The layers `layer` collides with, as Box2D mask bits. Out of range: the Default layer's.
  static std::uint16_t CollisionMask(int layer);
  // Box2D's category bit of a layer; out of range counts as Default.
  static std::uint16_t CategoryBit(int layer);

  // Bumped by every change of the matrix, so the world knows when to refilter.
  static std::uint64_t version();
  // Only "Default", colliding with everything (tests).
  static void Reset();
};

}  // namespace engine
