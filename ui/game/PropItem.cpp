/*
 * Switches a prop row between its on and off pictures; the dialog reads the button's state back to
 * choose its height.
 */
#include "ui/game/PropItem.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"

namespace {

void SetActive(engine::GameObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

}  // namespace

void PropItem::ShowState(bool on) const {
  // Everything is hidden first, so no part of the previous state stays visible.
  SetActive(SwitchOn, false);
  SetActive(SwitchOff, false);
  SetActive(ActiveButton, false);
  if (on) {
    SetActive(SwitchOn, true);
    return;
  }
  SetActive(SwitchOff, true);
  SetActive(ActiveButton, true);
}

// A row without a button counts as having none shown.
bool PropItem::IsActiveButtonShown() const { return ActiveButton != nullptr && ActiveButton->activeSelf(); }

void PropItem::RemapReferences(const engine::CloneMap& map) { engine::RemapReferencesOf(map, *this); }
