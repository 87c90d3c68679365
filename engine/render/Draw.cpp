#include "engine/render/Draw.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/MiterJoin.h"

namespace engine {
namespace {

using miter::LeftNormal;
using miter::Miter;

constexpr float kPi = std::numbers::pi_v<float>;
// How far a chord may stray from the true curve, in pixels: below what the eye sees.
constexpr float kCurveTolerance = 0.25f;
// Half the soft edge's width in pixels.
constexpr float kFeather = 0.5f;

Vec2 V(SDL_FPoint p) { return {p.x, p.y}; }
SDL_FPoint P(Vec2 v) { return {v.x, v.y}; }

// A size worth drawing: positive and finite (a broken value draws nothing instead of
// flooding the rasteriser).
bool Usable(float size) { return size > 0.0f && std::isfinite(size); }

SDL_Vertex Vertex(Vec2 at, SDL_Color color) { return SDL_Vertex{P(at), color, SDL_FPoint{0.0f, 0.0f}}; }

// Keeps the colour and drops just the alpha, so the rim fades out without turning darker on the
// way.
SDL_Color Transparent(SDL_Color color) { return {color.r, color.g, color.b, 0}; }

// a0, a1 is one cross-section and b0, b1 the next. Both must run in the same direction, or the two
// triangles cross instead of forming a quad.
void PushQuad(std::vector<int>& indices, int a0, int a1, int b0, int b1) {
  indices.insert(indices.end(), {a0, a1, b1, a0, b1, b0});
}

void AppendDeduplicated(std::vector<SDL_FPoint>& out, Vec2 at) {
  // The limit is a squared distance, so points closer than 0.01 pixel merge. An edge that short
  // has no dependable direction for its normal.
  if (!out.empty() && (V(out.back()) - at).SqrLength() < 1e-4f) return;
  out.push_back(P(at));
}

// A closed outline must not repeat its first point at the end.
void DropClosingDuplicate(std::vector<SDL_FPoint>& out) {
  if (out.size() > 2 && (V(out.front()) - V(out.back())).SqrLength() < 1e-4f) out.pop_back();
}

}  // namespace

Draw::Draw(SDL_Renderer* renderer, TextureCache& textures)
    : renderer_(renderer), textures_(textures), scaled_(renderer) {
  SDL_RendererInfo info{};
  software_ =
      renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void Draw::CopyRect(const std::shared_ptr<const Image>& image, SDL_Texture* texture, const SDL_Rect& source,
                    const SDL_Rect& target, SDL_Color tint) {
  if (target.w <= 0 || target.h <= 0 || source.w <= 0 || source.h <= 0) return;
  SDL_Texture* drawn = texture;
  const SDL_Rect* from = &source;
  if (software_ && (source.w != target.w || source.h != target.h)) {
    if (SDL_Texture* stretched = scaled_.Get(image, source, target.w, target.h)) {
      drawn = stretched;
      from = nullptr;
    }
  }
  // A picture only ever drawn stretched never needs a texture of its own size.
  if (drawn == nullptr) drawn = textures_.Get(image);
  if (drawn == nullptr) return;
  SDL_SetTextureColorMod(drawn, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(drawn, tint.a);
  SDL_RenderCopy(renderer_, drawn, from, &target);
  // Triangles carry their colour in their corners; leave the texture as they expect it.
  SDL_SetTextureColorMod(drawn, 255, 255, 255);
  SDL_SetTextureAlphaMod(drawn, 255);
}

SDL_Color Draw::ToSdl(Color color) {
  // Clamped before the cast, since a Uint8 would wrap around: 1.2 gives 255, and 0.5 gives 127.5,
  // rounded to 128.
  const auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

void Draw::DrawSprite(const Sprite& sprite, Vec2 position, float rotation, Vec2 scale, Color tint, bool flipX,
                      bool flipY) {
  if (!sprite || tint.a <= 0.0f || !Usable(std::abs(scale.x)) || !Usable(std::abs(scale.y)) ||
      !std::isfinite(rotation)) {
    return;
  }
  const SDL_Color mod = ToSdl(tint);

  const bool mirrorX = flipX != (scale.x < 0.0f);
  const bool mirrorY = flipY != (scale.y < 0.0f);
  const Vec2 size = sprite.size();
  const float w = size.x * std::abs(scale.x) * mapping_.pixelsPerUnit;
  const float h = size.y * std::abs(scale.y) * mapping_.pixelsPerUnit;
  const Vec2 pivot = sprite.pivot();
  // The pivot measured from the drawn rectangle's top-left corner, after mirroring.
  const SDL_FPoint turn{(mirrorX ? 1.0f - pivot.x : pivot.x) * w, (mirrorY ? pivot.y : 1.0f - pivot.y) * h};
  const Vec2 at = mapping_.ToScreen(position);
  const SDL_FRect target{at.x - turn.x, at.y - turn.y, w, h};
  const PixelRect& r = sprite.rect();
  const SDL_Rect source{r.x, r.y, r.w, r.h};
  const float degrees = mapping_.ToScreenDegrees(rotation);
  if (degrees == 0.0f && !mirrorX && !mirrorY) {
    // Upright: a plain copy onto the pixels whose centres the rectangle covers.
    const auto pixel = [](float edge) { return static_cast<int>(std::lround(edge)); };
    if (!(std::abs(target.x) < 1.0e7f && std::abs(target.y) < 1.0e7f && w < 1.0e7f && h < 1.0e7f)) return;
    const SDL_Rect onScreen{pixel(target.x), pixel(target.y), pixel(target.x + w) - pixel(target.x),
                            pixel(target.y + h) - pixel(target.y)};
    CopyRect(sprite.image(), nullptr, source, onScreen, mod);
    return;
  }
  SDL_Texture* texture = textures_.Get(sprite.image());
  if (!texture) return;
  // A turned picture drawn at less than half its size (the spinning ball) is drawn from a
  // smooth copy halved to just above the drawn size: the renderer's own filter reads 2 x 2
  // pixels and would break the rim. One copy per picture and halving, made once.
  SDL_Texture* drawn = texture;
  const SDL_Rect* from = &source;
  int halvings = 0;
  while ((source.w >> (halvings + 1)) >= w && (source.h >> (halvings + 1)) >= h && (source.w >> (halvings + 1)) > 0) {
    ++halvings;
  }
  if (halvings > 0) {
    if (SDL_Texture* halved = scaled_.Get(sprite.image(), source, source.w >> halvings, source.h >> halvings)) {
      drawn = halved;
      from = nullptr;
    }
  }
  SDL_SetTextureColorMod(drawn, mod.r, mod.g, mod.b);
  SDL_SetTextureAlphaMod(drawn, mod.a);
  const int flip = (mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyExF(renderer_, drawn, from, &target, static_cast<double>(degrees), &turn,
                    static_cast<SDL_RendererFlip>(flip));
  SDL_SetTextureColorMod(drawn, 255, 255, 255);
  SDL_SetTextureAlphaMod(drawn, 255);
}

int Draw::SegmentsFor(float radiusPixels) const {
  // Tiny circles take the minimum count at once, which also keeps the argument of acos from
  // dropping below -1.
  if (radiusPixels <= kCurveTolerance * 2.0f) return 12;
  // The middle of a chord lies radius * (1 - cos(step / 2)) inside the circle; this solves for the
  // step at which that equals the tolerance. A radius of 100 pixels gives a step of about 0.141
  // and 45 segments.
  const float step = 2.0f * std::acos(1.0f - kCurveTolerance / radiusPixels);
  // Clamped as a float: a huge radius makes the step 0 and the count infinite.
  return static_cast<int>(std::clamp(std::ceil(2.0f * kPi / step), 12.0f, 256.0f));
}

// Adds to outline_ without clearing it and includes both ends, so arcs can be chained; a point
// shared by two neighbours is kept once.
void Draw::ArcOutline(Vec2 centre, float radius, float fromRadians, float toRadians, int segments) {
  for (int i = 0; i <= segments; ++i) {
    const float t = fromRadians + (toRadians - fromRadians) * static_cast<float>(i) / static_cast<float>(segments);
    AppendDeduplicated(outline_, centre + Vec2{std::cos(t), std::sin(t)} * radius);
  }
}

void Draw::CircleOutline(Vec2 centre, float radius) {
  outline_.clear();
  const int segments = SegmentsFor(radius);
  // Stops before the full turn, because the outline is closed by its users and must not repeat the
  // first point.
  for (int i = 0; i < segments; ++i) {
    const float t = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
    outline_.push_back(P(centre + Vec2{std::cos(t), std::sin(t)} * radius));
  }
}

void Draw::Circle(Vec2 centre, float radius, Color color) {
  if (color.a <= 0.0f || !Usable(radius)) return;
  CircleOutline(mapping_.ToScreen(centre), radius * mapping_.pixelsPerUnit);
  FillOutline(ToSdl(color));
}

void Draw::Ring(Vec2 centre, float radius, float width, Color color) {
  if (color.a <= 0.0f || !Usable(radius) || !Usable(width)) return;
  // The band lies inside the radius, so at this width no hole is left and a filled circle is the
  // same shape.
  if (width >= radius) {
    Circle(centre, radius, color);
    return;
  }
  // Strokes the middle of the band: radius 10 and width 4 give a line at 8 that covers 6 to 10.
  CircleOutline(mapping_.ToScreen(centre), (radius - width * 0.5f) * mapping_.pixelsPerUnit);
  // CircleOutline fills outline_, but StrokeLine reads line_.
  line_.assign(outline_.begin(), outline_.end());
  StrokeLine(width * 0.5f * mapping_.pixelsPerUnit, true, ToSdl(color));
}

void Draw::RoundedRect(Vec2 centre, Vec2 size, float cornerRadius, Color color, float rotation) {
  if (color.a <= 0.0f || !Usable(size.x) || !Usable(size.y) || !std::isfinite(rotation)) return;
  const float ppu = mapping_.pixelsPerUnit;
  const Vec2 half = size * (0.5f * ppu);
  // At most half the shorter side: on 100 x 40 pixels a corner of 30 becomes 20 and the short ends
  // turn into half circles.
  const float corner = std::clamp(cornerRadius * ppu, 0.0f, std::min(half.x, half.y));
  // Each corner is a quarter of a circle and takes a quarter of its segments. Corners up to the
  // tolerance count as sharp.
  const int segments = corner > kCurveTolerance ? std::max(2, SegmentsFor(corner) / 4) : 0;
  // Built around the origin in pixels (y down), corners clockwise from the bottom-right.
  outline_.clear();
  const Vec2 inner{half.x - corner, half.y - corner};
  const Vec2 corners[4] = {{inner.x, inner.y}, {-inner.x, inner.y}, {-inner.x, -inner.y}, {inner.x, -inner.y}};
  for (int i = 0; i < 4; ++i) {
    const float from = kPi * 0.5f * static_cast<float>(i);
    if (segments == 0) {
      // The diagonal offset of corner * sqrt(2) adds exactly `corner` on both axes, which lands on
      // the rectangle's true corner with a single point.
      AppendDeduplicated(outline_, corners[i] + Vec2{std::cos(from + kPi * 0.25f), std::sin(from + kPi * 0.25f)} *
                                                    (corner * std::numbers::sqrt2_v<float>));
    } else {
      ArcOutline(corners[i], corner, from, from + kPi * 0.5f, segments);
    }
  }
  DropClosingDuplicate(outline_);
  // Turned and moved last, since the corners above are laid out along the axes around the origin.
  const float turn = mapping_.ToScreenDegrees(rotation) * kDegToRad;
  const float c = std::cos(turn);
  const float s = std::sin(turn);
  const Vec2 at = mapping_.ToScreen(centre);
  for (auto& point : outline_) point = P(at + Vec2{point.x * c - point.y * s, point.x * s + point.y * c});
  FillOutline(ToSdl(color));
}

void Draw::Line(Vec2 from, Vec2 to, float width, Color color) {
  const Vec2 points[2] = {from, to};
  Polyline(points, width, color, false);
}

// Points that merge on screen can leave fewer than two, and StrokeLine then draws nothing; a line
// of no length is therefore invisible.
void Draw::Polyline(std::span<const Vec2> points, float width, Color color, bool closed) {
  if (color.a <= 0.0f || !Usable(width)) return;
  line_.clear();
  for (const Vec2 point : points) AppendDeduplicated(line_, mapping_.ToScreen(point));
  if (closed) DropClosingDuplicate(line_);
  StrokeLine(width * 0.5f * mapping_.pixelsPerUnit, closed, ToSdl(color));
}

// The points may run either way round, but they must be convex, because the fill fans out from
// their average.
void Draw::ConvexPolygon(std::span<const Vec2> points, Color color) {
  if (color.a <= 0.0f) return;
  outline_.clear();
  for (const Vec2 point : points) AppendDeduplicated(outline_, mapping_.ToScreen(point));
  DropClosingDuplicate(outline_);
  FillOutline(ToSdl(color));
}

void Draw::Geometry(std::span<const SDL_Vertex> vertices, std::span<const int> indices, SDL_Texture* texture) {
  if (vertices.empty()) return;
  // Without indices SDL takes the vertices three by three in the order given.
  SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()),
                     indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
}

// A fan from the centre to the outline pulled in by half a pixel, then a ring out to half a
// pixel beyond it that fades to nothing.
void Draw::FillOutline(SDL_Color color) {
  const int n = static_cast<int>(outline_.size());
  if (n < 3) return;
  Vec2 centre;
  for (const auto& point : outline_) centre += V(point);
  centre = centre / static_cast<float>(n);
  // Which side LeftNormal points to depends on the winding, so it is turned around when it faces
  // the centre.
  const auto outward = [&](Vec2 a, Vec2 b) {
    const Vec2 normal = LeftNormal(a, b);
    return Vec2::Dot(normal, (a + b) * 0.5f - centre) < 0.0f ? -normal : normal;
  };
  vertices_.clear();
  indices_.clear();
  vertices_.push_back(Vertex(centre, color));
  // Vertex 0 is the centre; point i then owns 1 + 2i on the solid inside and 2 + 2i on the faded
  // rim. The index loop below relies on this order: with 4 points the last one owns 7 and 8 and
  // joins back to 1 and 2.
  for (int i = 0; i < n; ++i) {
    const Vec2 here = V(outline_[static_cast<std::size_t>(i)]);
    const Vec2 before = V(outline_[static_cast<std::size_t>((i + n - 1) % n)]);
    const Vec2 after = V(outline_[static_cast<std::size_t>((i + 1) % n)]);
    const Vec2 push = Miter(outward(before, here), outward(here, after)) * kFeather;
    vertices_.push_back(Vertex(here - push, color));
    vertices_.push_back(Vertex(here + push, Transparent(color)));
  }
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    indices_.insert(indices_.end(), {0, 1 + 2 * i, 1 + 2 * j});
    PushQuad(indices_, 1 + 2 * i, 2 + 2 * i, 1 + 2 * j, 2 + 2 * j);
  }
  Geometry(vertices_, indices_);
}

// Four vertices across every point of line_: faded edge, solid, solid, faded edge.
void Draw::StrokeLine(float halfWidth, bool closed, SDL_Color color) {
  const int n = static_cast<int>(line_.size());
  if (n < 2 || halfWidth <= 0.0f) return;
  // Closing a line of two points would run back over the same segment and blend it twice.
  closed = closed && n > 2;
  float solid = halfWidth - kFeather;
  float faded = halfWidth + kFeather;
  if (solid < 0.0f) {
    // Thinner than a pixel: as wide as a pixel but only as strong as the part it covers.
    color.a = static_cast<Uint8>(std::lround(static_cast<float>(color.a) * halfWidth * 2.0f));
    solid = 0.0f;
    faded = 2.0f * kFeather;
  }
  vertices_.clear();
  indices_.clear();
  for (int i = 0; i < n; ++i) {
    const Vec2 here = V(line_[static_cast<std::size_t>(i)]);
    // The ends of an open line have one neighbour and pass a zero normal for the missing side.
    // They are cut off flat, with no cap and no fade beyond the end.
    const bool hasBefore = closed || i > 0;
    const bool hasAfter = closed || i < n - 1;
    const Vec2 before = hasBefore ? LeftNormal(V(line_[static_cast<std::size_t>((i + n - 1) % n)]), here) : Vec2{};
    const Vec2 after = hasAfter ? LeftNormal(here, V(line_[static_cast<std::size_t>((i + 1) % n)])) : Vec2{};
    const Vec2 side = Miter(before, after);
    vertices_.push_back(Vertex(here + side * faded, Transparent(color)));
    vertices_.push_back(Vertex(here + side * solid, color));
    vertices_.push_back(Vertex(here - side * solid, color));
    vertices_.push_back(Vertex(here - side * faded, Transparent(color)));
  }
  const int segments = closed ? n : n - 1;
  for (int i = 0; i < segments; ++i) {
    // Point i owns the four vertices from 4i on, and the modulo joins a closed line's last point
    // to its first. The three quads per segment are fade, solid and fade.
    const int a = 4 * i;
    const int b = 4 * ((i + 1) % n);
    for (int k = 0; k < 3; ++k) PushQuad(indices_, a + k, a + k + 1, b + k, b + k + 1);
  }
  Geometry(vertices_, indices_);
}

}  // namespace engine
