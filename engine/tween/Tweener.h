#pragma once
// The engine side of tweens: the live ones in creation order, advanced once a frame after
// the routines, and removed at the end of the frame.
#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/system/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

class GameObject;

class Tweener {
 public:
  enum class Kind { Move, MoveLocal, Scale, Rotate, ValueFloat, ValueVec2 };

  struct Record {
    std::uint64_t id = 0;
    GameObject* owner = nullptr;
    Kind kind = Kind::ValueFloat;
    Vec2 from{}, to{};  // floats use x
    float duration = 0.0f;
    float delay = 0.0f;
    float elapsed = 0.0f;
    Ease ease = Ease::OutExpo;
    bool realTime = false;
    bool started = false;
    bool dead = false;
    std::int64_t createdFrame = 0;
    std::function<void(float)> onUpdate;
    std::function<void(Vec2)> onUpdateVec2;
    std::function<void()> onComplete;
  };

  static std::uint64_t Add(Record record);
  static Record* Find(std::uint64_t id);
  static void Kill(std::uint64_t id);
  static void KillOwnedBy(const GameObject& owner);
  static bool Owns(const GameObject& owner);

  static void Advance();
  static void Collect();
  static std::size_t LiveCount();
};

}  // namespace engine
