/*
 * Turns a level record's list of part ids into a stack of scene objects and announces the result.
 * Both bus handlers lead to Build, which stores the mode; Draw lays the approach, then places the
 * parts while BaseDrawY climbs, and the notification carries the finished length. BaseDrawY and
 * DidMapInitFinish last as long as the component, so a second build starts where the first ended.
 */
#include "level/MapManager.h"

#include <any>
#include <string>

#include "core/EventHandler.h"
#include "core/EventManager.h"
#include "core/Log.h"
#include "core/MessageSystemEvents.h"
#include "core/PayloadJson.h"
#include "data/ChallengeLevelConfig.h"
#include "data/CommonLevelConfig.h"
#include "engine/scene/BuildScope.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "level/MapPart.h"
#include "level/map/MapPartTemplates.h"

using Events = MessageSystemEvents;

void MapManager::Awake() {
  // Traces show the map's length, not just its type.
  PayloadJson::Register(typeid(::Map), [](const std::any& map) {
    // The leading :: is needed because the member pointer Map hides the struct's name inside this
    // class.
    return nlohmann::json{{"MapLength", std::any_cast<::Map>(map).MapLength}};
  });
  RegisterEvent(Events::Map::InitLevelModeMap, EventHandler::Of<&MapManager::InitLevelModeMap>(this));
  RegisterEvent(Events::Map::InitChallengeModeMap, EventHandler::Of<&MapManager::InitChallengeModeMap>(this));
}

void MapManager::RemapReferences(const engine::CloneMap& map) { engine::RemapReferencesOf(map, *this); }

void MapManager::InitLevelModeMap(const CommonLevelConfig::Config& record) {
  Build(GameMode::LevelMode, record.MapPartIDs);
}

void MapManager::InitChallengeModeMap(const ChallengeLevelConfig::Config& record) {
  Build(GameMode::ChallengeMode, record.MapPartIDs);
}

void MapManager::Build(GameMode mode, const std::vector<std::string>& mapPartIDs) {
  if (DidMapInitFinish) Log::e("A second map build in one scene: its parts stack above the first map");
  Mode = mode;
  ::Map map;
  Draw(mapPartIDs, map);
  EventManager::instance().notify(Events::Map::MapInitFinish, map);
  // Set last: PlaceApproach, reached through Draw, reads it to tell the first build from a later
  // one.
  DidMapInitFinish = true;
}

void MapManager::Draw(const std::vector<std::string>& mapPartIDs, ::Map& map) {
  if (Map == nullptr && !mapPartIDs.empty()) Log::e("MapManager has no container; the parts go to the scene's root");
  if (!mapPartIDs.empty()) PlaceApproach();
  for (const std::string& id : mapPartIDs) {
    const MapPart* pref = GetMapPartPref(id);
    // BaseDrawY stays put, so the next part leaves no gap.
    if (pref == nullptr) continue;  // reported by the templates
    MapPart& part = Place(*pref, BaseDrawY);
    LevelMapParts.push_back(&part);
    // In a fresh scene, parts of height 8 and 12 stand at 0 and 8 and leave 20 as the length.
    BaseDrawY += part.Height;
  }
  map.MapLength = BaseDrawY;
}

MapPart* MapManager::GetMapPartPref(std::string_view id) { return MapPartTemplates::Get(id); }

void MapManager::PlaceApproach() {
  // Once per scene, under the first build only: a second build stacks above the first map.
  if (!LayApproach || Approach != nullptr || DidMapInitFinish) return;
  const MapPart* pref = GetMapPartPref(kApproachId);
  if (pref == nullptr) return;  // reported by the templates; the level still plays
  // The origin goes down by the approach's own height so that its top meets the first part: a
  // height of 6 puts it at -6. BaseDrawY is left alone, which keeps it out of the length.
  Approach = &Place(*pref, BaseDrawY - pref->Height);
}

MapPart& MapManager::Place(const MapPart& pref, float y) {
  // Placed before it wakes, so that nothing in the part ever sees the template's offset.
  engine::BuildScope wakeWhenPlaced;
  MapPart& part = engine::Instantiate(pref, Map);
  part.transform().SetLocalPosition({0.0f, y});
  part.transform().SetLocalZ(0.0f);
  return part;
}
