#pragma once
// The walk the canvas pass and the hit test share (internal to engine/ui): every active object
// of a canvas in hierarchy order with its node, its groups' alpha, whether raycasts may stop
// in it and the clip its scroll views put on it. A canvas below another canvas is walked
// as its own.
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UILayout.h"

namespace engine::ui {

struct WalkState {
  UINode node;
  float alpha = 1.0f;
  bool raycasts = true;
  bool clipped = false;
  UIRect clip;  // screen pixels, when clipped
};

namespace walk_detail {

struct Traits {
  float alpha = 1.0f;
  bool blocksRaycasts = true;
  bool clipsChildren = false;
  bool isCanvas = false;
};

inline Traits Inspect(const GameObject& object) {
  Traits t;
  for (std::size_t i = 0; i < object.componentCount(); ++i) {
    const Component& c = object.GetComponentAt(i);
    if (c.isDestroyed() || !c.enabled()) continue;
    const std::uint32_t roles = c.roles();
    if ((roles & kRoleCanvasGroup) != 0) {
      const auto& group = static_cast<const CanvasGroup&>(c);
      t.alpha *= group.alpha();
      t.blocksRaycasts = t.blocksRaycasts && group.blocksRaycasts();
    } else if ((roles & kRoleScrollView) != 0) {
      t.clipsChildren = true;
    } else if ((roles & kRoleCanvas) != 0) {
      t.isCanvas = true;
    }
  }
  return t;
}

template <class Fn>
void Visit(GameObject& object, const WalkState& state, bool clipsChildren, Fn& fn) {
  fn(object, state);
  WalkState inner = state;
  if (clipsChildren) {
    const UIRect bounds = UILayout::ScreenBounds(state.node);
    inner.clip = state.clipped ? state.clip.Intersect(bounds) : bounds;
    inner.clipped = true;
  }
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    GameObject& child = object.GetChild(i);
    if (child.isDestroyed() || !child.activeInHierarchy()) continue;
    const Traits traits = Inspect(child);
    if (traits.isCanvas) continue;
    WalkState next = inner;
    next.node = UILayout::ChildNode(state.node, child);
    next.alpha *= traits.alpha;
    next.raycasts = next.raycasts && traits.blocksRaycasts;
    Visit(child, next, traits.clipsChildren, fn);
  }
}

}  // namespace walk_detail

// fn(GameObject&, const WalkState&) for the canvas object and every active object below it.
template <class Fn>
void WalkCanvas(Canvas& canvas, Fn&& fn) {
  GameObject& root = canvas.gameObject();
  const walk_detail::Traits traits = walk_detail::Inspect(root);
  WalkState state;
  state.node = UILayout::CanvasNode();
  // A canvas inside a faded branch fades with it.
  state.alpha = root.parent() ? CanvasGroup::AlphaOf(root) : traits.alpha;
  state.raycasts = root.parent() ? CanvasGroup::RaycastsAllowed(root) : traits.blocksRaycasts;
  walk_detail::Visit(root, state, traits.clipsChildren, fn);
}

}  // namespace engine::ui
