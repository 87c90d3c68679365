/*
 * Builds the transition canvas and ties its parts together through one mask: Loading gets the mask
 * object and the iris its transform, whose scale sets the hole. The description screens share one
 * group under the cover, so the iris can fade them together. Build hands back the canvas and the
 * labels, with the mask, the cover and the screens switched off.
 */
#include "scenes/boot/LoadingCanvasBuilder.h"

#include "engine/render/FontLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "scenes/boot/LoadingIris.h"
#include "scenes/game/UiStyle.h"
#include "scenes/game/UiWidgets.h"
#include "ui/menu/Loading.h"

using engine::GameObject;
using engine::Vec2;
namespace eui = engine::ui;

namespace {

constexpr Vec2 kIconSize{220.0f, 220.0f};
constexpr Vec2 kTextSize{600.0f, 260.0f};

struct GameDes {
  const char* name;
  const char* icon;
};
// The order of the description texts: boss, key, reward.
constexpr GameDes kGameDes[] = {
    {"GameDesBoss", "Icon-Boss"}, {"GameDesKey", "Icon-Key"}, {"GameDesReward", "Icon-Chest"}};

// Gives two results because they go to different users: the label is returned for the language
// binding, and the whole screen comes back through `screen` for Loading's list.
eui::Label& BuildGameDes(GameObject& content, const GameDes& des, GameObject*& screen) {
  screen = &UiWidgets::Fill(content, des.name);
  GameObject& icon = UiWidgets::Node(*screen, "Icon", {0.0f, 170.0f}, kIconSize);
  UiWidgets::Picture(icon, des.icon).SetRaycastTarget(false);
  eui::Label& text = UiWidgets::Caption(*screen, "Text", {0.0f, -110.0f}, kTextSize, UiStyle::kHeadingSize);
  text.SetColor(UiStyle::Get().textLight);
  text.SetFont(std::string(engine::FontLibrary::kSansBold));
  text.SetShadow({0.0f, -3.0f}, {0.0f, 0.0f, 0.0f, 0.25f});
  screen->SetActive(false);
  return text;
}

}  // namespace

LoadingCanvasBuilder::Built LoadingCanvasBuilder::Build() {
  Built built;
  GameObject& canvas = GameObject::Create(kName);
  canvas.AddComponent<eui::Canvas>().SetSortOrder(kSortOrder);
  built.canvas = &canvas;

  GameObject& masked = UiWidgets::Fill(canvas, "Masked");
  auto& iris = masked.AddComponent<LoadingIris>();
  iris.SetColor(UiStyle::Get().accent);
  GameObject& content = UiWidgets::Fill(masked, "GameDes");
  auto& group = content.AddComponent<eui::CanvasGroup>();
  // The screens lie over the cover, so they let touches through for the cover to take.
  group.SetBlocksRaycasts(false);
  iris.Content = &group;

  GameObject& mask = UiWidgets::Node(canvas, "Mask", {0.0f, 0.0f}, {1.0f, 1.0f});
  // The iris reads its radius from this scale, so the transition starts open; a scale of 0 would
  // start it fully covered.
  mask.transform().SetLocalScale({Loading::kOpenScale, Loading::kOpenScale});
  iris.Mask = &mask.transform();

  auto& loading = canvas.AddComponent<Loading>();
  loading.Mask = &mask;
  loading.Masked = &masked;
  // One index ties the names, the labels and AllGameDes together. kGameDes needs an entry for each
  // slot of built.gameDes, so the two sizes change together.
  for (std::size_t i = 0; i < built.gameDes.size(); ++i) {
    GameObject* screen = nullptr;
    built.gameDes[i] = &BuildGameDes(content, kGameDes[i], screen);
    loading.AllGameDes.push_back(screen);
  }
  // Switched off after the wiring is done. The canvas object that carries Loading stays active.
  mask.SetActive(false);
  masked.SetActive(false);
  return built;
}
