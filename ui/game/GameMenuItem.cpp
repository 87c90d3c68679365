/*
 * Turns presses on the button into animator triggers; without an animator they are ignored, and a
 * copy's animator is redirected through the clone map.
 */
#include "ui/game/GameMenuItem.h"

#include "engine/anim/Animator.h"
#include "engine/scene/CloneMap.h"

void GameMenuItem::RemapReferences(const engine::CloneMap& map) { engine::RemapReferencesOf(map, *this); }

void GameMenuItem::OnPointerDown(const engine::ui::PointerEvent& /*event*/) {
  if (AnimatorRef != nullptr) AnimatorRef->SetTrigger("PointerDown");
}

void GameMenuItem::OnPointerUp(const engine::ui::PointerEvent& /*event*/) {
  if (AnimatorRef != nullptr) AnimatorRef->SetTrigger("PointerUp");
}
