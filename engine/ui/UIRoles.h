#pragma once
// The interface's component roles (Component::roles), read by the canvas walk and the hit
// test, which look at every component of every object on a canvas each time.
#include <cstdint>

namespace engine::ui {

enum UIRole : std::uint32_t {
  kRoleGraphic = 1u << 0,
  kRoleCanvasGroup = 1u << 1,
  kRoleScrollView = 1u << 2,
  kRoleCanvas = 1u << 3,
};

}  // namespace engine::ui
