/*
 * Registers a builder for hook points and makes them through NodePrefab. Each node is built with
 * the flash found under its part's root, or with a new one if none is there, and then placed
 * relative to that root. The type and size come straight from the object's properties, with Common
 * and 1 as fallbacks.
 */
#include "level/map/builders/NodeBuilder.h"

#include "engine/scene/GameObject.h"
#include "gameplay/Node.h"
#include "gameplay/NodeEffectOnConnect.h"

void NodeBuilder::Register(const NodePrefab::Settings& settings) {
  // The settings are captured by value, so the registered builder keeps its own copy after the
  // caller's is gone.
  MapObjectBuilders::Register(kClass, [settings](const MapPartObject& object, MapBuildContext& context) {
    return Build(settings, object, context);
  });
}

engine::GameObject* NodeBuilder::Build(const NodePrefab::Settings& settings, const MapPartObject& object,
                                       MapBuildContext& context) {
  engine::GameObject& root = *context.partRoot;
  NodeEffectOnConnect& flash = FlashOf(settings, root);
  // Made as a plain child of the template root: inert here, live in every copy of the part.
  Node& node = NodePrefab::Build(settings, TypeNamed(object.Text("Type", "Common")), object.Int("NodeSize", 1),
                                 object.Position, &flash, &root.transform());
  node.transform().SetLocalPosition(object.Position);
  return &node.gameObject();
}

NodeType NodeBuilder::TypeNamed(const std::string& name) {
  if (name == "Unstable") return NodeType::Unstable;
  if (name == "Snipe") return NodeType::Snipe;
  return NodeType::Common;
}

// Looks the flash up by name, so nodes of one part can share it. A child with the right name but
// without the component does not count, and a new flash is built.
NodeEffectOnConnect& NodeBuilder::FlashOf(const NodePrefab::Settings& settings, engine::GameObject& partRoot) {
  if (engine::GameObject* found = partRoot.FindChild(kFlashName)) {
    if (auto* flash = found->GetComponent<NodeEffectOnConnect>()) return *flash;
  }
  return NodePrefab::BuildFlash(settings, &partRoot.transform());
}
