#pragma once
// A key of a key level: a trigger zone that the ball collects by touching it
// ("Ball.OnCollectKey"); the level rules count the keys.
#include "engine/scene/Cloneable.h"

namespace engine {
class Collider2D;
}

class Key : public engine::Cloneable<Key> {
 public:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};
