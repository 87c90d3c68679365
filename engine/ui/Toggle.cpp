/*
 * Clicks and callers share one path, SetIsOn: store the value, show or hide the graphic, switch
 * off the rest of the group, then notify. Setting the value it already has ends at once. Group
 * members are looked up among the parent's children.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"

namespace engine::ui {

void Toggle::SetIsOn(bool on, bool notify) {
  if (on == isOn_) return;
  isOn_ = on;
  ShowGraphic();
  // With one radio button on and another clicked, the first reports false before the second
  // reports true. Switching off skips this step, so the calls end.
  if (on) SwitchOffOthers();
  if (notify) onValueChanged.Invoke(on);
}

void Toggle::SetGraphic(GameObject* graphic) {
  graphic_ = graphic;
  ShowGraphic();
}

void Toggle::Awake() { ShowGraphic(); }

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
  if (!interactable()) return;
  // A radio button that is on stays on: one of the group is always chosen.
  if (isOn_ && group_ != 0) return;
  SetIsOn(!isOn_);
}

void Toggle::RemapReferences(const CloneMap& map) {
  Selectable::RemapReferences(map);
  RemapReferencesOf(map, *this);
}

void Toggle::ShowGraphic() const {
  if (graphic_ && graphic_->activeSelf() != isOn_) graphic_->SetActive(isOn_);
}

void Toggle::SwitchOffOthers() {
  GameObject* parent = gameObject().parent();
  if (group_ == 0 || parent == nullptr) return;
  for (std::size_t i = 0; i < parent->childCount(); ++i) {
    for (Toggle* other : parent->GetChild(i).GetComponents<Toggle>()) {
      if (other != this && other->group_ == group_) other->SetIsOn(false);
    }
  }
}

}  // namespace engine::ui
