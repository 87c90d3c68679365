#pragma once
// The look of the scene transition: a full-screen cover with a round hole in the middle whose
// radius is the Loading mask's scale in canvas units, so scale 0 covers the screen and a large
// scale uncovers it. The description screen under it fades in as the hole closes and out as
// it opens, so its text never shows through the hole. It takes every touch while it is up.
#include <SDL.h>

#include <array>

#include "engine/scene/Cloneable.h"
#include "engine/scene/References.h"
#include "engine/system/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIRect.h"

namespace engine {
class CloneMap;
class Transform;
}  // namespace engine
namespace engine::ui {
class CanvasGroup;
}  // namespace engine::ui

class LoadingIris : public engine::Cloneable<LoadingIris, engine::ui::Graphic> {
 public:
  static constexpr int kSegments = 72;

  LoadingIris() : engine::Cloneable<LoadingIris, engine::ui::Graphic>(true) {}
  LoadingIris(const LoadingIris& other);

  // The Loading mask whose scale is the hole's radius.
  engine::Transform* Mask = nullptr;
  // The description screens' group: its alpha follows how far the hole has closed.
  engine::ui::CanvasGroup* Content = nullptr;

  // The hole's radius in canvas units.
  float HoleRadius() const;

  void LateUpdate() override;
  void Paint(engine::ui::UIPainter& painter) override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void PaintOpaque(engine::ui::UIPainter& painter, const engine::ui::UIRect& screen, engine::Vec2 centre, float inner,
                   float outer, SDL_Color colour);
  // Between the hole and a circle of radius `outer`, or with `square` the square of that half size.
  void PaintRing(engine::ui::UIPainter& painter, engine::Vec2 centre, float inner, float outer, SDL_Color colour,
                 bool square);

  std::array<SDL_Vertex, 2 * (kSegments + 1)> vertices_{};
  std::array<int, 6 * kSegments> indices_{};

 public:
  // The members that point at objects: copies take them over and Instantiate redirects them.
  static constexpr auto kReferences = engine::References(&LoadingIris::Mask, &LoadingIris::Content);
};
