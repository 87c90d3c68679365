#include "engine/scene/SceneDigest.h"

#include <cstring>

#include "engine/app/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/Random.h"

namespace engine {
namespace {

// FNV-1a, 64 bits.
class Hash {
 public:
  template <class T>
  void Add(const T& value) {
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    for (const unsigned char b : bytes) value_ = (value_ ^ b) * 1099511628211ull;
  }
  std::uint64_t value() const { return value_; }

 private:
  std::uint64_t value_ = 14695981039346656037ull;
};

void AddObject(Hash& hash, const GameObject& object) {
  const Transform& t = object.transform();
  hash.Add(object.activeSelf());
  hash.Add(t.localPosition().x);
  hash.Add(t.localPosition().y);
  hash.Add(t.rotation());
  hash.Add(t.localScale().x);
  hash.Add(t.localScale().y);
  hash.Add(object.childCount());
  for (std::size_t i = 0; i < object.childCount(); ++i) AddObject(hash, object.GetChild(i));
}

void AddScene(Hash& hash, const Scene& scene) {
  for (const GameObject* root : scene.GetRootGameObjects()) {
    if (!root->isDestroyed()) AddObject(hash, *root);
  }
}

}  // namespace

std::uint64_t SceneDigest::Now() {
  Hash hash;
  hash.Add(Time::timeAsDouble());
  hash.Add(Random::Default().Peek());
  AddScene(hash, SceneManager::GetActiveScene());
  AddScene(hash, SceneManager::KeptObjects());
  return hash.value();
}

}  // namespace engine
