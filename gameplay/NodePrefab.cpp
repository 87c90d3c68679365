/*
 * Assembles node objects and their hook flash from the scene's settings. Build makes the body and
 * the shape, adds the Node component and fills in its kind and size, then hands it to AddLooks for
 * the pictures and to AddAnimator for the movements. Node finds the results by child name, by list
 * position and by trigger name, so these must match on both sides. The flash is built separately
 * and passed in, and Node copies it at each hook.
 */
#include "gameplay/NodePrefab.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "gameplay/Node.h"
#include "gameplay/NodeEffectOnConnect.h"

using engine::GameObject;

namespace {

// The picture becomes a child object of its own, so it can be switched, scaled or animated apart
// from its parent.
engine::SpriteRenderer& AddPicture(GameObject& parent, const std::string& name, const std::string& sprite, float ppu,
                                   const std::string& layer, int order) {
  GameObject& object = GameObject::Create(name, &parent.transform());
  auto& renderer = object.AddComponent<engine::SpriteRenderer>(engine::Sprite::Load(sprite, ppu));
  renderer.SetSortingLayerName(layer);
  renderer.SetSortingOrder(order);
  return renderer;
}

}  // namespace

NodeEffectOnConnect& NodePrefab::BuildFlash(const Settings& settings, engine::Transform* parent) {
  GameObject& flash = GameObject::CreateTemplate("NodeEffectOnConnect", parent);
  auto& effect = flash.AddComponent<NodeEffectOnConnect>();
  effect.SpriteRendererRef =
      &AddPicture(flash, "Ring", settings.flashSprite, settings.flashPixelsPerUnit, settings.effectLayer, 0);
  const float t = settings.flashSeconds;
  auto& animator = flash.AddComponent<engine::Animator>();
  // Over flashSeconds the flash grows from 0.5 to 1.4 while the ring fades from 0.9 to 0. The mark
  // at the end makes the flash destroy itself; without it a spent copy would stay behind after
  // every hook.
  animator.AddClip("Play", engine::AnimationClip("Play")
                               .Scale({{0, {0.5f, 0.5f}}, {t, {1.4f, 1.4f}, engine::Ease::Linear}})
                               .Alpha({{0, 0.9f}, {t, 0}}, "Ring")
                               .Mark(t, std::string(NodeEffectOnConnect::kDestroyMark)));
  animator.SetDefaultTrigger("Play");
  return effect;
}

Node& NodePrefab::Build(const Settings& settings, NodeType type, int size, engine::Vec2 position,
                        NodeEffectOnConnect* flash, engine::Transform* parent, bool asTemplate) {
  GameObject& object = asTemplate ? GameObject::CreateTemplate("Node", parent) : GameObject::Create("Node", parent);
  object.SetTag("Node");
  object.transform().SetPosition(position);
  auto& body = object.AddComponent<engine::Rigidbody2D>();
  body.SetBodyType(engine::RigidbodyType2D::Static);
  auto& shape = object.AddComponent<engine::CircleCollider2D>();
  // A size outside 1 to 3 takes the first radius, which keeps the index inside the array. NodeSize
  // below still keeps the size as given.
  const int index = size >= 1 && size <= 3 ? size - 1 : 0;
  shape.SetRadius(settings.radius[static_cast<std::size_t>(index)]);
  shape.SetIsTrigger(settings.trigger);
  Node& node = object.AddComponent<Node>();
  node.Type = type;
  node.NodeSize = size;
  node.NodeEffectOnConnectPref = flash;
  AddLooks(node, settings);
  AddAnimator(object, settings);
  return node;
}

void NodePrefab::AddLooks(Node& node, const Settings& settings) {
  GameObject& display = GameObject::Create("Display", &node.transform());
  const float ppu = settings.pixelsPerUnit;
  // Counting up puts size 1 at entry 0 of both decoration lists, the order Node reads them in.
  // "Display", "Style-N" and "Outline" are names that Node::ShowStyle searches for.
  for (int size = 1; size <= 3; ++size) {
    const std::string n = std::to_string(size);
    engine::SpriteRenderer& style = AddPicture(display, "Style-" + n, settings.stylePrefix + n, ppu, settings.layer, 0);
    // Only the first look is on in the template; the node picks its own when it wakes.
    style.gameObject().SetActive(size == 1);
    // The outline hangs under its style, so it can show only while that look is on. Its order of 3
    // draws it above the look (0) and the decorations (1).
    AddPicture(style.gameObject(), "Outline", settings.outlinePrefix + n, ppu, settings.layer, 3)
        .gameObject()
        .SetActive(false);
    engine::SpriteRenderer& unstable =
        AddPicture(display, "Unstable-" + n, settings.unstablePrefix + n, ppu, settings.layer, 1);
    unstable.gameObject().SetActive(false);
    node.UnstablesDisplay.push_back(&unstable.gameObject());
    engine::SpriteRenderer& snipe = AddPicture(display, "Snipe-" + n, settings.snipePrefix + n, ppu, settings.layer, 1);
    snipe.gameObject().SetActive(false);
    node.SnipesDisplay.push_back(&snipe.gameObject());
  }
}

// Every clip turns "Display" rather than the node, so the pictures tilt while the body stays as it
// is. Node must already be on the object, since its NodeAnic is set at the end.
void NodePrefab::AddAnimator(GameObject& node, const Settings& settings) {
  auto& animator = node.AddComponent<engine::Animator>();
  const float a = settings.shakeDegrees;
  const float t = settings.shakeSeconds;
  // With the defaults the tilt is 10 degrees at 0.025 s, -10 at 0.075 s and level again at 0.1 s,
  // so the loop joins without a jump.
  animator.AddClip(
      "Shake",
      engine::AnimationClip("Shake").Rotation({{0, 0}, {0.25f * t, a}, {0.75f * t, -a}, {t, 0}}, "Display").Loop());
  // Its single key sets the display level, so a shake cut off midway leaves no tilt behind.
  animator.AddClip("StopShake", engine::AnimationClip("StopShake").Rotation({{0, 0}}, "Display"));
  const float b = settings.teeterDegrees;
  const float u = settings.teeterSeconds;
  // With 1.6 s the tilt peaks at 0.24 s, swings back to 0.6 of it at 0.56 s, is level at 0.8 s and
  // rests for the other half.
  animator.AddClip(std::string(Node::kTeeter),
                   engine::AnimationClip(std::string(Node::kTeeter))
                       .Rotation({{0, 0}, {0.15f * u, b}, {0.35f * u, -0.6f * b}, {0.5f * u, 0}, {u, 0}}, "Display")
                       .Loop());
  node.GetComponent<Node>()->NodeAnic = &animator;
}
