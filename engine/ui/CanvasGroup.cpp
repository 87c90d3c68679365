/*
 * Clamps a group's alpha and works out, for one object, the joint effect of the enabled groups on
 * it and its ancestors. Both queries climb to the root on each call and cache nothing.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace engine::ui {

void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

float CanvasGroup::AlphaOf(const GameObject& object) {
  float alpha = 1.0f;
  for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
    for (std::size_t i = 0; i < o->componentCount(); ++i) {
      const auto* group = dynamic_cast<const CanvasGroup*>(&o->GetComponentAt(i));
      // A group at 0.5 below another at 0.5 gives 0.25.
      if (group && !group->isDestroyed() && group->enabled()) alpha *= group->alpha_;
    }
  }
  return alpha;
}

bool CanvasGroup::RaycastsAllowed(const GameObject& object) {
  for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
    for (std::size_t i = 0; i < o->componentCount(); ++i) {
      const auto* group = dynamic_cast<const CanvasGroup*>(&o->GetComponentAt(i));
      if (group && !group->isDestroyed() && group->enabled() && !group->blocksRaycasts_) return false;
    }
  }
  return true;
}

}  // namespace engine::ui
