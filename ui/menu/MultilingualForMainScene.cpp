/*
 * Sets, remaps and lists the boot scene's labels by handing its table to the base templates, with
 * the unwired list emptied before each update.
 */
#include "ui/menu/MultilingualForMainScene.h"

#include "engine/ui/Label.h"

void MultilingualForMainScene::UpdateGameLanguage() {
  BeginUpdate();
  Apply<MultilingualForMainScene>(*this, Fields);
}

void MultilingualForMainScene::RemapReferences(const engine::CloneMap& map) {
  RemapFields<MultilingualForMainScene>(*this, Fields, map);
}

std::vector<MultilingualBoundLabel> MultilingualForMainScene::BoundLabels() const {
  return LabelsOf<MultilingualForMainScene>(*this, Fields);
}
