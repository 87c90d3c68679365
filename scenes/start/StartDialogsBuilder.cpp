/*
 * Builds the start menu's three dialogs, hidden, under the canvas it is given. Each builder starts
 * from DimmedDialog, adds its content to that layer, connects the buttons to StartUIController or
 * EvaluationDialog, and stores plain pointers to what it made in the controller, the language
 * binding or the rating component. Those pointers, and the references captured by the click
 * handlers, own nothing, so the objects they name must live as long as they are used. Hiding the
 * dialog is the last step of each builder.
 */
#include "scenes/start/StartDialogsBuilder.h"

#include <string>

#include "core/AniEvent.h"
#include "engine/render/FontLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIAnimations.h"
#include "scenes/game/UiStyle.h"
#include "scenes/game/UiWidgets.h"
#include "ui/menu/EvaluationDialog.h"
#include "ui/menu/MultilingualForStartScene.h"
#include "ui/menu/StartUIController.h"

using engine::GameObject;
using engine::Vec2;
namespace eui = engine::ui;

namespace {

constexpr Vec2 kSettingsSize{600.0f, 850.0f};
// The settings rows sit 150 apart, so a height of 116 leaves 34 between neighbours.
constexpr Vec2 kSwitchRow{470.0f, 116.0f};
constexpr Vec2 kExpectSize{600.0f, 560.0f};
constexpr Vec2 kRatingSize{640.0f, 660.0f};
constexpr int kStars = 5;
constexpr float kStarSize = 100.0f;
constexpr float kStarGap = 14.0f;
const engine::Color kStarOff{0.78f, 0.75f, 0.84f, 1.0f};

// A full-screen layer that dims what is behind and takes every touch, with the panel in its
// middle; the whole layer shows and hides with the dialog animation. Inactive.
GameObject& DimmedDialog(GameObject& canvas, const char* name, Vec2 size) {
  // Dim, shadow and panel are created in this order so that each lies over the one before, and
  // content the builders add later lies over the panel.
  GameObject& dialog = UiWidgets::Fill(canvas, name);
  UiWidgets::Fill(dialog, "Dim").AddComponent<eui::Image>(engine::Color{0.0f, 0.0f, 0.0f, UiStyle::kBlackBgAlpha});
  // The shadow is 48 wider than the panel on each side and sits 8 lower. It ignores touches, which
  // leaves them to the dim.
  GameObject& shadow = UiWidgets::Node(dialog, "Shadow", {0.0f, -8.0f}, {size.x + 96.0f, size.y + 96.0f});
  UiWidgets::Sliced(shadow, "Shadow", engine::Color::White()).SetRaycastTarget(false);
  GameObject& panel = UiWidgets::Node(dialog, "Panel", {}, size);
  UiWidgets::Sliced(panel, "Panel", UiStyle::Get().panel);
  eui::UIAnimations::AddDialogAnimator(dialog);
  dialog.AddComponent<AniEvent>();
  return dialog;
}

// panelSize must be the size given to DimmedDialog, because the button is a child of the
// full-screen layer and not of the panel. Its centre is 40 in from the panel's top right corner: a
// 600 by 850 panel gives {260, 385}.
eui::Button& CloseButton(GameObject& dialog, Vec2 panelSize) {
  return UiWidgets::IconButton(dialog, "CloseButton", "Button-Close",
                               {panelSize.x / 2.0f - 40.0f, panelSize.y / 2.0f - 40.0f});
}

// A row with the switch's icon at the left (none: a caption goes there, SwitchCaption) and
// its on/off picture at the right, once for each state: the children "On" and "Off".
GameObject& SwitchRow(GameObject& dialog, const char* name, float y, const char* iconOn, const char* iconOff) {
  GameObject& row = UiWidgets::Node(dialog, name, {0.0f, y}, kSwitchRow);
  auto& face = row.AddComponent<eui::Image>(engine::Color{0.24f, 0.17f, 0.37f, 0.07f});
  face.SetCornerRadius(kSwitchRow.y / 2.0f);
  // The whole row is the button. The icon and switch pictures below ignore touches, so a press on
  // them still lands on the face.
  row.AddComponent<eui::Button>().SetTargetGraphic(&face);
  // Neither child is hidden here, so the state that shows has to be chosen after the build.
  for (const bool on : {true, false}) {
    GameObject& state = UiWidgets::Fill(row, on ? "On" : "Off");
    // iconOn alone decides whether there is an icon, so pass both names or neither.
    if (iconOn != nullptr) {
      GameObject& icon = UiWidgets::Node(state, "Icon", {-kSwitchRow.x / 2.0f + 70.0f, 0.0f}, {84.0f, 84.0f});
      UiWidgets::Picture(icon, on ? iconOn : iconOff, UiStyle::Get().textDark).SetRaycastTarget(false);
    }
    GameObject& knob = UiWidgets::Node(state, "Switch", {kSwitchRow.x / 2.0f - 110.0f, 0.0f}, {170.0f, 95.0f});
    UiWidgets::Picture(knob, on ? "Switch-On" : "Switch-Off").SetRaycastTarget(false);
  }
  return row;
}

// A switch named in words, where there is no icon that says it ("Reduced Motion").
eui::Label& SwitchCaption(GameObject& row) {
  // Leaves room for the switch picture, which starts at x = 40. With a row of 470 the caption is
  // 240 wide, centred at -95, and runs from -215 to 25.
  const float width = kSwitchRow.x - 230.0f;
  eui::Label& caption = UiWidgets::Caption(row, "Caption", {-kSwitchRow.x / 2.0f + 20.0f + width / 2.0f, 0.0f},
                                           {width, kSwitchRow.y - 10.0f}, UiStyle::kSmallSize);
  caption.SetColor(UiStyle::Get().textDark);
  caption.SetFont(std::string(engine::FontLibrary::kSansBold));
  caption.SetAlignment(eui::HorizontalAlign::Left);
  caption.SetWrap(true);
  return caption;
}

}  // namespace

