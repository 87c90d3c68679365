#pragma once
// One segment of the prize wheel: the prize it stands for and where it sits on the wheel.
// The wheel stops with this segment under the pointer at the rotation Angle - Offest
// (modulo 360). Set in the scene; the win panel rewrites segments 0 and 3 before each spin.
#include <string>

namespace Gyrodial {

struct TurntableItemConfig {
  std::string Id;      // "Skin-<id>", "Coins-100" ... "Coins-600", or the decoy "Coins-5000"
  float Angle = 0.0f;  // degrees
};

}  // namespace Gyrodial
