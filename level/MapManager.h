#pragma once
// Builds the level's map when the level rules ask over the bus: the parts the level's record
// names, stacked bottom-up under the container `Map` from `BaseDrawY`, each part `Height`
// above the one before; then "Map.MapInitFinish" with the `Map` (by value).
//
// Under the first part, with its top at the map's origin, lies the approach ("MapParts/Approach"):
// hooks in the lower half of the first screen, for a ball thrown back in from below the view
// (a forgiven fall, a restart), which rises only about two units. It is not one of the level's
// parts and adds nothing to the map's length.
//
// One game scene builds one map: the scene is loaded afresh for every level, so `BaseDrawY`
// is never reset (a second request stacks above the first, and says so in the log).
#include <string>
#include <string_view>
#include <vector>

#include "core/MessageSystemBehaviour.h"
#include "data/ChallengeLevelConfig.h"
#include "data/CommonLevelConfig.h"
#include "data/GameMode.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/References.h"
#include "level/Map.h"

namespace engine {
class CloneMap;
class Transform;
}  // namespace engine
class MapPart;

class MapManager : public engine::Cloneable<MapManager, MessageSystemBehaviour> {
 public:
  // The container of the parts, at the world origin without scaling (progress compares the
  // ball's world height with the map's length). Set in the scene.
  engine::Transform* Map = nullptr;
  GameMode Mode = GameMode::LevelMode;
  bool DidMapInitFinish = false;
  float BaseDrawY = 0.0f;               // container-space y of the next part
  std::vector<MapPart*> LevelMapParts;  // the parts made so far, bottom first
  MapPart* Approach = nullptr;          // under the map; null until built, or when it is missing
  bool LayApproach = true;              // off only where a test measures the level's own parts

  static constexpr std::string_view kApproachId = "Approach";

  void Awake() override;
  void RemapReferences(const engine::CloneMap& map) override;

  void InitLevelModeMap(const CommonLevelConfig::Config& record);
  void InitChallengeModeMap(const ChallengeLevelConfig::Config& record);

  // Stacks the parts of `mapPartIDs` (the first at the bottom) and fills map.MapLength. An id
  // whose part cannot be loaded is logged and left out.
  void Draw(const std::vector<std::string>& mapPartIDs, ::Map& map);
  // The template of part `id` ("MapParts/" + id) for this scene; null when it cannot be loaded.
  MapPart* GetMapPartPref(std::string_view id);

 private:
  void Build(GameMode mode, const std::vector<std::string>& mapPartIDs);
  MapPart& Place(const MapPart& pref, float y);
  void PlaceApproach();

 public:
  // The members that point at objects: copies take them over and Instantiate redirects them.
  static constexpr auto kReferences =
      engine::References(&MapManager::Map, &MapManager::LevelMapParts, &MapManager::Approach);
};
