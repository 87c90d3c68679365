/*
 * Keeps a drawable's link to the Renderer in step with its component life: enabling registers it
 * before the subclass hook runs, disabling unregisters it first, and each construction, copies
 * included, takes the next creation number.
 */
#include "engine/render/Renderable.h"

#include <utility>

#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"

namespace engine {
namespace {

std::uint64_t nextCreationOrder = 0;

}  // namespace

Renderable::Renderable() : creationOrder_(nextCreationOrder++) {}

Renderable::Renderable(const Renderable& other)
    : Component(other),
      sortingLayerName_(other.sortingLayerName_),
      sortingOrder_(other.sortingOrder_),
      creationOrder_(nextCreationOrder++) {}

// Covers destruction while still registered, which would leave the Renderer a dangling pointer;
// Unregister returns at once if the slot is already empty.
Renderable::~Renderable() { Renderer::Unregister(*this); }

void Renderable::SetSortingLayerName(std::string name) {
  sortingLayerName_ = std::move(name);
  rankVersion_ = 0;
}

int Renderable::sortingRank() const {
  if (rankVersion_ != SortingLayers::Version()) {
    rank_ = SortingLayers::Rank(sortingLayerName_);
    rankVersion_ = SortingLayers::Version();
  }
  return rank_;
}

void Renderable::OnEnable() {
  Renderer::Register(*this);
  OnRenderableEnable();
}

void Renderable::OnDisable() {
  Renderer::Unregister(*this);
  OnRenderableDisable();
}

}  // namespace engine
