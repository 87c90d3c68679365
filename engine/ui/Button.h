#pragma once
// A control that calls its listeners when clicked: a press and a release on the same button,
// while interactable. onPointerDown / onPointerUp hear every press and release (a pressed look,
// a sound). The target graphic is tinted while pressed.
//   auto& ok = panel.AddComponent<engine::Button>();
//   ok.onClick.AddListener(dialog, &PauseDialog::Close);
#include "engine/scene/Cloneable.h"
#include "engine/scene/References.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine::ui {

class Button : public Cloneable<Button, Selectable> {
 public:
  UIEvent<> onClick;
  UIEvent<> onPointerDown;
  UIEvent<> onPointerUp;

  Button() = default;
  Button(const Button& other) = default;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void RemapReferences(const CloneMap& map) override;

 public:
  // The members that point at objects: copies take them over and Instantiate redirects them.
  static constexpr auto kReferences = References(&Button::onClick, &Button::onPointerDown, &Button::onPointerUp);
};

}  // namespace engine::ui
