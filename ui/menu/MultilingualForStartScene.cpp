/*
 * Serves the start scene's labels from their table; an update clears the earlier unwired names
 * first, while remapping and listing leave them alone.
 */
#include "ui/menu/MultilingualForStartScene.h"

#include "engine/ui/Label.h"

void MultilingualForStartScene::UpdateGameLanguage() {
  BeginUpdate();
  Apply<MultilingualForStartScene>(*this, Fields);
}

void MultilingualForStartScene::RemapReferences(const engine::CloneMap& map) {
  RemapFields<MultilingualForStartScene>(*this, Fields, map);
}

std::vector<MultilingualBoundLabel> MultilingualForStartScene::BoundLabels() const {
  return LabelsOf<MultilingualForStartScene>(*this, Fields);
}
