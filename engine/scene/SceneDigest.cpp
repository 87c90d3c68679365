/*
 * Folds game time, the default random stream and the objects of the active and kept scenes into
 * one hash. Each tree is walked parent first, so the result depends on the order of roots and
 * children as well as on their values.
 */
#include "engine/scene/SceneDigest.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/Fnv.h"
#include "engine/system/Random.h"
#include "engine/system/Time.h"

namespace engine {
namespace {

void AddObject(Fnv& hash, const GameObject& object) {
  const Transform& t = object.transform();
  hash.AddValue(object.activeSelf());
  hash.AddValue(t.localPosition().x);
  hash.AddValue(t.localPosition().y);
  hash.AddValue(t.rotation());
  hash.AddValue(t.localScale().x);
  hash.AddValue(t.localScale().y);
  // The count marks the shape of the tree: two siblings under a root feed 2, 0, 0, a chain of the
  // same objects 1, 1, 0.
  hash.AddValue(object.childCount());
  for (std::size_t i = 0; i < object.childCount(); ++i) AddObject(hash, object.GetChild(i));
}

void AddScene(Fnv& hash, const Scene& scene) {
  for (std::size_t i = 0; i < scene.rootCount(); ++i) {
    const GameObject& root = scene.GetRoot(i);
    if (!root.isDestroyed()) AddObject(hash, root);
  }
}

}  // namespace

std::uint64_t SceneDigest::Now() {
  Fnv hash;
  hash.AddValue(Time::timeAsDouble());
  hash.AddValue(Random::Default().Peek());
  AddScene(hash, SceneManager::GetActiveScene());
  AddScene(hash, SceneManager::KeptObjects());
  return hash.value();
}

}  // namespace engine
