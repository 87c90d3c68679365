/*
 * Keeps a control's colour in step with its state: setters, enable and disable hooks and pointer
 * handlers update what they hold, then ApplyTint picks one colour for the target graphic.
 * pressedBy_ is the finger that is down, or -1, so only that finger's release ends the press.
 * Disabling drops the press as well.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

Selectable::Selectable(const Selectable& other)
    : Component(other), interactable_(other.interactable_), target_(other.target_), colors_(other.colors_) {}

void Selectable::SetInteractable(bool on) {
  interactable_ = on;
  if (!on) pressedBy_ = -1;
  ApplyTint();
}

Graphic* Selectable::targetGraphic() const { return target_ ? target_ : GetComponent<Graphic>(); }

void Selectable::SetTargetGraphic(Graphic* graphic) {
  // The old graphic turns white before target_ changes; afterwards targetGraphic() might no longer
  // find it, and its tint would stay.
  if (Graphic* old = targetGraphic()) old->SetStateTint(Color::White());
  target_ = graphic;
  ApplyTint();
}

void Selectable::SetColors(const ColorTints& colors) {
  colors_ = colors;
  ApplyTint();
}

void Selectable::ApplyTint() {
  Graphic* target = targetGraphic();
  if (target == nullptr) return;
  target->SetStateTint(!interactable_ ? colors_.disabled : isPressed() ? colors_.pressed : colors_.normal);
}

void Selectable::OnEnable() { ApplyTint(); }

void Selectable::OnDisable() {
  pressedBy_ = -1;
  ApplyTint();
}

void Selectable::RemapReferences(const CloneMap& map) { engine::RemapReferencesOf(map, *this); }

void Selectable::OnPointerDown(const PointerEvent& event) {
  if (!interactable_) return;
  pressedBy_ = event.fingerId;
  ApplyTint();
}

void Selectable::OnPointerUp(const PointerEvent& event) {
  if (pressedBy_ != event.fingerId) return;
  pressedBy_ = -1;
  ApplyTint();
}

}  // namespace engine::ui
