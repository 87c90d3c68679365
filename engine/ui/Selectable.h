#pragma once
// What buttons and toggles share: interactable or not, and the colour tint of their target
// graphic (normal, pressed, disabled). The target is the Graphic on the object unless set.
#include "engine/scene/Cloneable.h"
#include "engine/scene/References.h"
#include "engine/system/Math.h"
#include "engine/ui/PointerHandler.h"

namespace engine {
class CloneMap;
}  // namespace engine

namespace engine::ui {

class Graphic;

struct ColorTints {
  Color normal = Color::White();
  Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Component, public PointerHandler {
 public:
  // Not interactable: its touches are still taken (it blocks), but nothing is called.
  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);
  Graphic* targetGraphic() const;
  void SetTargetGraphic(Graphic* graphic);
  const ColorTints& colors() const { return colors_; }
  void SetColors(const ColorTints& colors);
  bool isPressed() const { return pressedBy_ >= 0; }

  void OnEnable() override;
  void OnDisable() override;
  void RemapReferences(const CloneMap& map) override;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 protected:
  Selectable() = default;
  Selectable(const Selectable& other);
  void ApplyTint();

 private:
  bool interactable_ = true;
  Graphic* target_ = nullptr;
  ColorTints colors_;
  int pressedBy_ = -1;  // the finger holding it down

 public:
  // The members that point at objects: copies take them over and Instantiate redirects them.
  static constexpr auto kReferences = References(&Selectable::target_);
};

}  // namespace engine::ui
