#pragma once
// The points a trail has laid, oldest first, in a ring of fixed size: pushing onto a full
// ring drops the oldest point. A copy has the same size but no points (a copied trail starts
// afresh where its copy is, instead of drawing a streak from the original's path).
#include <cstddef>
#include <vector>

#include "engine/system/Math.h"

namespace engine {

class TrailPoints {
 public:
  struct Point {
    Vec2 at;
    double born = 0.0;  // seconds on the trail's clock
  };

  explicit TrailPoints(std::size_t capacity);
  TrailPoints(const TrailPoints& other) : TrailPoints(other.capacity()) {}
  TrailPoints& operator=(const TrailPoints&) = delete;

  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  std::size_t capacity() const { return ring_.size(); }
  // Keeps the newest points that fit. At least 2.
  void SetCapacity(std::size_t capacity);

  // 0 is the oldest.
  const Point& operator[](std::size_t i) const { return ring_[(first_ + i) % ring_.size()]; }
  const Point& oldest() const { return (*this)[0]; }
  const Point& newest() const { return (*this)[count_ - 1]; }

  void Push(Vec2 at, double born);
  void PopOldest();
  void Clear() { first_ = count_ = 0; }
  // Drops points that have lived longer than `lifetime` at `now`.
  void Expire(double now, double lifetime);
  // Takes over another ring's points (a trail fading on in another object).
  void TakeFrom(TrailPoints& other);

 private:
  std::vector<Point> ring_;
  std::size_t first_ = 0;
  std::size_t count_ = 0;
};

}  // namespace engine
