#include "engine/render/SectorRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Draw.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// As Draw's shapes: half a pixel of soft edge each side of the true edge, and chords that
// stray at most a quarter pixel from the arc.
constexpr float kFeather = 0.5f;
constexpr float kCurveTolerance = 0.25f;

SDL_Vertex Vertex(Vec2 at, SDL_Color color) {
  return SDL_Vertex{SDL_FPoint{at.x, at.y}, color, SDL_FPoint{0.0f, 0.0f}};
}

SDL_Color Transparent(SDL_Color color) { return {color.r, color.g, color.b, 0}; }

int SegmentsFor(float radiusPixels, float sweepRadians) {
  const float step =
      radiusPixels > kCurveTolerance * 2.0f ? 2.0f * std::acos(1.0f - kCurveTolerance / radiusPixels) : 1.0f;
  return static_cast<int>(std::clamp(std::ceil(sweepRadians / std::max(step, 1e-3f)), 2.0f, 256.0f));
}

}  // namespace

void SectorRenderer::Render(Draw& draw) {
  if (color_.a <= 0.0f || !(radius_ > 0.0f) || !std::isfinite(radius_) || !std::isfinite(startAngle_) ||
      !std::isfinite(sweepAngle_)) {
    return;
  }
  const float sweep = std::clamp(sweepAngle_, 0.0f, 360.0f) * kDegToRad;
  if (sweep <= 0.0f) return;
  const Vec2 scale = transform().lossyScale();
  const float pixels = radius_ * draw.mapping().pixelsPerUnit * std::max(std::abs(scale.x), std::abs(scale.y));
  if (!(pixels > 0.0f) || !std::isfinite(pixels)) return;
  BuildRim(draw, sweep, SegmentsFor(pixels, sweep));
  const SDL_Color color = Draw::ToSdl(color_);
  vertices_.clear();
  indices_.clear();
  AddFan(color);
  if (sweep < 2.0f * kPi) {
    AddStraightEdge(apex_, rim_.front(), rim_[1].solid - apex_, color);
    AddStraightEdge(apex_, rim_.back(), rim_[rim_.size() - 2].solid - apex_, color);
  }
  draw.Geometry(vertices_, indices_);
}

// The arc in pixels, through the object's transform (so a scaled object gives an ellipse).
void SectorRenderer::BuildRim(const Draw& draw, float sweepRadians, int segments) {
  const ScreenMapping& mapping = draw.mapping();
  const Transform& t = transform();
  apex_ = mapping.ToScreen(t.position());
  rim_.clear();
  const float from = startAngle_ * kDegToRad;
  for (int k = 0; k <= segments; ++k) {
    const float angle = from + sweepRadians * static_cast<float>(k) / static_cast<float>(segments);
    const Vec2 edge = mapping.ToScreen(t.TransformPoint(Vec2{std::cos(angle), std::sin(angle)} * radius_));
    const Vec2 offset = edge - apex_;
    const float distance = offset.Length();
    const Vec2 out = offset.Normalized();
    const float soft = std::max(edgeSoftness_ / radius_ * distance, kFeather);
    rim_.push_back({apex_ + out * std::max(distance - soft, 0.0f), apex_ + out * (distance + kFeather)});
  }
}

// Triangles from the apex to the solid rim, then the rim's band fading out.
void SectorRenderer::AddFan(SDL_Color color) {
  vertices_.push_back(Vertex(apex_, color));
  for (const Rim& r : rim_) {
    vertices_.push_back(Vertex(r.solid, color));
    vertices_.push_back(Vertex(r.faded, Transparent(color)));
  }
  for (int k = 0; k + 1 < static_cast<int>(rim_.size()); ++k) {
    const int solid = 1 + 2 * k;
    const int next = solid + 2;
    indices_.insert(indices_.end(), {0, solid, next, solid, solid + 1, next + 1, solid, next + 1, next});
  }
}

// A pixel of fade beyond a straight side, and a sliver closing the corner where it meets the rim.
void SectorRenderer::AddStraightEdge(Vec2 apex, const Rim& end, Vec2 towardsInside, SDL_Color color) {
  Vec2 away = Vec2{-(end.faded.y - apex.y), end.faded.x - apex.x}.Normalized();
  if (Vec2::Dot(away, towardsInside) > 0.0f) away = -away;
  const Vec2 push = away * (2.0f * kFeather);
  const int first = static_cast<int>(vertices_.size());
  vertices_.push_back(Vertex(apex, color));
  vertices_.push_back(Vertex(end.solid, color));
  vertices_.push_back(Vertex(apex + push, Transparent(color)));
  vertices_.push_back(Vertex(end.solid + push, Transparent(color)));
  vertices_.push_back(Vertex(end.faded, Transparent(color)));
  indices_.insert(indices_.end(),
                  {first, first + 1, first + 3, first, first + 3, first + 2, first + 1, first + 4, first + 3});
}

}  // namespace engine
