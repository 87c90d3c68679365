/*
 * Builds a prize wheel, the spin and continue offers beneath it, and the two dialogs that present
 * a win, then stores them in GameUIController and the scene's texts. One segment table drives both
 * sides of the wheel: the angles given to the dial and the parts laid round the art. Clicks go to
 * controller methods, with small lambdas closing the result dialogs. ui.WinPanelForLevelsMode and
 * ui.CoinIcon are read during the build, so setting them later has no effect on it.
 */
#include "scenes/game/TurntableBuilder.h"

#include <array>
#include <cmath>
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
#include "ui/game/GameTurntable.h"
#include "ui/game/GameUIController.h"
#include "ui/game/Gyrodial.h"
#include "ui/game/MultilingualForGameScene.h"

using engine::GameObject;
using engine::Vec2;
namespace eui = engine::ui;

namespace {

// The wheel takes the reward card's place in the middle of the win panel, under the strip of
// levels; its offers sit below it.
constexpr Vec2 kContainerSize{700.0f, 900.0f};
constexpr float kContainerY = -60.0f;
constexpr float kWheelY = 120.0f;
constexpr float kWheel = 520.0f;
// Inward enough that the pointer's tip clears the top segment's title.
constexpr float kPartRadius = 140.0f;
constexpr Vec2 kPartSize{130.0f, 190.0f};
constexpr Vec2 kPartPicture{84.0f, 84.0f};
// Centred on the rim, 260 from the wheel's centre, the pointer reaches in to 260 - 42 = 218, while
// the top title's box ends at 140 + 48 + 25 = 213. A taller pointer would use up those 5 units.
constexpr Vec2 kPointer{60.0f, 84.0f};
constexpr float kHub = 120.0f;
// The offers stack below the wheel, whose lower edge is at 120 - 260 = -140: the invite covers
// -150 to -220, the spin -230 to -350, and the larger continue starts at -370.
constexpr float kInviteY = -185.0f;
constexpr float kSpinY = -290.0f;
constexpr float kContinueY = -430.0f;  // a gap under the spin
constexpr Vec2 kFreeTag{130.0f, 50.0f};
constexpr Vec2 kSpinSize{400.0f, 120.0f};
constexpr Vec2 kSimpleContinueSize{300.0f, 92.0f};
constexpr Vec2 kResultDialog{600.0f, 700.0f};

// The prizes, clockwise from the top of the wheel art. Segments 0 and 3 are rewritten for
// each wheel (skins or decoys); the others carry every coin prize the draw can give.
struct Segment {
  const char* id;
  const char* title;
};
// The index decides a segment's angle and its slot in both lists BuildWheel fills, so the order
// must follow the art. An id and its title are separate strings and have to be changed together.
constexpr std::array<Segment, 6> kSegments{{{"Coins-5000", "x 5000"},
                                            {"Coins-100", "x 100"},
                                            {"Coins-200", "x 200"},
                                            {"Coins-5000", "x 5000"},
                                            {"Coins-400", "x 400"},
                                            {"Coins-600", "x 600"}}};
// Six entries give 60 degrees; a seventh would make it about 51.4 and move the parts off the art's
// segments.
constexpr float kSegmentStep = 360.0f / static_cast<float>(kSegments.size());

// The wheel's rotation at rest puts segment i under the pointer when it equals i x 60: the art
// draws segment i at i x 60 degrees clockwise from the top, and a positive rotation turns the
// wheel counter-clockwise.
constexpr float kOffest = 0.0f;
constexpr float kTopSpeed = 900.0f;
constexpr float kAcceleration = 1800.0f;

eui::Label& BoldText(GameObject& parent, const char* name, Vec2 position, Vec2 size, int fontSize,
                     engine::Color colour) {
  eui::Label& label = UiWidgets::Caption(parent, name, position, size, fontSize);
  label.SetFont(std::string(engine::FontLibrary::kSansBold));
  label.SetColor(colour);
  label.SetWrap(false);
  return label;
}

// An offer starts hidden, so showing the container alone brings up the wheel without its buttons;
// each is switched on by itself. The caller adds the button's action after the click sound.
eui::Button& Control(GameObject& parent, const char* name, UiWidgets::ButtonKind kind, Vec2 position, Vec2 size,
                     GameUIController& ui) {
  eui::Button& button = UiWidgets::TextButton(parent, name, kind, position, size);
  button.onClick.AddListener(ui, &GameUIController::CommonClickSound);
  button.gameObject().SetActive(false);
  return button;
}

// The caption moves right to make room for the video badge.
void VideoBadge(eui::Button& button) {
  GameObject& object = button.gameObject();
  // Reads the width as built, so the button needs its final size first. At 400 wide the badge's
  // centre lands at -200 + 30 + 32 = -138, and the caption shifts right by 32 and narrows to 400 -
  // 64 - 70 = 266.
  const float width = eui::RectTransform::Of(object).size().x;
  constexpr Vec2 badge{64.0f, 64.0f};
  UiWidgets::Decoration(object, "Icon", "Icon-Video", {-width / 2.0f + 30.0f + badge.x / 2.0f, 4.0f}, badge);
  if (eui::Label* caption = UiWidgets::CaptionOf(button)) {
    eui::RectTransform& rect = eui::RectTransform::Of(caption->gameObject());
    rect.SetAnchoredPosition({badge.x / 2.0f, 4.0f});
    rect.SetSizeDelta({width - badge.x - 70.0f, rect.sizeDelta().y});
  }
}

// A gold "free" tag on the top-right corner of the free spin.
void FreeTag(eui::Button& spin, MultilingualForGameScene& texts) {
  // On the 400 x 120 spin the tag's centre is at x = 200 - 65 + 16 = 151, y = 60: it sticks out 16
  // past the right edge and lies half above the top one.
  const Vec2 size = eui::RectTransform::Of(spin.gameObject()).size();
  GameObject& tag = UiWidgets::Node(spin.gameObject(), "FreeTag",
                                    {size.x / 2.0f - kFreeTag.x / 2.0f + 16.0f, size.y / 2.0f}, kFreeTag);
  eui::Image& back = tag.AddComponent<eui::Image>(UiStyle::Get().coinGold);
  back.SetCornerRadius(kFreeTag.y / 2.0f);
  back.SetRaycastTarget(false);
  eui::Label& text =
      BoldText(tag, "Text", {}, {kFreeTag.x - 16.0f, kFreeTag.y}, UiStyle::kSmallSize - 4, UiStyle::Get().textDark);
  texts.AllFreeTexts.push_back(&text);
}

// ---- the wheel --------------------------------------------------------------------------------

GameTurntablePart BuildPart(GameObject& wheel, int index) {
  const float clockwise = kSegmentStep * static_cast<float>(index);
  const float radians = clockwise * 3.14159265f / 180.0f;
  // The angle runs clockwise from the top, so sine gives x and cosine gives y. Segment 1, at 60
  // degrees, sits at about (121.2, 70); segment 3, at 180 degrees, at (0, -140), straight below
  // the centre.
  const Vec2 at{kPartRadius * std::sin(radians), kPartRadius * std::cos(radians)};
  GameObject& part = UiWidgets::Node(wheel, "Part" + std::to_string(index), at, kPartSize);
  eui::RectTransform::Of(part).SetRotation(-clockwise);  // reads from the rim inwards
  const UiStyle& style = UiStyle::Get();
  eui::Label& title =
      BoldText(part, "PartTitle", {0.0f, 48.0f}, {kPartSize.x, 50.0f}, UiStyle::kSmallSize, style.textLight);
  title.SetOutline(3.0f, {0.0f, 0.0f, 0.0f, 0.35f});
  title.SetText(kSegments[static_cast<std::size_t>(index)].title);
  eui::Image& picture = UiWidgets::Decoration(part, "PartImg", "Icon-Coin", {0.0f, -22.0f}, kPartPicture);
  picture.SetPreserveAspect(true);
  return {&title, &picture};
}

GameTurntable& BuildWheel(GameObject& container, const engine::Sprite& coin) {
  GameObject& wheel = UiWidgets::Node(container, "Wheel", {0.0f, kWheelY}, {kWheel, kWheel});
  UiWidgets::Picture(wheel, "Wheel").SetRaycastTarget(false);
  auto& dial = container.AddComponent<Gyrodial::Gyrodial>();
  dial.RotateVelocity = kTopSpeed;
  dial.RotateAcceleration = kAcceleration;
  dial.Offest = kOffest;
  // The dial is given the wheel node, not the container that carries the component. The parts are
  // children of that node and turn with it, while the pointer and hub belong to the container.
  dial.TurnTableRef = &wheel.transform();
  auto& turntable = container.AddComponent<GameTurntable>();
  turntable.TurntableRef = &dial;
  for (int i = 0; i < static_cast<int>(kSegments.size()); ++i) {
    // Angle and part are added in the same pass, so index i names one segment in both lists. The
    // angles run 0, 60, 120 and so on up to 300.
    dial.TurntableItemConfigs.push_back(
        {kSegments[static_cast<std::size_t>(i)].id, kSegmentStep * static_cast<float>(i)});
    GameTurntablePart part = BuildPart(wheel, i);
    // An empty sprite leaves the coin picture BuildPart has already set.
    if (coin && part.PartImg != nullptr) part.PartImg->SetSprite(coin);
    turntable.GameTurntableParts.push_back(part);
  }
  // The pointer hangs over the top of the wheel; the hub covers the middle. Neither turns.
  UiWidgets::Decoration(container, "Pointer", "Wheel-Pointer", {0.0f, kWheelY + kWheel / 2.0f}, kPointer);
  UiWidgets::Decoration(container, "Hub", "Wheel-Button", {0.0f, kWheelY}, {kHub, kHub});
  return turntable;
}

void BuildOffers(GameObject& container, GameUIController& ui, MultilingualForGameScene& texts) {
  const UiStyle& style = UiStyle::Get();
  eui::Label& invite =
      BoldText(container, "TrySpinDes", {0.0f, kInviteY}, {600.0f, 70.0f}, UiStyle::kBodySize, style.textLight);
  invite.SetOutline(4.0f, {0.0f, 0.0f, 0.0f, 0.35f});
  invite.gameObject().SetActive(false);
  texts.FreeGiftText = &invite;
  ui.TrySpinDes = &invite.gameObject();

  eui::Button& spin =
      Control(container, "SpinInInWinPanel", UiWidgets::ButtonKind::Primary, {0.0f, kSpinY}, kSpinSize, ui);
  spin.onClick.AddListener(ui, &GameUIController::Spin);
  // Shares its place and size with the free spin, and the two continues below share a centre too.
  // Whatever shows one of a pair has to keep the other hidden, or they overlap.
  eui::Button& video =
      Control(container, "SpinWithAdsInInWinPanel", UiWidgets::ButtonKind::Video, {0.0f, kSpinY}, kSpinSize, ui);
  video.onClick.AddListener(ui, &GameUIController::SpinWithAds);
  VideoBadge(video);
  eui::Button& next =
      Control(container, "ContinueInInWinPanel", UiWidgets::ButtonKind::Secondary, {0.0f, kContinueY}, kSpinSize, ui);
  next.onClick.AddListener(ui, &GameUIController::OnClickContinueInWinPanel);
  eui::Button& simple = Control(container, "SimpleContinueInInWinPanel", UiWidgets::ButtonKind::Secondary,
                                {0.0f, kContinueY}, kSimpleContinueSize, ui);
  simple.onClick.AddListener(ui, &GameUIController::OnClickContinueInWinPanel);
  FreeTag(spin, texts);
  // Both spin captions join one list and both continue captions another, so each pair can be given
  // the same wording.
  for (eui::Button* button : {&spin, &video}) {
    if (eui::Label* caption = UiWidgets::CaptionOf(*button)) texts.AllSpinTexts.push_back(caption);
  }
  for (eui::Button* button : {&next, &simple}) {
    if (eui::Label* caption = UiWidgets::CaptionOf(*button)) texts.AllContinueTexts.push_back(caption);
  }
  if (eui::Label* caption = UiWidgets::CaptionOf(simple)) caption->SetFontSize(UiStyle::kBodySize);
  ui.SpinInInWinPanel = &spin.gameObject();
  ui.SpinWithAdsInInWinPanel = &video.gameObject();
  ui.ContinueInInWinPanel = &next.gameObject();
  ui.SimpleContinueInInWinPanel = &simple.gameObject();
}

// ---- the result dialogs -------------------------------------------------------------------------

void Prize(GameObject& dialog, const char* sprite, const char* name = "Prize") {
  const UiStyle& style = UiStyle::Get();
  // Added before the prize so the rays lie behind it; both are centred at y = 90, the rays twice
  // the prize's size.
  UiWidgets::Decoration(dialog, "Rays", "Rays", {0.0f, 90.0f}, {380.0f, 380.0f},
                        {style.coinGold.r, style.coinGold.g, style.coinGold.b, 0.6f});
  UiWidgets::Decoration(dialog, name, sprite, {0.0f, 90.0f}, {190.0f, 190.0f}).SetPreserveAspect(true);
}

void BuildCoinsDialog(GameObject& canvas, GameUIController& ui, MultilingualForGameScene& texts) {
  const UiStyle& style = UiStyle::Get();
  GameObject& dialog = UiWidgets::DialogPanel(canvas, "CoinsResultDialogForSkin", kResultDialog);
  texts.TitleInSpinCoinsResultDialog = &UiWidgets::Heading(dialog, "Title", {0.0f, 280.0f});
  Prize(dialog, "Icon-Coin");
  eui::Label& amount = BoldText(dialog, "CoinsTextInCoinsResultDialog", {0.0f, -50.0f}, {500.0f, 90.0f},
                                UiStyle::kTitleSize, style.primary);
  ui.CoinsTextInCoinsResultDialog = &amount;
  Dialog& component = *dialog.GetComponent<Dialog>();
  eui::Button& twice =
      UiWidgets::TextButton(dialog, "ClaimWithAdsButton", UiWidgets::ButtonKind::Video, {0.0f, -165.0f});
  twice.onClick.AddListener(ui, &GameUIController::CommonClickSound);
  twice.onClick.AddListener(ui, &GameUIController::ClaimWithAdsCoinInCoinsResultDialog);
  VideoBadge(twice);
  if (eui::Label* caption = UiWidgets::CaptionOf(twice)) caption->SetText("x 2");
  eui::Button& claim =
      UiWidgets::TextButton(dialog, "ClaimButton", UiWidgets::ButtonKind::Secondary, {0.0f, -285.0f}, {300.0f, 92.0f});
  claim.onClick.AddListener(ui, &GameUIController::CommonClickSound);
  claim.onClick.AddListener(ui, &GameUIController::ClaimCoinInCoinsResultDialog);
  // The capture refers to the Dialog object, not to the local name, so it stays good after this
  // function returns, as long as the dialog exists. The video claim gets no such closing listener
  // here.
  claim.onClick.AddListener([&component] { component.setDialogVisiable(false); });
  if (eui::Label* caption = UiWidgets::CaptionOf(claim)) {
    caption->SetFontSize(UiStyle::kBodySize);
    texts.WinDialogClaim.push_back(caption);
  }
  ui.CoinsResultDialogForSkin = &component;
}

void BuildSkinDialog(GameObject& canvas, GameUIController& ui, MultilingualForGameScene& texts) {
  GameObject& dialog = UiWidgets::DialogPanel(canvas, "SpinResultDialogForSkin", kResultDialog);
  texts.SkinResultDialogForSkinTitle = &UiWidgets::Heading(dialog, "Title", {0.0f, 280.0f});
  Prize(dialog, "", "IconInSpinResultDialogForSkin");
  // Finds the picture by the name passed to Prize just above, so the two strings must stay equal.
  ui.IconInSpinResultDialogForSkin = dialog.FindChild("IconInSpinResultDialogForSkin")->GetComponent<eui::Image>();
  Dialog& component = *dialog.GetComponent<Dialog>();
  // Both controls close the dialog; its hide-finished action goes on to the next level.
  eui::Button& wear = UiWidgets::TextButton(dialog, "ActiveButton", UiWidgets::ButtonKind::Primary, {0.0f, -200.0f});
  wear.onClick.AddListener(ui, &GameUIController::CommonClickSound);
  // This call is what sets the button apart from the close control, which dismisses the dialog
  // without it.
  wear.onClick.AddListener(ui, &GameUIController::ActiveSkinResult);
  wear.onClick.AddListener([&component] { component.setDialogVisiable(false); });
  texts.ActiveInSkinResultDialogForSkin = UiWidgets::CaptionOf(wear);
  // 300 - 40 = 260 across, and 350 - 40 = 310 up: the close icon's centre is 40 in from both
  // edges.
  const float corner = kResultDialog.x / 2.0f - 40.0f;
  eui::Button& close =
      UiWidgets::IconButton(dialog, "CloseButton", "Button-Close", {corner, kResultDialog.y / 2.0f - 40.0f});
  close.onClick.AddListener(ui, &GameUIController::CommonClickSound);
  close.onClick.AddListener([&component] { component.setDialogVisiable(false); });
  ui.SpinResultDialogForSkin = &component;
}

}  // namespace

// The wheel and its offers hang under the win panel, but the result dialogs go on the canvas, so
// hiding the panel or the container does not take a result away with it. With no win panel set,
// the container falls back to the canvas and no longer follows the panel.
void TurntableBuilder::Build(GameObject& canvas, GameUIController& ui) {
  MultilingualForGameScene& texts = GameHudBuilder::Texts(canvas);
  // Inside the win panel, so it comes and goes with it.
  GameObject& panel = ui.WinPanelForLevelsMode != nullptr ? *ui.WinPanelForLevelsMode : canvas;
  GameObject& container = UiWidgets::Node(panel, "GameTurntableContainer", {0.0f, kContainerY}, kContainerSize);
  ui.GameTurntableRef = &BuildWheel(container, ui.CoinIcon);
  BuildOffers(container, ui, texts);
  ui.GameTurntableContainer = &container;
  container.SetActive(false);
  BuildCoinsDialog(canvas, ui, texts);
  BuildSkinDialog(canvas, ui, texts);
}
