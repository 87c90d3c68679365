#pragma once
// The props selection dialog shown before a level: GameUIController only opens it.
// Implemented in GameUIControllerProps.cpp (and SelectPropsDialog); laid out by
// scenes/game/PropsDialogBuilder.
namespace engine {
class CloneMap;
}  // namespace engine
class SelectPropsDialog;

struct PropsDialogRefs {
  SelectPropsDialog* SelectPropsDialogRef = nullptr;

  void Remap(const engine::CloneMap& map);
};
