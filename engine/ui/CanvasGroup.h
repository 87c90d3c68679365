#pragma once
// An alpha for a whole branch of the interface: every Graphic on this object and below it is
// drawn with its alpha multiplied by this one (groups nest by multiplying), so a dialog fades
// as one. A group can also make its branch ignore touches (interactable false) without hiding
// it. Animator alpha tracks on the object set the group's alpha.
#include "engine/anim/Tintable.h"
#include "engine/scene/Cloneable.h"
#include "engine/ui/UIRoles.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace engine::ui {

class CanvasGroup : public Cloneable<CanvasGroup>, public Tintable {
 public:
  CanvasGroup() { AddRole(kRoleCanvasGroup); }
  float alpha() const { return alpha_; }
  void SetAlpha(float alpha);
  // False: nothing in the branch takes touches (they pass to what lies below).
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }

  void SetTint(Color color) override { SetAlpha(color.a); }
  Color Tint() const override { return {1.0f, 1.0f, 1.0f, alpha_}; }

  // The product of the groups on `object` and its ancestors (1 without any).
  static float AlphaOf(const GameObject& object);
  // False when a group on the object or above it blocks no raycasts.
  static bool RaycastsAllowed(const GameObject& object);

 private:
  float alpha_ = 1.0f;
  bool blocksRaycasts_ = true;
};

}  // namespace engine::ui
