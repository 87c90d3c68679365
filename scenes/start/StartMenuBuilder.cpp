/*
 * Builds the start scene's canvas and fills in the controller and language binding that work with
 * it. Build creates the canvas and the binding first, because the later steps write label pointers
 * into the binding; the top bar and buttons follow, and the dialogs come last so that they lie
 * over the rest. Widgets are anchored to screen edges, so they keep their distance from those
 * edges when the screen's shape changes. The controller must outlive the click handlers, which
 * hold a reference to it.
 */
#include "scenes/start/StartMenuBuilder.h"

#include "engine/render/FontLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "scenes/game/UiStyle.h"
#include "scenes/game/UiWidgets.h"
#include "scenes/start/StartDialogsBuilder.h"
#include "scenes/start/StartScene.h"
#include "ui/menu/MultilingualForStartScene.h"
#include "ui/menu/StartUIController.h"

using engine::GameObject;
using engine::Vec2;
namespace eui = engine::ui;

namespace {

constexpr Vec2 kCoinsSize{230.0f, 84.0f};
constexpr float kIconSize = 60.0f;
// This is the settings button; the dialog builder has its own constant of the same name for the
// panel.
constexpr Vec2 kSettingsSize{120.0f, 120.0f};
constexpr Vec2 kPlaySize{440.0f, 150.0f};
// With their heights, the level label spans 520 to 600, the play button 345 to 495 and the rate
// button 195 to 305, so the three do not overlap.
constexpr float kPlayY = 420.0f;  // from the bottom
constexpr Vec2 kRateSize{300.0f, 110.0f};
constexpr float kRateY = 250.0f;
constexpr Vec2 kLevelSize{500.0f, 80.0f};
constexpr float kLevelY = 560.0f;
// The decorative node hangs at this height of the screen.
constexpr float kSwingPointHeight = 0.7f;

GameObject& Anchored(GameObject& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size) {
  eui::RectTransform& rect = eui::RectTransform::Create(name, parent);
  rect.Place(anchor, position, size);
  return rect.gameObject();
}

// Suits actions without arguments. The settings button needs one, so it registers its two
// listeners by hand.
void Click(eui::Button& button, StartUIController& ui, void (StartUIController::*action)()) {
  button.onClick.AddListener(ui, &StartUIController::CommonClickSound);
  button.onClick.AddListener(ui, action);
}

// The faint dark outline keeps light text readable on a pale background. Wrapping is off, so the
// text stays on one line.
eui::Label& LightText(GameObject& parent, const char* name, Vec2 position, Vec2 size, int fontSize) {
  eui::Label& label = UiWidgets::Caption(parent, name, position, size, fontSize);
  label.SetColor(UiStyle::Get().textLight);
  label.SetFont(std::string(engine::FontLibrary::kSansBold));
  label.SetOutline(3.0f, {0.0f, 0.0f, 0.0f, 0.35f});
  label.SetWrap(false);
  return label;
}

void BuildTopBar(GameObject& canvas, StartUIController& ui) {
  const float m = UiStyle::kMargin;
  // The position is that of the centre, measured from the top right corner, so half the size is
  // added to the margin to keep the pill's edge one margin from the screen's.
  GameObject& coins =
      Anchored(canvas, "Coins", {1.0f, 1.0f}, {-m - kCoinsSize.x / 2.0f, -m - kCoinsSize.y / 2.0f}, kCoinsSize);
  eui::Image& pill = coins.AddComponent<eui::Image>(engine::Color{0.0f, 0.0f, 0.0f, 0.28f});
  pill.SetCornerRadius(kCoinsSize.y / 2.0f);
  pill.SetRaycastTarget(false);
  GameObject& icon =
      UiWidgets::Node(coins, "Icon", {-kCoinsSize.x / 2.0f + kIconSize / 2.0f + 12.0f, 0.0f}, {kIconSize, kIconSize});
  UiWidgets::Picture(icon, "Icon-Coin").SetRaycastTarget(false);
  // The icon ends at x = -43. The text is 140 wide and centred at 30, so it runs from -40 to 100,
  // inside the pill's right edge at 115.
  ui.CoinsTexts.push_back(&LightText(coins, "Text", {kIconSize / 2.0f, 0.0f},
                                     {kCoinsSize.x - kIconSize - 30.0f, kCoinsSize.y}, UiStyle::kBodySize));

  eui::Button& settings =
      UiWidgets::TextButton(canvas, "SettingsButton", UiWidgets::ButtonKind::Secondary, {}, kSettingsSize);
  // Replaces the empty position given at creation with one measured from the top left corner.
  settings.gameObject().GetComponent<eui::RectTransform>()->Place(
      {0.0f, 1.0f}, {m + kSettingsSize.x / 2.0f, -m - kSettingsSize.y / 2.0f}, kSettingsSize);
  GameObject& gear = UiWidgets::Node(settings.gameObject(), "Icon", {0.0f, 4.0f}, {72.0f, 72.0f});
  UiWidgets::Picture(gear, "Icon-Settings").SetRaycastTarget(false);
  settings.onClick.AddListener(ui, &StartUIController::CommonClickSound);
  settings.onClick.AddListener([&ui] { ui.SetSettingsDialogVisiable(true); });
}

void BuildButtons(GameObject& canvas, StartUIController& ui, MultilingualForStartScene& texts) {
  ui.LevelText = &LightText(canvas, "LevelText", {}, kLevelSize, UiStyle::kTitleSize);
  // LightText takes no anchor, so the label is moved to the bottom centre afterwards.
  ui.LevelText->GetComponent<eui::RectTransform>()->Place({0.5f, 0.0f}, {0.0f, kLevelY}, kLevelSize);

  eui::Button& play = UiWidgets::TextButton(canvas, "PlayButton", UiWidgets::ButtonKind::Primary, {}, kPlaySize);
  play.gameObject().GetComponent<eui::RectTransform>()->Place({0.5f, 0.0f}, {0.0f, kPlayY}, kPlaySize);
  UiWidgets::CaptionOf(play)->SetFontSize(UiStyle::kTitleSize);
  texts.ButtonLevelsMode = UiWidgets::CaptionOf(play);
  Click(play, ui, &StartUIController::StartLevelsMode);

  eui::Button& rate = UiWidgets::TextButton(canvas, "RateButton", UiWidgets::ButtonKind::Secondary, {}, kRateSize);
  rate.gameObject().GetComponent<eui::RectTransform>()->Place({0.5f, 0.0f}, {0.0f, kRateY}, kRateSize);
  texts.ButtonRate = UiWidgets::CaptionOf(rate);
  Click(rate, ui, &StartUIController::GoAppStore);
}

}  // namespace

// The controller must already exist: the steps below store pointers in it and register its methods
// as click handlers.
GameObject& StartMenuBuilder::Build(StartUIController& ui) {
  GameObject& canvas = GameObject::Create(StartScene::kCanvasName);
  canvas.AddComponent<eui::Canvas>();
  auto& texts = canvas.AddComponent<MultilingualForStartScene>();
  ui.UIOPosition = &eui::RectTransform::Create("SwingPoint", canvas);
  // Used as a point, not a picture: it is anchored halfway across and 70% of the way up, whatever
  // the screen's size.
  ui.UIOPosition->Place({0.5f, kSwingPointHeight}, {0.0f, 0.0f}, {1.0f, 1.0f});
  BuildTopBar(canvas, ui);
  BuildButtons(canvas, ui, texts);
  StartDialogsBuilder::BuildSettings(canvas, ui, texts);
  StartDialogsBuilder::BuildExpectMoreLevels(canvas, ui, texts);
  StartDialogsBuilder::BuildRating(canvas, ui);
  return canvas;
}
