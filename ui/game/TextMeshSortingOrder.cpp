/*
 * Hands the layer and order to the text mesh on the same object at start; a later change to either
 * field needs another SetSortingOrder call.
 */
#include "ui/game/TextMeshSortingOrder.h"

#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"

void TextMeshSortingOrder::Start() { SetSortingOrder(); }

void TextMeshSortingOrder::SetSortingOrder() {
  auto* mesh = GetComponent<engine::TextMesh>();
  if (mesh == nullptr) return;
  mesh->SetSortingOrder(SortingOrder);
  mesh->SetSortingLayerName(SortingLayerName.empty() ? kDefaultLayer : SortingLayerName);
}
