#pragma once
// One ball skin from the skin table. Its sprite is the resource "Res/BallSkin/" + Name.
#include <string>

#include "engine/system/Math.h"

struct BallSkin {
  std::string ID;  // canonical decimal text: "7", never "07"
  std::string Name;
  engine::Color TrailColor = engine::Color::Clear();
  engine::Vec2 JointAnchor;  // where the hook line attaches, in the ball's own coordinates
  int Price = 666;           // below 1: given free
  float scale = 1.0f;
  float BallEffectOffsetY = 0.0f;
};
