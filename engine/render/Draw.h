#pragma once
// Drawing for renderables: sprites and flat shapes in world units, mapped to pixels by the
// current ScreenMapping. Shapes are triangles with a one-pixel soft edge, so circles and
// lines stay smooth without multisampling. Buffers are reused: drawing does not allocate
// once they have grown to the largest shape.
#include <SDL.h>

#include <span>
#include <vector>

#include "engine/render/ScaledTextureCache.h"
#include "engine/render/ScreenMapping.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/system/Math.h"

namespace engine {

class Draw {
 public:
  Draw(SDL_Renderer* renderer, TextureCache& textures);

  void SetMapping(const ScreenMapping& mapping) { mapping_ = mapping; }
  const ScreenMapping& mapping() const { return mapping_; }
  SDL_Renderer* sdl() const { return renderer_; }
  TextureCache& textures() { return textures_; }

  // A sprite with its pivot at `position`, turned counter-clockwise by `rotation` degrees
  // about the pivot; a negative scale mirrors it like a flip.
  void DrawSprite(const Sprite& sprite, Vec2 position, float rotation, Vec2 scale, Color tint, bool flipX = false,
                  bool flipY = false);

  void Circle(Vec2 centre, float radius, Color color);
  // A band of `width` just inside `radius`, so a ring and a circle of one radius are as wide.
  void Ring(Vec2 centre, float radius, float width, Color color);
  void RoundedRect(Vec2 centre, Vec2 size, float cornerRadius, Color color, float rotation = 0.0f);
  void Line(Vec2 from, Vec2 to, float width, Color color);
  // Joined segments (mitred corners); `closed` joins the last point back to the first.
  void Polyline(std::span<const Vec2> points, float width, Color color, bool closed = false);
  // A filled convex polygon, in either winding.
  void ConvexPolygon(std::span<const Vec2> points, Color color);
  // Triangles already in pixels (particles, glyph quads); no indices means consecutive triples.
  void Geometry(std::span<const SDL_Vertex> vertices, std::span<const int> indices, SDL_Texture* texture = nullptr);

  // A part of an image (its texture from textures(); null: fetched only when needed) copied
  // onto a rectangle of screen pixels, tinted. Stretched copies on the software renderer come
  // from scaledCopies(), so that the draw is a plain blit.
  void CopyRect(const std::shared_ptr<const Image>& image, SDL_Texture* texture, const SDL_Rect& source,
                const SDL_Rect& target, SDL_Color tint);
  ScaledTextureCache& scaledCopies() { return scaled_; }
  bool software() const { return software_; }

  static SDL_Color ToSdl(Color color);

 private:
  // Pixel-space work on outline_ / line_.
  void FillOutline(SDL_Color color);
  void StrokeLine(float halfWidth, bool closed, SDL_Color color);
  void CircleOutline(Vec2 centre, float radius);
  void ArcOutline(Vec2 centre, float radius, float fromRadians, float toRadians, int segments);
  int SegmentsFor(float radiusPixels) const;

  SDL_Renderer* renderer_;
  TextureCache& textures_;
  ScaledTextureCache scaled_;
  bool software_ = false;
  ScreenMapping mapping_;
  std::vector<SDL_FPoint> outline_;
  std::vector<SDL_FPoint> line_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
