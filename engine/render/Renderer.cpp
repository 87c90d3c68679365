/*
 * Keeps the list of registered renderables and draws one frame from it. Render clears the target,
 * copies each renderable's sort keys into a queue, sorts that and draws it in two passes with the
 * overlay between them. The list, the reused queue, the overlay and the last draw count live in
 * one shared state. The list itself is unordered, since sorting happens anew each frame.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <tuple>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Draw.h"
#include "engine/render/Renderable.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/Transform.h"
#include "engine/system/Log.h"

namespace engine {
namespace {

struct Queued {
  int rank;
  int order;
  float z;
  // Settles the last ties: std::sort is not stable, so without it equal renderables could swap
  // places between frames.
  std::uint64_t creation;
  Renderable* renderable;

  bool operator<(const Queued& other) const {
    // Greater z is farther from the camera and goes first.
    return std::tie(rank, order, other.z, creation) < std::tie(other.rank, other.order, z, other.creation);
  }
};

struct State {
  std::vector<Renderable*> registered;
  std::vector<Queued> queue;  // reused every frame
  std::size_t lastDrawn = 0;
  bool reportedNoCamera = false;
  std::function<void(Draw&)> overlay;
};

// Never destroyed: objects freed by other static destructors at exit still unregister here.
State& state() {
  static State* instance = new State();
  return *instance;
}

void ClearTo(SDL_Renderer* sdl, Color color) {
  const SDL_Color c = Draw::ToSdl(color);
  SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, 255);
  SDL_RenderClear(sdl);
}

}  // namespace

void Renderer::Register(Renderable& renderable) {
  if (renderable.rendererSlot_ != Renderable::kNoSlot) return;
  auto& registered = state().registered;
  renderable.rendererSlot_ = registered.size();
  registered.push_back(&renderable);
}

// Fills the gap with the last entry instead of shifting the rest: removing A from A, B, C leaves
// C, B, with C now at slot 0. Clearing the slot comes last because, when the renderable is itself
// the last entry, the line that moves `last` writes to the same field.
void Renderer::Unregister(Renderable& renderable) {
  if (renderable.rendererSlot_ == Renderable::kNoSlot) return;
  auto& registered = state().registered;
  Renderable* last = registered.back();
  registered[renderable.rendererSlot_] = last;
  last->rendererSlot_ = renderable.rendererSlot_;
  registered.pop_back();
  renderable.rendererSlot_ = Renderable::kNoSlot;
}

std::size_t Renderer::RegisteredCount() { return state().registered.size(); }

std::size_t Renderer::LastDrawCount() { return state().lastDrawn; }

void Renderer::SetOverlay(std::function<void(Draw&)> overlay) { state().overlay = std::move(overlay); }

namespace {

void DrawOverlay(Display& display) {
  if (!state().overlay) return;
  Draw& draw = display.draw();
  draw.SetMapping(ScreenMapping::Pixels());
  state().overlay(draw);
  // A clip rectangle left behind by the overlay would also cut whatever is drawn after it.
  SDL_RenderSetClipRect(display.Sdl(), nullptr);
}

}  // namespace

void Renderer::Render(Display& display) {
  State& s = state();
  s.lastDrawn = 0;
  SDL_Renderer* sdl = display.Sdl();
  // Anything may have changed the draw mode since the last frame (text, interface code).
  SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
  const Camera* camera = Camera::main();
  if (!camera) {
    // Warns once for each stretch of frames without a camera; the flag is cleared as soon as a
    // camera is back.
    if (!s.reportedNoCamera) log::Warn("no enabled camera: frames stay black");
    s.reportedNoCamera = true;
    ClearTo(sdl, Color::Black());
    DrawOverlay(display);
    return;
  }
  s.reportedNoCamera = false;
  ClearTo(sdl, camera->backgroundColor());

  s.queue.clear();
  for (Renderable* r : s.registered) {
    s.queue.push_back({r->sortingRank(), r->sortingOrder(), r->transform().z(), r->creationOrder(), r});
  }
  std::sort(s.queue.begin(), s.queue.end());

  Draw& draw = display.draw();
  const ScreenMapping mapping = camera->MappingFor(display.PixelWidth(), display.PixelHeight());
  // With this layer at rank 4, ranks 0 to 3 go under the overlay and 4 upwards over it. Contains
  // is asked first because Rank would report a missing layer and answer with Default's rank; the
  // maximum instead leaves everything to the first pass.
  const int overInterface = SortingLayers::Contains(SortingLayers::kOverInterface)
                                ? SortingLayers::Rank(SortingLayers::kOverInterface)
                                : std::numeric_limits<int>::max();
  std::size_t next = 0;
  // Each renderable starts from the camera's mapping, whatever the one before it set.
  const auto drawUpTo = [&](int rank) {
    // `next` lives outside the lambda, so the second call resumes where the first stopped and
    // nothing is drawn twice.
    for (; next < s.queue.size() && s.queue[next].rank < rank; ++next) {
      draw.SetMapping(mapping);
      s.queue[next].renderable->Render(draw);
    }
  };
  drawUpTo(overInterface);
  DrawOverlay(display);
  drawUpTo(std::numeric_limits<int>::max());
  s.lastDrawn = s.queue.size();
}

}  // namespace engine
