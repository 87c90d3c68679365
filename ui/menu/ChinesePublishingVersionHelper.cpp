/*
 * Goes through its list on every Update and switches off each object found active, skipping null
 * entries and those already off.
 */
#include "ui/menu/ChinesePublishingVersionHelper.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"

void ChinesePublishingVersionHelper::Update() {
  for (engine::GameObject* object : InvalidObjectsInChinesePublishingVersion) {
    if (object != nullptr && object->activeSelf()) object->SetActive(false);
  }
}

void ChinesePublishingVersionHelper::RemapReferences(const engine::CloneMap& map) {
  engine::RemapReferencesOf(map, *this);
}
