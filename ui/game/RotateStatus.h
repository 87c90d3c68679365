#pragma once
// Whether the prize wheel stands or turns.
namespace Gyrodial {

enum class RotateStatus : int {
  StandBy = 0,
  Rotating = 1,
};

}  // namespace Gyrodial
