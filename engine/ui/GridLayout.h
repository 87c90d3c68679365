#pragma once
// Lays out the active children of its object in a grid: rows from the top, cells left to
// right, every child resized to the cell. columns 0 fits as many as the width takes. The grid
// block is placed at the top of the rectangle, at its left or centred. It lays out in every
// LateUpdate (children that come or go are placed before the frame is drawn) and at once on
// LayoutChildren().
#include "engine/scene/Cloneable.h"
#include "engine/system/Math.h"

namespace engine::ui {

struct Padding {
  float left = 0.0f;
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
};

class GridLayout : public Cloneable<GridLayout> {
 public:
  Vec2 cellSize() const { return cellSize_; }
  void SetCellSize(Vec2 size) { cellSize_ = size; }
  Vec2 spacing() const { return spacing_; }
  void SetSpacing(Vec2 spacing) { spacing_ = spacing; }
  int columns() const { return columns_; }
  void SetColumns(int columns) { columns_ = columns < 0 ? 0 : columns; }
  const Padding& padding() const { return padding_; }
  void SetPadding(Padding padding) { padding_ = padding; }
  bool centred() const { return centred_; }
  void SetCentred(bool on) { centred_ = on; }
  // On: the object's height follows its rows (the content of a scroll view).
  bool fitHeight() const { return fitHeight_; }
  void SetFitHeight(bool on) { fitHeight_ = on; }

  // The columns used now, and the height the rows need for `count` cells.
  int ColumnsInUse() const;
  float HeightFor(int count) const;
  // The anchored position of cell `index` (top-left anchored, centre pivot).
  Vec2 CellPosition(int index) const;

  void LayoutChildren();
  void LateUpdate() override { LayoutChildren(); }

 private:
  Vec2 cellSize_{100.0f, 100.0f};
  Vec2 spacing_{0.0f, 0.0f};
  int columns_ = 0;
  Padding padding_;
  bool centred_ = false;
  bool fitHeight_ = false;
};

}  // namespace engine::ui
