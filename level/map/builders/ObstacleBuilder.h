#pragma once
// "Obstacle": a static block (rectangle) or stone (circle) with the Obstacle behaviour;
// MoveVelocity and MoveEdge make it slide.
#include "level/map/MapObjectBuilders.h"
#include "level/map/builders/MapObjectLooks.h"

class ObstacleBuilder {
 public:
  static engine::GameObject* Build(const MapPartObject& object, MapBuildContext& context, const MapObjectLooks& looks);
  // The collision settings of the layer smashed blocks fall on.
  static void SetUpFallingLayer(const MapObjectLooks& looks);
};
