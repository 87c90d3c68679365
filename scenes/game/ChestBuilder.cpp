/*
 * Builds the hidden chest panel under the game's canvas and wires it up. The GameChest component
 * is created first, because the helpers bind button presses to its methods and store the objects
 * they make in its fields. Captions that follow the language are also handed to the canvas's text
 * table, and the finished chest is handed to the UI controller, which is how later code reaches
 * it.
 */
#include "scenes/game/ChestBuilder.h"

#include "core/AniEvent.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/render/FontLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "scenes/game/GameHudBuilder.h"
#include "scenes/game/UiStyle.h"
#include "scenes/game/UiWidgets.h"
#include "ui/game/GameChest.h"
#include "ui/game/GameUIController.h"
#include "ui/game/MultilingualForGameScene.h"

using engine::GameObject;
using engine::Vec2;
namespace eui = engine::ui;

namespace {

// Positions are offsets from the panel's centre, with y upwards: a chest 420 high at 20 covers
// -190 to 230.
constexpr Vec2 kChestSize{420.0f, 420.0f};
constexpr float kChestY = 20.0f;
constexpr float kContentY = 330.0f;
constexpr float kContentScale = 1.15f;  // the content grows to it once shown
constexpr Vec2 kOpenSize{400.0f, 120.0f};

eui::Label& LightText(GameObject& parent, const char* name, Vec2 position, Vec2 size, int fontSize) {
  eui::Label& label = UiWidgets::Caption(parent, name, position, size, fontSize);
  label.SetColor(UiStyle::Get().textLight);
  label.SetFont(std::string(engine::FontLibrary::kSansBold));
  label.SetOutline(4.0f, {0.0f, 0.0f, 0.0f, 0.35f});
  return label;
}

// The chest shakes, bursts open (the closed picture gives way to the open one) and settles;
// the end mark tells GameChest to show the content. Game time: the chest is shown in play.
engine::AnimationClip OpenClip() {
  // The pictures swap between 0.5 and 0.52 s, in the middle of the stretch that peaks at 0.56, so
  // the burst hides the change. The end mark at 0.8 comes after the last scale key at 0.75.
  // "Closed" and "Open" are the names of the child objects made in BuildChestPicture, so both
  // places must change together.
  return engine::AnimationClip("Open")
      .Rotation(
          {{0.0f, 0.0f}, {0.08f, -7.0f}, {0.16f, 7.0f}, {0.24f, -7.0f}, {0.32f, 7.0f}, {0.4f, -4.0f}, {0.46f, 0.0f}})
      .Scale({{0.0f, {1.0f, 1.0f}}, {0.46f, {0.92f, 1.05f}}, {0.56f, {1.12f, 0.95f}}, {0.75f, {1.0f, 1.0f}}})
      .Alpha({{0.0f, 1.0f}, {0.5f, 1.0f}, {0.52f, 0.0f}}, "Closed")
      .Alpha({{0.0f, 0.0f}, {0.5f, 0.0f}, {0.52f, 1.0f}}, "Open")
      .Mark(0.8f, "aniEnd");
}

engine::Animator& BuildChestPicture(GameObject& panel, GameChest& chest, GameUIController& ui) {
  GameObject& object = UiWidgets::Node(panel, "Chest", {0.0f, kChestY}, kChestSize);
  // A clear face takes the taps for the whole chest.
  object.AddComponent<eui::Image>(engine::Color::Clear());
  // Neither picture takes touches, so a tap lands on the clear face of the parent, where the
  // button is.
  UiWidgets::Picture(UiWidgets::Fill(object, "Closed"), "Chest-Closed").SetRaycastTarget(false);
  eui::Image& open = UiWidgets::Picture(UiWidgets::Fill(object, "Open"), "Chest-Open");
  open.SetRaycastTarget(false);
  // Starts fully transparent over the closed picture, matching the clip's first key; otherwise
  // both chests would show before the opening.
  open.SetColor({1.0f, 1.0f, 1.0f, 0.0f});
  auto& button = object.AddComponent<eui::Button>();
  button.onClick.AddListener(ui, &GameUIController::CommonClickSound);
  button.onClick.AddListener(chest, &GameChest::Tap);
  object.AddComponent<AniEvent>();
  auto& animator = object.AddComponent<engine::Animator>();
  animator.AddClip("Open", OpenClip());
  return animator;
}

void BuildContent(GameObject& panel, GameChest& chest) {
  const UiStyle& style = UiStyle::Get();
  GameObject& content = UiWidgets::Node(panel, "ChestContent", {0.0f, kContentY}, {300.0f, 300.0f});
  UiWidgets::Decoration(content, "Rays", "Rays", {}, {360.0f, 360.0f},
                        {style.coinGold.r, style.coinGold.g, style.coinGold.b, 0.65f});
  chest.ContentIcon = &UiWidgets::Decoration(content, "ContentIcon", "Icon-Coin", {}, {190.0f, 190.0f});
  chest.ContentIcon->SetPreserveAspect(true);
  content.transform().SetLocalScale(kContentScale);
  content.SetActive(false);
  chest.ChestContent = &content;
  // A child of the panel and not of the content, so it doesn't scale with the content and has to
  // be switched on separately.
  eui::Label& des = LightText(panel, "ContentDes", {0.0f, -250.0f}, {640.0f, 90.0f}, UiStyle::kHeadingSize);
  des.gameObject().SetActive(false);
  chest.ContentDes = &des;
}

void BuildControls(GameObject& panel, GameChest& chest, GameUIController& ui, MultilingualForGameScene& texts) {
  eui::Button& open =
      UiWidgets::TextButton(panel, "OpenButton", UiWidgets::ButtonKind::Video, {0.0f, -340.0f}, kOpenSize);
  open.onClick.AddListener(ui, &GameUIController::CommonClickSound);
  open.onClick.AddListener(chest, &GameChest::Tap);
  // The icon's centre is at -200 + 64 = -136, so it covers -168 to -104 and leaves 32 units to the
  // button's left edge.
  GameObject& icon = UiWidgets::Node(open.gameObject(), "Icon", {-kOpenSize.x / 2.0f + 64.0f, 4.0f}, {64.0f, 64.0f});
  UiWidgets::Picture(icon, "Icon-Video").SetRaycastTarget(false);
  // The caption moves right by half the icon's width to balance the pair. Without a caption, the
  // text table's entry is left untouched.
  if (eui::Label* caption = UiWidgets::CaptionOf(open)) {
    eui::RectTransform::Of(caption->gameObject()).SetAnchoredPosition({32.0f, 4.0f});
    texts.GameChestDialogOpen = caption;
  }
  chest.OpenButton = &open.gameObject();

  eui::Label& next = LightText(panel, "ContinueText", {0.0f, -490.0f}, {360.0f, 80.0f}, UiStyle::kBodySize);
  next.SetRaycastTarget(true);  // the text is the control
  auto& button = next.gameObject().AddComponent<eui::Button>();
  button.onClick.AddListener(ui, &GameUIController::CommonClickSound);
  button.onClick.AddListener(chest, &GameChest::Continue);
  texts.GameChestDialogContinue = &next;
  chest.ContinueText = &next;
}

}  // namespace

void ChestBuilder::Build(GameObject& canvas, GameUIController& ui) {
  MultilingualForGameScene& texts = GameHudBuilder::Texts(canvas);
  GameObject& panel = UiWidgets::Fill(canvas, "GameChest");
  auto& chest = panel.AddComponent<GameChest>();
  chest.ChestAnic = &BuildChestPicture(panel, chest, ui);
  BuildContent(panel, chest);
  BuildControls(panel, chest, ui, texts);
  ui.GameChestRef = &chest;
  // Hidden last, as a whole. The content and its description were hidden on their own as well, so
  // activating the panel shows just the closed chest, the open button and the continue text.
  panel.SetActive(false);
}
