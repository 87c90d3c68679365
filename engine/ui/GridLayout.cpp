/*
 * Places active children in equal cells and can fit the object's own height to the rows.
 * LayoutChildren counts the children as it places them, and HeightFor turns that count into the
 * wanted height; both rest on ColumnsInUse.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UILayout.h"

namespace engine::ui {

int GridLayout::ColumnsInUse() const {
  if (columns_ > 0) return columns_;
  const float inner = UILayout::Resolve(gameObject()).rect.width - padding_.left - padding_.right;
  const float step = cellSize_.x + spacing_.x;
  if (step <= 0.0f) return 1;
  // n columns have n - 1 gaps, so one spacing is added before dividing: inner 320, cell 100 and
  // spacing 10 give 330 / 110 = 3. The small term keeps an exact fit from rounding down to 2.
  return std::max(1, static_cast<int>(std::floor((inner + spacing_.x) / step + 1e-4f)));
}

float GridLayout::HeightFor(int count) const {
  const int columns = ColumnsInUse();
  // Rounds up: 7 cells in 3 columns give 9 / 3 = 3 rows.
  const int rows = (count + columns - 1) / columns;
  const float cells =
      rows > 0 ? static_cast<float>(rows) * cellSize_.y + static_cast<float>(rows - 1) * spacing_.y : 0.0f;
  return padding_.top + padding_.bottom + cells;
}

Vec2 GridLayout::CellPosition(int index) const {
  const int columns = ColumnsInUse();
  const int col = index % columns;
  const int row = index / columns;
  float left = padding_.left;
  if (centred_) {
    const float width = UILayout::Resolve(gameObject()).rect.width;
    const float block = static_cast<float>(columns) * cellSize_.x + static_cast<float>(columns - 1) * spacing_.x;
    left += (width - padding_.left - padding_.right - block) * 0.5f;
  }
  // y is negative because it is measured up from the top edge.
  return {left + static_cast<float>(col) * (cellSize_.x + spacing_.x) + cellSize_.x * 0.5f,
          -(padding_.top + static_cast<float>(row) * (cellSize_.y + spacing_.y) + cellSize_.y * 0.5f)};
}

void GridLayout::LayoutChildren() {
  GameObject& self = gameObject();
  int index = 0;
  for (std::size_t i = 0; i < self.childCount(); ++i) {
    GameObject& child = self.GetChild(i);
    if (child.isDestroyed() || !child.activeSelf()) continue;
    RectTransform& rt = RectTransform::Of(child);
    rt.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rt.SetPivot({0.5f, 0.5f});
    rt.SetSizeDelta(cellSize_);
    const Vec2 at = CellPosition(index++);
    if (rt.anchoredPosition() != at) rt.SetAnchoredPosition(at);
  }
  if (!fitHeight_) return;
  RectTransform& own = RectTransform::Of(self);
  const float now = UILayout::Resolve(self).rect.height;
  const float wanted = HeightFor(index);
  // Adds the difference to the size delta: a height of 200 that should be 320 gains 120.
  if (std::fabs(now - wanted) > 1e-3f) own.SetSizeDelta(own.sizeDelta() + Vec2{0.0f, wanted - now});
}

}  // namespace engine::ui
