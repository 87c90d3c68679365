#pragma once
// "Boss": a block with hit points (TotalHp) and its hidden lane (AcceLineRef, linked once
// the whole part is built). Under the Boss: "Body" (the solid part with BossCollision, its
// picture and face), "HpBar" (track, the "Fill" whose x scale shows the points left, and
// "HpText") and the inactive "HitEffect" burst the boss copies on every hit.
#include "level/map/MapObjectBuilders.h"
#include "level/map/builders/MapObjectLooks.h"

class Boss;
class MapObjectSetup;

class BossBuilder {
 public:
  static engine::GameObject* Build(const MapPartObject& object, MapBuildContext& context, const MapObjectLooks& looks);

 private:
  static void AddBody(engine::GameObject& made, Boss& boss, engine::Vec2 size, const MapObjectLooks& looks);
  static void AddBar(engine::GameObject& made, Boss& boss, engine::Vec2 size, const MapObjectLooks& looks);
  static void AddHitEffect(engine::GameObject& made, Boss& boss, engine::Vec2 size, const MapObjectLooks& looks);
  static void LinkLane(Boss& boss, const MapObjectSetup& setup);
};
