/*
 * Keeps a line's points and draws them each frame. Render first brings the points into world
 * units, then sends a plain line straight to Draw::Polyline, while one with varying width or
 * colour, or with round caps, is built into a Stroke. The world points and the stroke are members
 * reused from frame to frame.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <string>

#include "engine/render/Draw.h"
#include "engine/scene/GameObject.h"
#include "engine/system/Log.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
  if (count < 0) {
    log::Warn("line on '" + gameObject().Path() + "': position count " + std::to_string(count) + " refused");
    return;
  }
  positions_.resize(static_cast<std::size_t>(count));
  // Reserving here, where the count changes, keeps ToWorld from allocating while the line is
  // drawn.
  world_.reserve(positions_.size());
  stroke_.Reserve(positions_.size());
}

// With no points every index is refused, and the logged range reads 0 .. -1.
bool LineRenderer::CheckIndex(int index, const char* what) const {
  if (index >= 0 && index < positionCount()) return true;
  log::Warn("line on '" + gameObject().Path() + "': " + what + " index " + std::to_string(index) + " is outside 0 .. " +
            std::to_string(positionCount() - 1));
  return false;
}

void LineRenderer::SetPosition(int index, Vec2 position) {
  if (CheckIndex(index, "SetPosition")) positions_[static_cast<std::size_t>(index)] = position;
}

Vec2 LineRenderer::GetPosition(int index) const {
  return CheckIndex(index, "GetPosition") ? positions_[static_cast<std::size_t>(index)] : Vec2{};
}

void LineRenderer::SetPositions(std::span<const Vec2> positions) {
  // Sizing first gives the copy below exactly as many slots as it writes.
  SetPositionCount(static_cast<int>(positions.size()));
  std::copy(positions.begin(), positions.end(), positions_.begin());
}

void LineRenderer::ToWorld() {
  world_.clear();
  if (useWorldSpace_) {
    world_.insert(world_.end(), positions_.begin(), positions_.end());
    return;
  }
  const Transform& t = transform();
  for (const Vec2 p : positions_) world_.push_back(t.TransformPoint(p));
}

// Width and colour follow the distance along the line, so a bend does not shift the gradient.
void LineRenderer::BuildStroke() {
  float total = 0.0f;
  for (std::size_t i = 1; i < world_.size(); ++i) total += Vec2::Distance(world_[i - 1], world_[i]);
  stroke_.Clear();
  float along = 0.0f;
  for (std::size_t i = 0; i < world_.size(); ++i) {
    if (i > 0) along += Vec2::Distance(world_[i - 1], world_[i]);
    // Points at distances 0, 3 and 4 get t = 0, 0.75 and 1. If all points coincide the total is 0,
    // so t follows the index instead; Render's minimum of two points keeps that divisor above
    // zero.
    const float t = total > 0.0f ? along / total : static_cast<float>(i) / static_cast<float>(world_.size() - 1);
    stroke_.Add(world_[i], startWidth_ + (endWidth_ - startWidth_) * t, Color::Lerp(startColor_, endColor_, t));
  }
}

void LineRenderer::Render(Draw& draw) {
  // Fewer than two points make no segment, and the world points then stay as the last drawn frame
  // left them.
  if (positions_.size() < 2) return;
  ToWorld();
  if (Uniform()) {
    draw.Polyline(world_, startWidth_, startColor_);
    return;
  }
  BuildStroke();
  stroke_.Render(draw, roundCaps_);
}

}  // namespace engine
