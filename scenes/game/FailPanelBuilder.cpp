/*
 * Builds the hidden card shown after a failed level and connects its controls to the UI
 * controller. Each control is created once here, whatever the level will offer, and its object is
 * stored in a controller field so that it can be shown or hidden later. Captions go to the
 * canvas's text table for translation. Presses call the controller directly, with the click sound
 * added as a listener ahead of the action.
 */
#include "scenes/game/FailPanelBuilder.h"

#include <string>

#include "engine/render/FontLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "scenes/game/GameHudBuilder.h"
#include "scenes/game/UiStyle.h"
#include "scenes/game/UiWidgets.h"
#include "ui/game/GameUIController.h"
#include "ui/game/MultilingualForGameScene.h"

using engine::GameObject;
using engine::Vec2;
namespace eui = engine::ui;

namespace {

// One card in the middle of the screen, over the black background. Top to bottom: title,
// description, the offer (a continue, free or for a video, or the skip for a video: only one
// of them shows at a time, so they share a place), replay, menu.
constexpr Vec2 kPanelSize{620.0f, 780.0f};
// Offsets from the card's centre, y upwards; the card runs from 390 down to -390. The description
// covers 245 to 125, the offer 100 to -40, replay -69 to -181 and the menu button -215 to -315. A
// change of one height or position has to keep these bands apart.
constexpr float kTitleY = 300.0f;
constexpr Vec2 kDescriptionSize{540.0f, 120.0f};
constexpr float kDescriptionY = 185.0f;
constexpr Vec2 kOfferSize{500.0f, 140.0f};
constexpr float kOfferY = 30.0f;
constexpr Vec2 kReplaySize{360.0f, 112.0f};
constexpr float kReplayY = -125.0f;
constexpr Vec2 kMenuSize{300.0f, 100.0f};
constexpr float kMenuY = -265.0f;
constexpr float kOfferIconSize = 64.0f;
constexpr float kRingSize = 96.0f;

// A button's caption moved right to make room for a picture at its left.
void IconAtLeft(eui::Button& button, const char* sprite, Vec2 buttonSize) {
  // On an offer button 500 wide the icon's centre is at -250 + 32 + 28 = -190, so it covers -222
  // to -158, 28 units in from the edge.
  GameObject& icon =
      UiWidgets::Node(button.gameObject(), "Icon", {-buttonSize.x / 2.0f + kOfferIconSize / 2.0f + 28.0f, 4.0f},
                      {kOfferIconSize, kOfferIconSize});
  UiWidgets::Picture(icon, sprite).SetRaycastTarget(false);
  if (eui::Label* caption = UiWidgets::CaptionOf(button)) {
    auto* rect = caption->GetComponent<eui::RectTransform>();
    // For the same button the caption is 356 wide around 40, from -138 to 218: 20 units after the
    // icon and 32 before the right edge. These gaps hold for any button width.
    rect->Place({0.5f, 0.5f}, {kOfferIconSize / 2.0f + 8.0f, 4.0f},
                {buttonSize.x - kOfferIconSize - 80.0f, buttonSize.y - 24.0f});
  }
}

// Shared by the three offers, which all land on the same spot. Each starts hidden; two active at
// once would cover each other.
eui::Button& OfferButton(GameObject& panel, const char* name, UiWidgets::ButtonKind kind, const char* icon) {
  eui::Button& button = UiWidgets::TextButton(panel, name, kind, {0.0f, kOfferY}, kOfferSize);
  IconAtLeft(button, icon, kOfferSize);
  button.gameObject().SetActive(false);
  return button;
}

void BuildTexts(GameObject& panel, GameUIController& ui, MultilingualForGameScene& texts) {
  eui::Label& title = UiWidgets::Heading(panel, "Title", {0.0f, kTitleY});
  title.SetFontSize(UiStyle::kHeadingSize - 8);  // "Não foi dessa vez!" on one line
  title.SetColor(UiStyle::Get().danger);
  texts.FailDialogTitle = &title;
  eui::Label& description = UiWidgets::Caption(panel, "DesInLevelsModeFailPanel", {0.0f, kDescriptionY},
                                               kDescriptionSize, UiStyle::kBodySize);
  description.SetWrap(true);
  ui.DesInLevelsModeFailPanel = &description;
}

// The video continue: the countdown's ring and number sit at its right end.
void BuildVideoContinue(GameObject& panel, GameUIController& ui, MultilingualForGameScene& texts) {
  eui::Button& button =
      OfferButton(panel, "ContinueButtonWithAdsInLevelsModeFailPanel", UiWidgets::ButtonKind::Video, "Icon-Video");
  button.onClick.AddListener(ui, &GameUIController::CommonClickSound);
  button.onClick.AddListener(ui, &GameUIController::ContinueGameAfterAds);
  eui::Label* caption = UiWidgets::CaptionOf(button);
  if (caption != nullptr) {
    // Between the video icon and the ring.
    const float left = -kOfferSize.x / 2.0f + kOfferIconSize + 36.0f;
    // Replaces the box set by IconAtLeft, which would run under the ring. Left is -150 and right
    // is 124, so the caption is 274 wide around -13, with 8 units to the icon on one side and 8 to
    // the ring on the other.
    const float right = kOfferSize.x / 2.0f - kRingSize - 30.0f;
    caption->GetComponent<eui::RectTransform>()->Place({0.5f, 0.5f}, {(left + right) / 2.0f, 4.0f},
                                                       {right - left, kOfferSize.y - 24.0f});
  }
  // Null when the button has no caption. The shared lists of skip and menu texts differ: they
  // receive a caption just when there is one.
  texts.FailDialogContinue1 = caption;
  GameObject& ring = UiWidgets::Node(button.gameObject(), "Countdown",
                                     {kOfferSize.x / 2.0f - kRingSize / 2.0f - 22.0f, 4.0f}, {kRingSize, kRingSize});
  GameObject& track = UiWidgets::Fill(ring, "Track");
  UiWidgets::Picture(track, "Ring", {1.0f, 1.0f, 1.0f, 0.35f}).SetRaycastTarget(false);
  // The same ring picture again, brighter and over the faint track. It starts empty, and its fill
  // amount is what draws the countdown.
  GameObject& fill = UiWidgets::Fill(ring, "Circle");
  eui::Image& circle = UiWidgets::Picture(fill, "Ring", UiStyle::Get().textLight);
  circle.SetRaycastTarget(false);
  circle.SetFilled(eui::FillMethod::Radial360, eui::FillOrigin::Top, 0.0f);
  ui.ContinueCircleInContinueButtonWithAds = &circle;
  eui::Label& number = UiWidgets::Caption(ring, "Time", {}, {kRingSize, kRingSize}, UiStyle::kBodySize);
  number.SetColor(UiStyle::Get().textLight);
  number.SetFont(std::string(engine::FontLibrary::kSansBold));
  number.SetWrap(false);
  // A starting text, shown until the label is written through the controller's field.
  number.SetText("3");
  ui.TimeTextInContinueButtonWithAds = &number;
  ui.ContinueButtonWithAdsInLevelsModeFailPanel = &button.gameObject();
}

void BuildOffers(GameObject& panel, GameUIController& ui, MultilingualForGameScene& texts) {
  BuildVideoContinue(panel, ui, texts);

  eui::Button& freeContinue =
      OfferButton(panel, "ContinueButtonInLevelsModeFailPanel", UiWidgets::ButtonKind::Primary, "Icon-Play");
  freeContinue.onClick.AddListener(ui, &GameUIController::CommonClickSound);
  freeContinue.onClick.AddListener(ui, &GameUIController::ContinueGame);
  texts.FailDialogContinue2 = UiWidgets::CaptionOf(freeContinue);
  ui.ContinueButtonInLevelsModeFailPanel = &freeContinue.gameObject();

  eui::Button& skip = OfferButton(panel, "SkipButtonInLevelsModeFailPanel", UiWidgets::ButtonKind::Video, "Icon-Video");
  skip.onClick.AddListener(ui, &GameUIController::CommonClickSound);
  skip.onClick.AddListener(ui, &GameUIController::SkipLevel);
  if (eui::Label* caption = UiWidgets::CaptionOf(skip)) texts.AllSkipTexts.push_back(caption);
  ui.SkipButtonInLevelsModeFailPanel = &skip.gameObject();
}

// Both replay controls come from here, so they share one place and start hidden; at most one
// should be active.
eui::Button& ReplayControl(GameObject& panel, const char* name, GameUIController& ui) {
  eui::Button& replay =
      UiWidgets::TextButton(panel, name, UiWidgets::ButtonKind::Secondary, {0.0f, kReplayY}, kReplaySize);
  IconAtLeft(replay, "Icon-Replay", kReplaySize);
  replay.onClick.AddListener(ui, &GameUIController::CommonClickSound);
  // A lambda, because Replay takes an argument. It holds the controller by reference, so the
  // controller must outlive the button.
  replay.onClick.AddListener([&ui] { ui.Replay("OnFail"); });
  replay.gameObject().SetActive(false);
  return replay;
}

void BuildWaysOut(GameObject& panel, GameUIController& ui, MultilingualForGameScene& texts) {
  eui::Button& replay = ReplayControl(panel, "ReplayTextInLevelsModeFailPanel", ui);
  texts.FailDialogReplay1 = UiWidgets::CaptionOf(replay);
  ui.ReplayTextInLevelsModeFailPanel = &replay.gameObject();
  // The second replay control is never shown by the controller; it stays in the scene for
  // the language binding and for a layout that wants it.
  eui::Button& second = ReplayControl(panel, "ReplayButtonInLevelsModeFailPanel", ui);
  texts.FailDialogReplay2 = UiWidgets::CaptionOf(second);
  ui.ReplayButtonInLevelsModeFailPanel = &second.gameObject();

  // Always there: whatever the offer, the player can leave at once.
  eui::Button& menu =
      UiWidgets::TextButton(panel, "MenuButton", UiWidgets::ButtonKind::Secondary, {0.0f, kMenuY}, kMenuSize);
  IconAtLeft(menu, "Icon-Home", kMenuSize);
  if (eui::Label* caption = UiWidgets::CaptionOf(menu)) {
    caption->SetFontSize(UiStyle::kBodySize);
    texts.AllMenuTexts.push_back(caption);
  }
  menu.onClick.AddListener(ui, &GameUIController::CommonClickSound);
  menu.onClick.AddListener([&ui] { ui.Quit("OnFail"); });
}

}  // namespace

