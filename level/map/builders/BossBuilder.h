#pragma once
// "Boss": a block with hit points (TotalHp), its look ("Look", one of MapObjectLooks' boss
// styles) and its hidden lane (AcceLineRef, linked once the whole part is built). Under the
// Boss: "Body" (the solid part with BossCollision), "Drawn" (all that is seen of it: the
// picture, its white "Flash", the trim, the cracks, the face, the "HpBar" with its track, the
// "Fill" whose x scale shows the points left, and "HpText", and the inactive "HitEffect" the
// boss copies beside itself on every hit: sparks and a rising "-1") and the inactive "Burst"
// its BossReaction leaves when it breaks.
#include "level/map/MapObjectBuilders.h"
#include "level/map/builders/MapObjectLooks.h"

class Boss;
class BossReaction;
class MapObjectSetup;

class BossBuilder {
 public:
  static engine::GameObject* Build(const MapPartObject& object, MapBuildContext& context, const MapObjectLooks& looks);

 private:
  using Style = MapObjectLooks::BossStyle;
  static void AddBody(engine::GameObject& made, Boss& boss, BossReaction& reaction, engine::Vec2 size,
                      const Style& style, const MapObjectLooks& looks);
  static void AddTrim(engine::GameObject& drawn, engine::Vec2 size, const Style& style, const MapObjectLooks& looks);
  static void AddCracks(engine::GameObject& drawn, BossReaction& reaction, engine::Vec2 size,
                        const MapObjectLooks& looks);
  static void AddBar(engine::GameObject& drawn, Boss& boss, engine::Vec2 size, const MapObjectLooks& looks);
  static void AddHitEffect(engine::GameObject& drawn, Boss& boss, engine::Vec2 size, const MapObjectLooks& looks);
  static void AddBurst(engine::GameObject& made, BossReaction& reaction, engine::Vec2 size, const Style& style,
                       const MapObjectLooks& looks);
  static void KeepTextsOff(engine::GameObject& made, engine::Vec2 size, const MapObjectLooks& looks);
  static const Style& StyleOf(const MapObjectSetup& setup, const MapObjectLooks& looks);
  static void LinkLane(Boss& boss, const MapObjectSetup& setup);
};
