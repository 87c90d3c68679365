#pragma once
// Puts a node together as a map part's template holds it: the static body and its shape,
// the looks for every size under "Display" (each "Style-N" with its "Outline"), the kind
// decorations and the shake animation; and the hook flash template the nodes share. The
// values come from the scene (Settings).
#include <array>
#include <string>

#include "engine/system/Math.h"
#include "gameplay/NodeType.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class Node;
class NodeEffectOnConnect;

class NodePrefab {
 public:
  struct Settings {
    std::array<float, 3> radius{};  // the shape's radius by size, world units
    bool trigger = true;            // the ball flies through nodes it is not hooked to
    // Pictures by size: <prefix><size>, at pixelsPerUnit.
    std::string stylePrefix;
    std::string outlinePrefix;
    std::string unstablePrefix;
    std::string snipePrefix;
    float pixelsPerUnit = 100.0f;
    std::string flashSprite;
    float flashPixelsPerUnit = 100.0f;
    float flashSeconds = 0.35f;
    float shakeDegrees = 10.0f;
    float shakeSeconds = 0.1f;  // one wobble there and back
    // A shaky hook teeters while it waits to be hooked: a tilt there and back, then a rest,
    // so it reads as loose before it ever shakes. 0 degrees keeps it still.
    float teeterDegrees = 0.0f;
    float teeterSeconds = 1.6f;  // one teeter and its rest
    std::string layer = "Node";
    std::string effectLayer = "Effect";
  };

  // The flash a hook plays (a template: nothing in it wakes). One serves every node.
  static NodeEffectOnConnect& BuildFlash(const Settings& settings, engine::Transform* parent = nullptr);
  // A node of a kind and size at `position`; as a template when `asTemplate`.
  static Node& Build(const Settings& settings, NodeType type, int size, engine::Vec2 position,
                     NodeEffectOnConnect* flash, engine::Transform* parent = nullptr, bool asTemplate = false);

 private:
  static void AddLooks(Node& node, const Settings& settings);
  static void AddAnimator(engine::GameObject& node, const Settings& settings);
};