void FailPanelBuilder::Build(GameObject& canvas, GameUIController& ui) {
  MultilingualForGameScene& texts = GameHudBuilder::Texts(canvas);
  GameObject& panel = UiWidgets::Node(canvas, "FailPanelForLevelsMode", {}, kPanelSize);
  // 48 units wider than the card on each side and lowered by 8, so it shows 40 above the card and
  // 56 below. It lets touches through, as it reaches beyond the card.
  GameObject& shadow = UiWidgets::Node(panel, "Shadow", {0.0f, -8.0f}, {kPanelSize.x + 96.0f, kPanelSize.y + 96.0f});
  UiWidgets::Sliced(shadow, "Shadow", engine::Color::White()).SetRaycastTarget(false);
  // The card takes touches, so nothing behind it is tapped through a gap between controls.
  GameObject& face = UiWidgets::Fill(panel, "Panel");
  UiWidgets::Sliced(face, "Panel", UiStyle::Get().panel);
  BuildTexts(panel, ui, texts);
  BuildOffers(panel, ui, texts);
  BuildWaysOut(panel, ui, texts);
  ui.FailPanelForLevelsMode = &panel;
  // Activating the card brings back the title, description and menu button alone. The offers and
  // replay controls were hidden one by one, so each needs its own activation.
  panel.SetActive(false);
}
