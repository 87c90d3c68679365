/*
 * Keeps the points in a ring where first_ is the slot of the oldest and count_ how many follow,
 * wrapping at the ring size, so pushing and dropping move no other points.
 */
#include "engine/render/TrailPoints.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t kMinCapacity = 2;

}  // namespace

TrailPoints::TrailPoints(std::size_t capacity) : ring_(std::max(capacity, kMinCapacity)) {}

void TrailPoints::SetCapacity(std::size_t capacity) {
  capacity = std::max(capacity, kMinCapacity);
  if (capacity == ring_.size()) return;
  const std::size_t kept = std::min(count_, capacity);
  std::vector<Point> resized(capacity);
  // With count_ 5 and a new capacity of 3, kept is 3 and reading starts at index 2: the two oldest
  // are left out, and the rest start at slot 0.
  for (std::size_t i = 0; i < kept; ++i) resized[i] = (*this)[count_ - kept + i];
  ring_ = std::move(resized);
  first_ = 0;
  count_ = kept;
}

void TrailPoints::Push(Vec2 at, double born) {
  if (count_ == ring_.size()) PopOldest();
  ring_[(first_ + count_) % ring_.size()] = {at, born};
  ++count_;
}

void TrailPoints::PopOldest() {
  if (count_ == 0) return;
  first_ = (first_ + 1) % ring_.size();
  --count_;
}

void TrailPoints::Expire(double now, double lifetime) {
  while (count_ > 0 && now - oldest().born > lifetime) PopOldest();
}

void TrailPoints::TakeFrom(TrailPoints& other) {
  SetCapacity(other.capacity());
  Clear();
  for (std::size_t i = 0; i < other.size(); ++i) Push(other[i].at, other[i].born);
  other.Clear();
}

}  // namespace engine
