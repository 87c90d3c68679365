/*
 * Keeps the enabled canvases in drawing order, converts between canvas units and screen pixels,
 * and paints the interface. OnEnable adds a canvas and OnDisable takes it out; Sort restores the
 * order after an addition or a new sort order. RenderAll walks the listed canvases and has
 * PaintObject paint each object's graphics with the matrix, alpha and clip the walk worked out.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <tuple>

#include "engine/render/Screen.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIPainter.h"

namespace engine::ui {
namespace {

struct Canvases {
  std::vector<Canvas*> active;
  std::uint64_t nextCreation = 1;
  SafeAreaInsets insets;
};

// Never destroyed: canvases freed by static destructors at exit still leave the list.
Canvases& C() {
  static auto* canvases = new Canvases();
  return *canvases;
}

// Equal sort orders fall back to creation order: canvases 1, 2 and 3 with sort orders 5, 0 and 0
// are drawn 2, 3, 1.
void Sort() {
  std::stable_sort(C().active.begin(), C().active.end(), [](const Canvas* a, const Canvas* b) {
    return std::make_tuple(a->sortOrder(), a->creationOrder()) < std::make_tuple(b->sortOrder(), b->creationOrder());
  });
}

void PaintObject(GameObject& object, const WalkState& state, UIPainter& painter) {
  for (std::size_t i = 0; i < object.componentCount(); ++i) {
    Component& c = object.GetComponentAt(i);
    // Graphic's constructor sets this role, which the static_cast below relies on.
    if ((c.roles() & kRoleGraphic) == 0) continue;
    auto* graphic = static_cast<Graphic*>(&c);
    if (graphic->isDestroyed() || !graphic->enabled()) continue;
    painter.SetMatrix(state.node.matrix);
    painter.SetRect(state.node.rect);
    painter.SetAlpha(state.alpha);
    painter.SetClip(state.clipped ? &state.clip : nullptr);
    graphic->Paint(painter);
  }
}

}  // namespace

Canvas::Canvas() : creation_(C().nextCreation++) { AddRole(kRoleCanvas); }

// A copy gets its own creation number, so it sorts after its source at an equal sort order.
Canvas::Canvas(const Canvas& other)
    : Cloneable<Canvas>(other), sortOrder_(other.sortOrder_), creation_(C().nextCreation++) {}

void Canvas::SetSortOrder(int order) {
  sortOrder_ = order;
  Sort();
}

float Canvas::ScaleFactor() { return static_cast<float>(Screen::width()) / kReferenceWidth; }

Vec2 Canvas::Size() { return {kReferenceWidth, static_cast<float>(Screen::height()) / ScaleFactor()}; }

// Screen y runs down: on 1500 x 3000 pixels the scale is 2, so canvas (0, 0) is screen (0, 3000).
Vec2 Canvas::CanvasToScreen(Vec2 canvasPoint) {
  const float s = ScaleFactor();
  return {canvasPoint.x * s, static_cast<float>(Screen::height()) - canvasPoint.y * s};
}

Vec2 Canvas::ScreenToCanvas(Vec2 screenPoint) {
  const float s = ScaleFactor();
  return {screenPoint.x / s, (static_cast<float>(Screen::height()) - screenPoint.y) / s};
}

void Canvas::SetSafeAreaInsets(SafeAreaInsets insets) { C().insets = insets; }

SafeAreaInsets Canvas::safeAreaInsets() { return C().insets; }

const std::vector<Canvas*>& Canvas::All() { return C().active; }

void Canvas::OnEnable() {
  EventSystem::Install();
  auto& active = C().active;
  if (std::find(active.begin(), active.end(), this) == active.end()) active.push_back(this);
  Sort();
}

void Canvas::OnDisable() { std::erase(C().active, this); }

void Canvas::RenderAll(Draw& draw) {
  static UIPainter* painter = new UIPainter(draw);
  painter->SetDraw(draw);
  for (Canvas* canvas : C().active) {
    WalkCanvas(*canvas, [](GameObject& object, const WalkState& state) { PaintObject(object, state, *painter); });
  }
  // The last object painted may have left its clip set.
  painter->SetClip(nullptr);
}

}  // namespace engine::ui
