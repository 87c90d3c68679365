#pragma once
// The base of what an interface draws (Image, Label): a colour, whether it takes touches, and
// the tint animator colour and alpha tracks set. The colour drawn is colour x the state tint
// of its control (a pressed button) x the alpha of every CanvasGroup on its object and above.
// On an object that has a CanvasGroup the animator's alpha goes to the group only, so it is
// applied once.
#include "engine/anim/Tintable.h"
#include "engine/scene/Component.h"
#include "engine/system/Math.h"
#include "engine/ui/UIRoles.h"

namespace engine::ui {

class UIPainter;
class RectTransform;

class Graphic : public Component, public Tintable {
 public:
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  // Touches on a raycast target stop there (and go to its handlers); others pass through.
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on) { raycastTarget_ = on; }

  // A control's multiplier (Selectable's colour tint); white when none.
  Color stateTint() const { return stateTint_; }
  void SetStateTint(Color tint) { stateTint_ = tint; }
  // colour x state tint x the groups' alpha.
  Color DrawnColor() const;

  void SetTint(Color color) override;
  Color Tint() const override { return color_; }

  RectTransform* rectTransform() const;

  // The drawing pass (Canvas::RenderAll).
  virtual void Paint(UIPainter& painter) = 0;

 protected:
  explicit Graphic(bool raycastTarget) : raycastTarget_(raycastTarget) { AddRole(kRoleGraphic); }
  Graphic(const Graphic&) = default;

 private:
  Color color_ = Color::White();
  Color stateTint_ = Color::White();
  bool raycastTarget_;
};

}  // namespace engine::ui