void StartDialogsBuilder::BuildSettings(GameObject& canvas, StartUIController& ui, MultilingualForStartScene& texts) {
  GameObject& dialog = DimmedDialog(canvas, "SettingsDialog", kSettingsSize);
  // Only the label's address goes to the binding; no text is set here.
  texts.SettingsDialogTitle = &UiWidgets::Heading(dialog, "Title", {0.0f, 335.0f});
  GameObject& sound = SwitchRow(dialog, "SoundButton", 185.0f, "Sound-On", "Sound-Off");
  // The click sound and the action are two listeners on one event, with the sound registered
  // first.
  sound.GetComponent<eui::Button>()->onClick.AddListener(ui, &StartUIController::CommonClickSound);
  sound.GetComponent<eui::Button>()->onClick.AddListener(ui, &StartUIController::OnSoundButtonClick);
  GameObject& vibration = SwitchRow(dialog, "VibratorButton", 35.0f, "Vibrate-On", "Vibrate-Off");
  vibration.GetComponent<eui::Button>()->onClick.AddListener(ui, &StartUIController::CommonClickSound);
  vibration.GetComponent<eui::Button>()->onClick.AddListener(ui, &StartUIController::OnVibratorButtonClick);
  // Without icon names the row's left side stays free for the caption.
  GameObject& motion = SwitchRow(dialog, "ReducedMotionButton", -115.0f, nullptr, nullptr);
  texts.ReducedMotionText = &SwitchCaption(motion);
  motion.GetComponent<eui::Button>()->onClick.AddListener(ui, &StartUIController::CommonClickSound);
  motion.GetComponent<eui::Button>()->onClick.AddListener(ui, &StartUIController::OnReducedMotionButtonClick);
  GameObject& ghost = SwitchRow(dialog, "GhostButton", -265.0f, nullptr, nullptr);
  texts.GhostText = &SwitchCaption(ghost);
  ghost.GetComponent<eui::Button>()->onClick.AddListener(ui, &StartUIController::CommonClickSound);
  ghost.GetComponent<eui::Button>()->onClick.AddListener(ui, &StartUIController::OnGhostButtonClick);
  eui::Button& close = CloseButton(dialog, kSettingsSize);
  close.onClick.AddListener(ui, &StartUIController::CommonClickSound);
  close.onClick.AddListener([&ui] { ui.SetSettingsDialogVisiable(false); });
  ui.SoundButton = &sound;
  ui.VibratorButton = &vibration;
  ui.ReducedMotionButton = &motion;
  ui.GhostButton = &ghost;
  ui.SettingsDialog = &dialog;
  dialog.SetActive(false);
}

