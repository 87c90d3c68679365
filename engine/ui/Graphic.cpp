#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

Color Graphic::DrawnColor() const {
  return {color_.r * stateTint_.r, color_.g * stateTint_.g, color_.b * stateTint_.b,
          color_.a * stateTint_.a * CanvasGroup::AlphaOf(gameObject())};
}

void Graphic::SetTint(Color color) {
  // The group on the same object takes the alpha; taking it here too would square the fade.
  if (GetComponent<CanvasGroup>() != nullptr) color.a = color_.a;
  color_ = color;
}

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

}  // namespace engine::ui
