/*
 * Turns points in world units into one triangle mesh in screen pixels. Add collects the points;
 * Render maps them, finds a sideways vector at each, lays four vertices across the line there and
 * joins neighbouring points with three quads. The outer two quads fade to transparent, which makes
 * the soft edge. Mapped points and mesh are scratch data that Render rebuilds, so the same points
 * can be drawn again under another mapping.
 */
#include "engine/render/Stroke.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Draw.h"
#include "engine/render/MiterJoin.h"

namespace engine {
namespace {

using miter::LeftNormal;
using miter::Miter;

// Half the soft edge in pixels, as Draw's shapes have it.
constexpr float kFeather = 0.5f;
// Points closer than this (pixels) would give a corner no direction.
constexpr float kSamePoint = 1e-2f;

SDL_Vertex Vertex(Vec2 at, SDL_Color color) {
  return SDL_Vertex{SDL_FPoint{at.x, at.y}, color, SDL_FPoint{0.0f, 0.0f}};
}

// Keeps red, green and blue, so that the colour between a solid and a faded vertex loses only
// opacity and does not darken.
SDL_Color Transparent(SDL_Color color) { return {color.r, color.g, color.b, 0}; }

// a0 must lie beside b0 and a1 beside b1: the two triangles share the diagonal from a0 to b1.
void PushQuad(std::vector<int>& indices, int a0, int a1, int b0, int b1) {
  indices.insert(indices.end(), {a0, a1, b1, a0, b1, b0});
}

}  // namespace

// Four vertices a point, and three quads of six indices for each stretch between points. The caps
// are not counted.
void Stroke::Reserve(std::size_t points) {
  points_.reserve(points);
  mapped_.reserve(points);
  vertices_.reserve(points * 4);
  indices_.reserve(points * 18);
}

// A refused width is stored as 0 instead of dropping the point, so the line still runs through it
// and tapers to nothing there.
void Stroke::Add(Vec2 at, float width, Color color) {
  points_.push_back({at, std::isfinite(width) && width > 0.0f ? width : 0.0f, color});
}

void Stroke::MapPoints(const Draw& draw) {
  const ScreenMapping& mapping = draw.mapping();
  mapped_.clear();
  for (const Point& p : points_) {
    const Vec2 at = mapping.ToScreen(p.at);
    if (!std::isfinite(at.x) || !std::isfinite(at.y)) continue;
    // Compared with the last point kept, not the last one given, so many tiny steps still add up
    // to a new point. Of two close points the earlier one stays, with its width and colour.
    if (!mapped_.empty() && (mapped_.back().at - at).SqrLength() < kSamePoint * kSamePoint) continue;
    const float half = p.width * 0.5f * mapping.pixelsPerUnit;
    SDL_Color color = Draw::ToSdl(p.color);
    float solid = half - kFeather;
    float faded = half + kFeather;
    if (half <= 0.0f) {
      color.a = 0;
      solid = faded = 0.0f;
    } else if (solid < 0.0f) {
      // Thinner than a pixel: a pixel wide, only as strong as the part it covers.
      color.a = static_cast<Uint8>(std::lround(static_cast<float>(color.a) * half * 2.0f));
      // The same extents as a line exactly one pixel wide (half 0.5), so nothing jumps as a width
      // passes that limit. With half 0.3, alpha 200 has become 120.
      solid = 0.0f;
      faded = 2.0f * kFeather;
    }
    mapped_.push_back({at, solid, faded, color});
  }
}

// An end point has one neighbour; the missing side goes to Miter as a zero vector.
Vec2 Stroke::SideAt(std::size_t i) const {
  const std::size_t n = mapped_.size();
  const Vec2 before = i > 0 ? LeftNormal(mapped_[i - 1].at, mapped_[i].at) : Vec2{};
  const Vec2 after = i + 1 < n ? LeftNormal(mapped_[i].at, mapped_[i + 1].at) : Vec2{};
  return Miter(before, after);
}

void Stroke::Render(Draw& draw, bool roundCaps) {
  MapPoints(draw);
  const std::size_t n = mapped_.size();
  if (n < 2) return;
  vertices_.clear();
  indices_.clear();
  // Four vertices across every point: faded edge, solid, solid, faded edge.
  for (std::size_t i = 0; i < n; ++i) {
    const Mapped& m = mapped_[i];
    const Vec2 side = SideAt(i);
    vertices_.push_back(Vertex(m.at + side * m.faded, Transparent(m.color)));
    vertices_.push_back(Vertex(m.at + side * m.solid, m.color));
    vertices_.push_back(Vertex(m.at - side * m.solid, m.color));
    vertices_.push_back(Vertex(m.at - side * m.faded, Transparent(m.color)));
  }
  for (std::size_t i = 0; i + 1 < n; ++i) {
    // First vertices of this point and the next: i = 2 gives 8 and 12, and the quads join 8-9 to
    // 12-13, 9-10 to 13-14 and 10-11 to 14-15.
    const int a = static_cast<int>(4 * i);
    const int b = a + 4;
    for (int k = 0; k < 3; ++k) PushQuad(indices_, a + k, a + k + 1, b + k, b + k + 1);
  }
  if (roundCaps) {
    AddCap(0, SideAt(0), (mapped_[0].at - mapped_[1].at).Normalized());
    AddCap(n - 1, SideAt(n - 1), (mapped_[n - 1].at - mapped_[n - 2].at).Normalized());
  }
  draw.Geometry(vertices_, indices_);
}

// A half disc beyond an end point, from one side of the line round to the other, meeting the
// line's own edge vertices so no seam shows.
void Stroke::AddCap(std::size_t i, Vec2 side, Vec2 outward) {
  const Mapped& m = mapped_[i];
  if (m.faded <= 0.0f) return;
  // Larger caps get more steps, from 3 to 16: faded 5.5 gives 3 + 2 = 5.
  const int steps = std::clamp(static_cast<int>(std::ceil(m.faded * 0.5f)) + 2, 3, 16);
  const int centre = static_cast<int>(vertices_.size());
  vertices_.push_back(Vertex(m.at, m.color));
  for (int k = 0; k <= steps; ++k) {
    // From 0 to pi: the arc starts at `side`, passes through `outward` and ends at minus `side`.
    const float angle = std::numbers::pi_v<float> * static_cast<float>(k) / static_cast<float>(steps);
    const Vec2 dir = side * std::cos(angle) + outward * std::sin(angle);
    vertices_.push_back(Vertex(m.at + dir * m.solid, m.color));
    vertices_.push_back(Vertex(m.at + dir * m.faded, Transparent(m.color)));
  }
  for (int k = 0; k < steps; ++k) {
    // After the centre the rim lies in pairs, solid then faded, so the next solid vertex is two
    // further on. The triangle fills the disc and the quad its soft edge.
    const int solid = centre + 1 + 2 * k;
    const int next = solid + 2;
    indices_.insert(indices_.end(), {centre, solid, next});
    PushQuad(indices_, solid, solid + 1, next, next + 1);
  }
}

}  // namespace engine
