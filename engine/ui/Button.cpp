/*
 * Turns pointer calls into listener calls; a press or click reaches the listeners only while the
 * button is interactable.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

void Button::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  if (interactable()) onPointerDown.Invoke();
}

void Button::OnPointerUp(const PointerEvent& event) {
  // Read first, because the base call may end the pressed state.
  const bool wasPressed = isPressed();
  Selectable::OnPointerUp(event);
  if (wasPressed) onPointerUp.Invoke();
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
  if (interactable()) onClick.Invoke();
}

void Button::RemapReferences(const CloneMap& map) {
  Selectable::RemapReferences(map);
  RemapReferencesOf(map, *this);
}

}  // namespace engine::ui
