#pragma once
// Resolving interface rectangles (internal to engine/ui): a node is an object's rectangle and
// its matrix to the screen. The canvas pass and the hit test walk canvases top-down and build
// each child's node from its parent's; a single object resolves through its ancestors.
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRect.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace engine::ui {

class Canvas;

struct UINode {
  UIMatrix matrix;
  UIRect rect;  // local canvas units, the pivot at (0, 0)
};

class UILayout {
 public:
  static UINode CanvasNode();
  // A child's node from its parent's: its RectTransform, or filling the parent without one.
  static UINode ChildNode(const UINode& parent, const GameObject& child);
  // From the object's canvas down (the screen as a canvas when it is under none).
  static UINode Resolve(const GameObject& object);
  // The screen-pixel box around a node.
  static UIRect ScreenBounds(const UINode& node);
  static bool Contains(const UINode& node, Vec2 screen);
};

}  // namespace engine::ui
