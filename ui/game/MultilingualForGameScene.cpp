/*
 * Assigns a level's fixed texts in the current language and moves one tutorial node in the middle
 * of that pass.
 */
#include "ui/game/MultilingualForGameScene.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/system/SystemLanguage.h"
#include "engine/ui/Label.h"

void MultilingualForGameScene::UpdateGameLanguage() {
  const std::span<const Field> fields(Fields);
  BeginUpdate();
  // RewardLevelLableTitle has index 28, so entries 0 to 27 are applied before the node is placed
  // and 28 to 67 after.
  Apply<MultilingualForGameScene>(*this, fields.first(kNodePlacedAfter));
  PlaceTutorialNode();
  Apply<MultilingualForGameScene>(*this, fields.subspan(kNodePlacedAfter));
}

void MultilingualForGameScene::PlaceTutorialNode() {
  if (NodeInTutorialDifSizeBall == nullptr) {
    ReportUnwired(kName, "NodeInTutorialDifSizeBall", "the tutorial node keeps its place in every language");
    // Only the placement is skipped; the second half of the labels still follows.
    return;
  }
  if (CurrentLanguage == engine::SystemLanguage::Chinese) {
    NodeInTutorialDifSizeBall->transform().SetLocalPosition(kTutorialNodeInChinese);
  } else if (CurrentLanguage == engine::SystemLanguage::English) {
    NodeInTutorialDifSizeBall->transform().SetLocalPosition(kTutorialNodeInEnglish);
  }
}

void MultilingualForGameScene::RemapReferences(const engine::CloneMap& map) {
  RemapFields<MultilingualForGameScene>(*this, Fields, map);
  // The node has no entry in Fields, so RemapFields does not reach it.
  map.Remap(NodeInTutorialDifSizeBall);
}

std::vector<MultilingualBoundLabel> MultilingualForGameScene::BoundLabels() const {
  return LabelsOf<MultilingualForGameScene>(*this, Fields);
}
