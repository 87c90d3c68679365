#pragma once
// Conversions between the engine's values and Box2D's. Box2D angles are radians, the
// engine's degrees; user data slots hold our component pointers.
#include <box2d/b2_math.h>

#include <cstdint>

#include "engine/system/Math.h"

namespace engine {

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }
inline bool IsFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

template <class T>
std::uintptr_t ToUserData(T* pointer) {
  return reinterpret_cast<std::uintptr_t>(pointer);
}
template <class T>
T* FromUserData(std::uintptr_t data) {
  // Box2D keeps user data as an integer; it only ever holds a pointer put there by ToUserData.
  return reinterpret_cast<T*>(data);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace engine
