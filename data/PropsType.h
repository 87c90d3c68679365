#pragma once

enum class PropsType : int {
  Guide = 0,  // the guidance line
  Slow = 1,   // the slow-down
};
