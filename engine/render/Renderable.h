#pragma once
// The base of everything the Renderer draws: a sorting layer, an order in it, and Render.
// Drawing order is back to front by layer, then order in layer, then depth (greater z
// first, the camera looking along +z), then creation. Only enabled renderables on active
// objects are drawn: they join the Renderer in OnEnable and leave in OnDisable.
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

namespace engine {

class Draw;

class Renderable : public Component {
 public:
  ~Renderable() override;

  const std::string& sortingLayerName() const { return sortingLayerName_; }
  // An empty name means "Default"; an unknown one draws as "Default" (reported once).
  void SetSortingLayerName(std::string name);
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // The layer's place in the current order, kept until the layer order changes.
  int sortingRank() const;
  std::uint64_t creationOrder() const { return creationOrder_; }

  // Draw in world units through `draw` (its mapping is the main camera's on entry).
  virtual void Render(Draw& draw) = 0;

  void OnEnable() final;
  void OnDisable() final;

 protected:
  Renderable();
  // A copy has its own place in the creation order and joins the Renderer when it wakes.
  Renderable(const Renderable& other);

  // For renderables that need to know (a trail forgetting its points).
  virtual void OnRenderableEnable() {}
  virtual void OnRenderableDisable() {}

 private:
  friend class Renderer;

  std::string sortingLayerName_;
  int sortingOrder_ = 0;
  std::uint64_t creationOrder_;
  std::size_t rendererSlot_ = kNoSlot;
  mutable int rank_ = 0;
  mutable std::uint32_t rankVersion_ = 0;

  static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);
};

}  // namespace engine
