/*
 * Runs the table of the cross-scene dialogs through the three base templates; BeginUpdate comes
 * first so the unwired list describes this pass alone.
 */
#include "ui/menu/MultilingualForGlobalCanvas.h"

#include "engine/ui/Label.h"

void MultilingualForGlobalCanvas::UpdateGameLanguage() {
  BeginUpdate();
  Apply<MultilingualForGlobalCanvas>(*this, Fields);
}

void MultilingualForGlobalCanvas::RemapReferences(const engine::CloneMap& map) {
  RemapFields<MultilingualForGlobalCanvas>(*this, Fields, map);
}

std::vector<MultilingualBoundLabel> MultilingualForGlobalCanvas::BoundLabels() const {
  return LabelsOf<MultilingualForGlobalCanvas>(*this, Fields);
}
