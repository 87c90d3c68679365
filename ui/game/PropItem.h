#pragma once
// One row of the props selection dialog: the state pictures of an active and an inactive
// prop and the control that switches it on. SelectPropsDialog decides what shows.
#include "engine/scene/Cloneable.h"
#include "engine/scene/References.h"

namespace engine {
class CloneMap;
class GameObject;
}  // namespace engine

class PropItem : public engine::Cloneable<PropItem> {
 public:
  engine::GameObject* SwitchOn = nullptr;
  engine::GameObject* SwitchOff = nullptr;
  engine::GameObject* AdsLable = nullptr;  // the row's video marker; set in the scene only
  engine::GameObject* ActiveButton = nullptr;

  // Off: the off picture and the switch control; on: the on picture alone.
  void ShowState(bool on) const;
  bool IsActiveButtonShown() const;

  void RemapReferences(const engine::CloneMap& map) override;

 public:
  // The members that point at objects: copies take them over and Instantiate redirects them.
  static constexpr auto kReferences =
      engine::References(&PropItem::SwitchOn, &PropItem::SwitchOff, &PropItem::AdsLable, &PropItem::ActiveButton);
};
