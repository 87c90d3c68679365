#include "scenes/game/PropsDialogBuilder.h"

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
#include "ui/game/Dialog.h"
#include "ui/game/GameUIController.h"
#include "ui/game/MultilingualForGameScene.h"
#include "ui/game/PropItem.h"
#include "ui/game/SelectPropsDialog.h"

using engine::GameObject;
using engine::Vec2;
namespace eui = engine::ui;

namespace {

// Everything hangs from the dialog's top except the play button, which stands on its bottom:
// when no row has a switch control left the dialog loses 100 units, and the button moves up
// with its bottom edge, closing the gap under the rows.
constexpr Vec2 kDialogSize{600.0f, 820.0f};
constexpr float kTitleFromTop = 85.0f;
constexpr Vec2 kTitleSize{540.0f, 120.0f};  // two lines where the title is long
constexpr Vec2 kRowSize{540.0f, 170.0f};
constexpr float kGuideRowFromTop = 250.0f;
constexpr float kSlowRowFromTop = 440.0f;
constexpr float kPlayFromBottom = 95.0f;
constexpr Vec2 kPlaySize{360.0f, 120.0f};
constexpr float kPropIconSize = 124.0f;
constexpr Vec2 kSwitchSize{100.0f, 56.0f};
constexpr Vec2 kUseSize{150.0f, 96.0f};
constexpr Vec2 kAdsSize{88.0f, 56.0f};
constexpr float kTickSize = 84.0f;

// fromTop is a positive distance from the parent's top edge down to the child's centre. Anchored
// there, the child keeps that distance when the parent's height changes.
GameObject& FromTop(GameObject& parent, const char* name, float fromTop, Vec2 size) {
  eui::RectTransform& rect = eui::RectTransform::Create(name, parent);
  rect.Place({0.5f, 1.0f}, {0.0f, -fromTop}, size);
  return rect.gameObject();
}

eui::Label& LightText(GameObject& parent, const char* name, Vec2 position, Vec2 size, int fontSize) {
  eui::Label& label = UiWidgets::Caption(parent, name, position, size, fontSize);
  label.SetColor(UiStyle::Get().textLight);
  label.SetWrap(true);
  return label;
}

struct RowLook {
  const char* name;
  const char* icon;
  const char* prop;  // ChooseProps' argument
  float fromTop;
};

PropItem& BuildRow(GameObject& dialog, SelectPropsDialog& props, const RowLook& look, MultilingualForGameScene& texts,
                   eui::Label*& nameLabel) {
  GameObject& row = FromTop(dialog, look.name, look.fromTop, kRowSize);
  UiWidgets::Picture(row, "", {0.24f, 0.17f, 0.37f, 0.07f}).SetRaycastTarget(false);
  auto& item = row.AddComponent<PropItem>();

  GameObject& icon = UiWidgets::Node(row, "Icon", {-kRowSize.x / 2.0f + kPropIconSize / 2.0f + 14.0f, 0.0f},
                                     {kPropIconSize, kPropIconSize});
  UiWidgets::Picture(icon, look.icon).SetRaycastTarget(false);
  // From the icon to the use button; "Câmera lenta" must fit on one line.
  nameLabel = &UiWidgets::Caption(row, "Name", {-13.0f, 34.0f}, {224.0f, 60.0f}, UiStyle::kSmallSize - 4);
  nameLabel->SetFont(std::string(engine::FontLibrary::kSansBold));
  nameLabel->SetAlignment(eui::HorizontalAlign::Left);
  nameLabel->SetWrap(false);

  // One control a row: the "Use" button while the prop is off; once it is on, a tick where
  // the button was. (Switch pictures beside the button read as a second control that did
  // nothing.) The off state draws nothing of its own; the slow-down's video control hangs
  // under it.
  const Vec2 useAt{kRowSize.x / 2.0f - kUseSize.x / 2.0f - 16.0f, 0.0f};
  GameObject& on = UiWidgets::Node(row, "SwitchOn", useAt, {kTickSize, kTickSize});
  UiWidgets::Picture(on, "Icon-Tick", UiStyle::Get().success).SetRaycastTarget(false);
  on.SetActive(false);
  GameObject& off = UiWidgets::Node(row, "SwitchOff", {-95.0f + kSwitchSize.x / 2.0f - 25.0f, -34.0f}, kSwitchSize);
  item.SwitchOn = &on;
  item.SwitchOff = &off;

  eui::Button& use = UiWidgets::TextButton(row, "ActiveButton", UiWidgets::ButtonKind::Primary, useAt, kUseSize);
  if (eui::Label* caption = UiWidgets::CaptionOf(use)) {
    caption->SetFontSize(UiStyle::kSmallSize + 4);
    texts.SelectPropsDialogActive.push_back(caption);
  }
  use.onClick.AddListener(*props.UIController, &GameUIController::CommonClickSound);
  const std::string prop = look.prop;
  use.onClick.AddListener([&props, prop] { props.ChooseProps(prop); });
  item.ActiveButton = &use.gameObject();
  return item;
}

// The slow-down's video control: under the row's name and part of the off state, so it goes
// when the prop is on, like the row's "Use".
void BuildSlowVideoControl(PropItem& slow, SelectPropsDialog& props) {
  GameObject& off = *slow.SwitchOff;
  eui::Button& ads = UiWidgets::TextButton(off, "AdsButton", UiWidgets::ButtonKind::Video,
                                           {kAdsSize.x / 2.0f - kSwitchSize.x / 2.0f, 0.0f}, kAdsSize);
  GameObject& marker = UiWidgets::Node(ads.gameObject(), "AdsLable", {0.0f, 3.0f}, {48.0f, 48.0f});
  UiWidgets::Picture(marker, "Icon-Video").SetRaycastTarget(false);
  ads.onClick.AddListener(*props.UIController, &GameUIController::CommonClickSound);
  ads.onClick.AddListener(props, &SelectPropsDialog::ChooseSlowPropsByAds);
  slow.AdsLable = &marker;
}

// Shown over the dialog the first time only: a dark veil that takes every touch, a line on
// what props are, one on each row where the row lies, and OK.
GameObject& BuildTutorial(GameObject& dialog, SelectPropsDialog& props, MultilingualForGameScene& texts) {
  GameObject& veil = UiWidgets::Fill(dialog, "Tutorial");
  // Opaque: the dialog under it showed through and read as a second layer of controls.
  eui::Image& shade = veil.AddComponent<eui::Image>(engine::Color{0.1f, 0.06f, 0.18f, 1.0f});
  shade.SetCornerRadius(UiStyle::kCornerRadius);
  shade.SetRaycastTarget(true);

  GameObject& intro = FromTop(veil, "Intro", 100.0f, {540.0f, 150.0f});
  texts.DesInSelectPropsDialogTutorial = &LightText(intro, "Text", {}, {540.0f, 150.0f}, UiStyle::kSmallSize - 2);
  const struct {
    const char* name;
    float fromTop;
    eui::Label** des;
    eui::Label** tap;
  } rows[] = {
      {"Guide", kGuideRowFromTop, &texts.GuidanceLineDesInSelectPropsDialogTutorial,
       &texts.DesInSelectPropsDialogTutorialForGuidanceLine},
      {"Slow", kSlowRowFromTop, &texts.SlowDownDesInSelectPropsDialogTutorial,
       &texts.DesInSelectPropsDialogTutorialForSlow},
  };
  for (const auto& row : rows) {
    GameObject& area = FromTop(veil, row.name, row.fromTop, kRowSize);
    *row.des = &LightText(area, "Des", {0.0f, 28.0f}, {kRowSize.x, 100.0f}, UiStyle::kSmallSize - 4);
    eui::Label& tap = LightText(area, "Tap", {0.0f, -56.0f}, {kRowSize.x, 50.0f}, UiStyle::kSmallSize - 4);
    tap.SetColor(UiStyle::Get().coinGold);
    tap.SetFont(std::string(engine::FontLibrary::kSansBold));
    *row.tap = &tap;
  }

  eui::Button& ok = UiWidgets::TextButton(veil, "OKButton", UiWidgets::ButtonKind::Primary, {}, kPlaySize);
  ok.gameObject().GetComponent<eui::RectTransform>()->Place({0.5f, 0.0f}, {0.0f, kPlayFromBottom}, kPlaySize);
  if (eui::Label* caption = UiWidgets::CaptionOf(ok)) texts.AllOKTexts.push_back(caption);
  ok.onClick.AddListener(*props.UIController, &GameUIController::CommonClickSound);
  ok.onClick.AddListener(props, &SelectPropsDialog::CloseTutorial);
  veil.SetActive(false);
  return veil;
}

}  // namespace

