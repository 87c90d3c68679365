#pragma once
// The trigger zone along the bottom of the view: a free ball falling into it is reported
// ("Edge.BallTouchBottomEdge", no payload). Whether the level is lost is the level rules'
// call, from the ball's position.
#include "engine/scene/Cloneable.h"

namespace engine {
class Collider2D;
}

class BottomEdge : public engine::Cloneable<BottomEdge> {
 public:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};
