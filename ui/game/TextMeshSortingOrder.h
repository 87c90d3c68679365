#pragma once
// Puts the 3D text of its object into a sorting layer and order, so a text over the world
// draws above the sprites it belongs with. Both values are set in the scene; with no scene
// editor to preview them, they are applied once, when the component starts.
#include <string>

#include "engine/scene/Cloneable.h"

class TextMeshSortingOrder : public engine::Cloneable<TextMeshSortingOrder> {
 public:
  static constexpr const char* kDefaultLayer = "Default";

  int SortingOrder = 0;
  std::string SortingLayerName;

  void Start() override;
  // Without a text mesh on the object nothing happens; an empty layer name means "Default".
  void SetSortingOrder();
};