void StartDialogsBuilder::BuildExpectMoreLevels(GameObject& canvas, StartUIController& ui,
                                                MultilingualForStartScene& texts) {
  GameObject& dialog = DimmedDialog(canvas, "ExpectMoreLevels", kExpectSize);
  texts.ExpectMoreLevelsDialogTitle = &UiWidgets::Heading(dialog, "Title", {0.0f, 190.0f});
  texts.ExpectMoreLevelsDialogContent =
      &UiWidgets::Caption(dialog, "Content", {0.0f, 20.0f}, {520.0f, 220.0f}, UiStyle::kBodySize);
  eui::Button& ok =
      UiWidgets::TextButton(dialog, "OkButton", UiWidgets::ButtonKind::Primary, {0.0f, -180.0f}, {240.0f, 120.0f});
  GameObject& tick = UiWidgets::Node(ok.gameObject(), "Icon", {0.0f, 4.0f}, {72.0f, 72.0f});
  UiWidgets::Picture(tick, "Icon-Tick").SetRaycastTarget(false);
  eui::Button& close = CloseButton(dialog, kExpectSize);
  // Both buttons only dismiss the dialog, so they share the same two listeners.
  for (eui::Button* button : {&ok, &close}) {
    button->onClick.AddListener(ui, &StartUIController::CommonClickSound);
    button->onClick.AddListener([&ui] { ui.SetExpectMoreLevelsDialogVisiable(false); });
  }
  ui.ExpectMoreLevels = &dialog;
  dialog.SetActive(false);
}

// Takes no language binding: the title, description and submit labels are handed to the controller
// instead.
void StartDialogsBuilder::BuildRating(GameObject& canvas, StartUIController& ui) {
  GameObject& dialog = DimmedDialog(canvas, "EvaluationDialog", kRatingSize);
  auto& rating = dialog.AddComponent<EvaluationDialog>();
  // The stars below are created in this same colour, so a new dialog already shows its unlit look.
  rating.DefaultRateStartColor = kStarOff;
  rating.LightRateStartColor = UiStyle::Get().coinGold;
  // The title may take two lines in a language; the description sits below both.
  ui.RatingTitle = &UiWidgets::Heading(dialog, "Title", {0.0f, 240.0f});
  // At this height the title spans y from 175 to 305. The description ends at 155, which keeps 20
  // clear below a second line.
  ui.RatingTitle->GetComponent<eui::RectTransform>()->SetSizeDelta({560.0f, 130.0f});
  ui.RatingDes = &UiWidgets::Caption(dialog, "Description", {0.0f, 80.0f}, {560.0f, 150.0f}, UiStyle::kBodySize - 4);
  // Centres the row on the panel. Stars are 114 apart, so five of them start at -4 * 114 / 2 =
  // -228 and end at 228.
  const float left = -(kStars - 1) * (kStarSize + kStarGap) / 2.0f;
  for (int i = 0; i < kStars; ++i) {
    const std::string name = "Star" + std::to_string(i);
    GameObject& star = UiWidgets::Node(dialog, name, {left + static_cast<float>(i) * (kStarSize + kStarGap), -60.0f},
                                       {kStarSize, kStarSize});
    eui::Image& image = UiWidgets::Picture(star, "Star-Full", kStarOff);
    // The index is captured by value because the loop variable is gone by the time of a click. The
    // reference names the component itself, so it stays valid after this function returns.
    star.AddComponent<eui::Button>().onClick.AddListener([&rating, i] { rating.OnClickStar(i); });
    // Stars are pushed in index order, so RateStarts[i] is the star whose click passes i.
    rating.RateStarts.push_back(&image);
  }
  eui::Button& submit = UiWidgets::TextButton(dialog, "SubmitButton", UiWidgets::ButtonKind::Primary, {0.0f, -225.0f});
  ui.RatingSubmit = UiWidgets::CaptionOf(submit);
  submit.onClick.AddListener(ui, &StartUIController::CommonClickSound);
  submit.onClick.AddListener(rating, &EvaluationDialog::Submit);
  // The rating component gets the button's object as well, since the button starts hidden
  // separately from the dialog.
  rating.SubmitButton = &submit.gameObject();
  submit.gameObject().SetActive(false);
  eui::Button& close = CloseButton(dialog, kRatingSize);
  close.onClick.AddListener(ui, &StartUIController::CommonClickSound);
  close.onClick.AddListener([&rating] { rating.setDialogVisiable(false); });
  // The controller gets the component here, not the game object as with the other two dialogs.
  ui.RatingDialog = &rating;
  dialog.SetActive(false);
}
