/*
 * Rebuilds the block's mesh in screen space on each draw and submits it in up to two calls, one
 * for both caps and one for the middle, as each picture has its own texture. Both calls share one
 * vertex buffer, so the caps must be submitted before the middle overwrites its first half.
 */
#include "gameplay/SlicedSprite.h"

#include <algorithm>
#include <span>

#include "engine/render/Draw.h"
#include "engine/scene/Transform.h"

using engine::Vec2;

float SlicedSprite::CapLength() const {
  const Vec2 capSize = cap_.size();
  if (capSize.y <= 0.0f) return 0.0f;
  // At thickness 2 a 1 x 2 cap picture gives a cap of 1; a block only 1 long limits it to 0.5.
  return std::min(size_.y * capSize.x / capSize.y, size_.x / 2.0f);
}

void SlicedSprite::Quad(std::size_t at, const engine::Draw& draw, float x0, float x1, float u0, float u1,
                        SDL_Color color) {
  const float half = size_.y / 2.0f;
  const engine::ScreenMapping& mapping = draw.mapping();
  // This order must match the indices in kTwoFans, where the centre is the fifth vertex of its
  // piece.
  const Vec2 corners[kQuadVertices] = {{x0, -half}, {x1, -half}, {x1, half}, {x0, half}, {(x0 + x1) / 2.0f, 0.0f}};
  // v falls as y rises, because texture rows count downwards.
  const Vec2 uvs[kQuadVertices] = {{u0, 1.0f}, {u1, 1.0f}, {u1, 0.0f}, {u0, 0.0f}, {(u0 + u1) / 2.0f, 0.5f}};
  for (std::size_t i = 0; i < kQuadVertices; ++i) {
    const Vec2 p = mapping.ToScreen(transform().TransformPoint(corners[i]));
    vertices_[at + i] = SDL_Vertex{SDL_FPoint{p.x, p.y}, color, SDL_FPoint{uvs[i].x, uvs[i].y}};
  }
}

void SlicedSprite::Render(engine::Draw& draw) {
  if (!cap_ || color_.a <= 0.0f) return;
  const SDL_Color color = engine::Draw::ToSdl(color_);
  const float left = -size_.x / 2.0f;
  const float right = size_.x / 2.0f;
  const float cap = CapLength();
  // The same x where pieces meet: the mesh has no gap to round into.
  Quad(0, draw, left, left + cap, 0.0f, 1.0f, color);
  // x runs inwards from the right edge while u still runs from 0 to 1, which mirrors the cap.
  Quad(kQuadVertices, draw, right, right - cap, 0.0f, 1.0f, color);
  draw.Geometry(vertices_, kTwoFans, draw.textures().Get(cap_.image()));
  // Caps that meet leave no width for a middle.
  if (!middle_ || right - cap <= left + cap) return;
  Quad(0, draw, left + cap, right - cap, 0.0f, 1.0f, color);
  draw.Geometry(std::span(vertices_).first(kQuadVertices), std::span(kTwoFans).first(12),
                draw.textures().Get(middle_.image()));
}
