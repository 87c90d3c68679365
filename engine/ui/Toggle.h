#pragma once
// An on/off control: a click flips isOn and calls onValueChanged with the new value; the
// graphic object (a tick) is shown only while on. Toggles in one group (same non-zero group
// id under the same parent) switch each other off, as radio buttons.
#include "engine/scene/Cloneable.h"
#include "engine/scene/References.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace engine::ui {

class Toggle : public Cloneable<Toggle, Selectable> {
 public:
  UIEvent<bool> onValueChanged;

  Toggle() = default;
  Toggle(const Toggle& other) = default;

  bool isOn() const { return isOn_; }
  // Calls onValueChanged when the value changes and `notify` is set.
  void SetIsOn(bool on, bool notify = true);
  GameObject* graphic() const { return graphic_; }
  void SetGraphic(GameObject* graphic);
  int group() const { return group_; }
  void SetGroup(int group) { group_ = group; }

  void Awake() override;
  void OnPointerClick(const PointerEvent& event) override;
  void RemapReferences(const CloneMap& map) override;

 private:
  void ShowGraphic() const;
  void SwitchOffOthers();

  bool isOn_ = false;
  GameObject* graphic_ = nullptr;
  int group_ = 0;

 public:
  // The members that point at objects: copies take them over and Instantiate redirects them.
  static constexpr auto kReferences = References(&Toggle::graphic_, &Toggle::onValueChanged);
};

}  // namespace engine::ui
