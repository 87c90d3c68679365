#pragma once
// Boost and slow lanes are built alike: a trigger rectangle of the object's size with the
// lane's behaviour and its drawn art. Only the behaviour and the look differ.
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/GameObject.h"
#include "level/map/MapObjectBuilders.h"
#include "level/map/builders/LaneArt.h"
#include "level/map/builders/MapObjectLooks.h"
#include "level/map/builders/MapObjectSetup.h"

template <class Area>
engine::GameObject* BuildSpeedArea(const MapPartObject& object, MapBuildContext& context, const MapObjectLooks& looks,
                                   const MapObjectLooks::Lane& lane) {
  const MapObjectSetup setup(object, context);
  if (!setup.HasArea()) return nullptr;
  engine::GameObject* made = setup.Create();
  if (made == nullptr) return nullptr;
  auto& zone = made->AddComponent<engine::BoxCollider2D>();
  zone.SetSize(object.Size);
  zone.SetIsTrigger(true);
  made->AddComponent<Area>();
  LaneArt::Build(*made, lane, object.Size, looks.layer, looks.laneOrder);
  return made;
}
