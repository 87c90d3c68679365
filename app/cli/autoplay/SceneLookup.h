#pragma once
// One answer of a search of the scene (by tag, name or path), kept until something that could
// change it happens (GameObject::sceneChanges): the bot asks the same questions every frame.
#include <cstdint>

#include "engine/scene/GameObject.h"

class SceneLookup {
 public:
  template <class Search>
  engine::GameObject* Get(const Search& search) {
    const std::uint64_t now = engine::GameObject::sceneChanges();
    if (!known_ || now != seenAt_) {
      answer_ = search();
      seenAt_ = now;
      known_ = true;
    }
    return answer_;
  }

 private:
  engine::GameObject* answer_ = nullptr;
  std::uint64_t seenAt_ = 0;
  bool known_ = false;
};
