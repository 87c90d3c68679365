#pragma once
// Builds the map parts' hook points (class "Node") with NodePrefab, in the looks and sizes
// of the scene that registers it. Each part holds one hook flash template for its nodes, so
// a part's copy carries everything its nodes use.
#include <string>

#include "gameplay/NodePrefab.h"
#include "gameplay/NodeType.h"
#include "level/map/MapObjectBuilders.h"

class NodeBuilder {
 public:
  static constexpr const char* kClass = "Node";
  static constexpr const char* kFlashName = "NodeEffectOnConnect";

  // Registers the builder of class "Node" (replacing any earlier one).
  static void Register(const NodePrefab::Settings& settings);
  static engine::GameObject* Build(const NodePrefab::Settings& settings, const MapPartObject& object,
                                   MapBuildContext& context);
  // The catalog's names; an unknown name (never in a checked part) is a common node.
  static NodeType TypeNamed(const std::string& name);

 private:
  static NodeEffectOnConnect& FlashOf(const NodePrefab::Settings& settings, engine::GameObject& partRoot);
};