void PropsDialogBuilder::Build(GameObject& canvas, GameUIController& ui) {
  MultilingualForGameScene& texts = GameHudBuilder::Texts(canvas);
  GameObject& dialog = UiWidgets::DialogPanel(canvas, "SelectPropsDialog", kDialogSize);
  // The shadow follows the dialog's height when it gets shorter.
  if (GameObject* shadow = dialog.FindChild("Shadow")) {
    shadow->GetComponent<eui::RectTransform>()->Stretch(-48.0f, -56.0f, -48.0f, -40.0f);
  }
  auto& props = dialog.AddComponent<SelectPropsDialog>();
  props.DialogRef = dialog.GetComponent<Dialog>();
  props.DialogRect = dialog.GetComponent<eui::RectTransform>();
  props.UIController = &ui;

  GameObject& title = FromTop(dialog, "Title", kTitleFromTop, kTitleSize);
  eui::Label& heading = UiWidgets::Caption(title, "Text", {}, kTitleSize, UiStyle::kHeadingSize - 8);
  heading.SetFont(std::string(engine::FontLibrary::kSansBold));
  heading.SetWrap(true);
  texts.SelectPropsDialogTitle = &heading;

  props.GuideItem = &BuildRow(dialog, props, {"GuideItem", "Prop-Guide", "Guide", kGuideRowFromTop}, texts,
                              texts.SelectPropsDialogGuidanceLine);
  props.SlowItem = &BuildRow(dialog, props, {"SlowItem", "Prop-Slow", "Slow", kSlowRowFromTop}, texts,
                             texts.SelectPropsDialogSlowDown);
  BuildSlowVideoControl(*props.SlowItem, props);

  eui::Button& play = UiWidgets::TextButton(dialog, "PlayButton", UiWidgets::ButtonKind::Primary, {}, kPlaySize);
  play.gameObject().GetComponent<eui::RectTransform>()->Place({0.5f, 0.0f}, {0.0f, kPlayFromBottom}, kPlaySize);
  texts.SelectPropsDialogPlay = UiWidgets::CaptionOf(play);
  play.onClick.AddListener(*props.UIController, &GameUIController::CommonClickSound);
  play.onClick.AddListener(props, &SelectPropsDialog::Play);

  // Built after the rows and the play button, so that the veil lies over them and takes their
  // touches.
  props.TutorialRef = &BuildTutorial(dialog, props, texts);
  ui.SelectPropsDialogRef = &props;
}
