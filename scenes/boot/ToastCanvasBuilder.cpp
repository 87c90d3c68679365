#include "scenes/boot/ToastCanvasBuilder.h"

#include "engine/render/FontLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "scenes/game/UiStyle.h"
#include "scenes/game/UiWidgets.h"
#include "ui/game/ToastCanvas.h"

namespace eui = engine::ui;

namespace {
constexpr engine::Vec2 kToastSize{620.0f, 110.0f};
// Over the HUD's top bar, from the top of the safe area: the panels keep their buttons in
// the lower half, and a toast low down (a video not ready yet) hid the wheel's Continue.
constexpr float kToastY = 100.0f;
}  // namespace

engine::GameObject& ToastCanvasBuilder::Build() {
  engine::GameObject& canvas = engine::GameObject::Create("ToastCanvas");
  canvas.AddComponent<eui::Canvas>().SetSortOrder(kSortOrder);
  eui::RectTransform& safe = eui::RectTransform::Create("Safe", canvas);
  safe.StretchToSafeArea();
  eui::RectTransform& box = eui::RectTransform::Create("Toast", safe.gameObject());
  box.Place({0.5f, 1.0f}, {0.0f, -kToastY}, kToastSize);
  UiWidgets::Sliced(box.gameObject(), "MessageBox", {0.1f, 0.07f, 0.18f, 0.85f}).SetRaycastTarget(false);
  eui::Label& text = UiWidgets::Caption(box.gameObject(), "Text", {}, {kToastSize.x - 48.0f, kToastSize.y - 20.0f},
                                        UiStyle::kBodySize - 4);
  text.SetColor(UiStyle::Get().textLight);
  auto& toast = canvas.AddComponent<ToastCanvas>();
  toast.Toast = &box.gameObject();
  toast.ToastText = &text;
  box.gameObject().SetActive(false);
  return canvas;
}
