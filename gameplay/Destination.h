#pragma once
// The finish at the top of the map: every time the ball enters its trigger zone it
// publishes "Map.ArriveDes" (no payload). The level rules place it when the map is built
// and decide the win, ignoring arrivals once the level is over.
#include "engine/scene/Cloneable.h"

namespace engine {
class Collider2D;
}

class Destination : public engine::Cloneable<Destination> {
 public:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};
