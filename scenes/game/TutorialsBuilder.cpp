#include "scenes/game/TutorialsBuilder.h"

#include <cmath>
#include <string>

#include "core/AniEvent.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "level/GameController.h"
#include "level/LevelModeHighlight.h"
#include "level/TutorialsManager.h"
#include "level/WorldTextWrap.h"
#include "scenes/game/GameHudBuilder.h"
#include "scenes/game/UiStyle.h"
#include "scenes/game/UiWidgets.h"
#include "ui/game/Dialog.h"
#include "ui/game/GameUIController.h"
#include "ui/game/MultilingualForGameScene.h"

using engine::GameObject;
using engine::Vec2;
namespace eui = engine::ui;

namespace {

constexpr Vec2 kLessonDialog{620.0f, 820.0f};
constexpr Vec2 kSmallDialog{620.0f, 560.0f};
constexpr Vec2 kTextBox{540.0f, 120.0f};
constexpr Vec2 kOkSize{300.0f, 110.0f};
// The world hints lie under the ball's start, in the lower half of the first view; the
// camera leaves them behind as the ball climbs. Close under it: lower, their last line sat on
// the view's bottom edge, cut, for as long as the ball swung on its first hooks.
constexpr Vec2 kWorldHint{0.0f, -1.2f};
// The perfect-tap prompt is taller (a call and three lines) and comes while the ball hangs
// at the start: nearer the ball, so its last line stays inside the view on every screen.
constexpr Vec2 kPerfectPrompt{0.0f, -1.3f};
constexpr float kHintLetters = 0.3f;
constexpr int kHintColumns = 26;
// The banner's centre above the screen's: it passes between the HUD's rows (down to about
// 235 from the top) and the ball, which hangs at the middle, on the shortest screen too
// (1080 x 1920: 667 from the middle to the top). Lower, it covered the ball while it held.
constexpr float kBannerY = 230.0f;
constexpr Vec2 kBannerSize{750.0f, 300.0f};
// The texts right of the icon, as wide as the banner allows ("Fase das chaves").
constexpr float kBannerText = 540.0f;
// A 540 wide box centred at 80 runs from -190 to 350, which keeps it inside the banner's right
// edge at 375.
constexpr float kBannerTextX = 80.0f;
// The three times add up to 2.3 seconds, and the level waits for the banner's end, so lengthening
// one of them delays the start of play.
constexpr float kBannerIn = 0.35f;
constexpr float kBannerHold = 1.6f;
constexpr float kBannerOut = 0.35f;

// Lesson sentences wrap, so a longer translation grows downwards or upwards within its box instead
// of running out at the sides.
eui::Label& Body(GameObject& parent, const char* name, Vec2 position, Vec2 size = kTextBox) {
  eui::Label& label = UiWidgets::Caption(parent, name, position, size, UiStyle::kSmallSize + 2);
  label.SetWrap(true);
  return label;
}

// The dialog's OK: a click sound, then whatever closes this lesson.
eui::Button& OkButton(GameObject& dialog, float y, GameUIController& ui, MultilingualForGameScene& texts) {
  eui::Button& ok = UiWidgets::TextButton(dialog, "OKButton", UiWidgets::ButtonKind::Primary, {0.0f, y}, kOkSize);
  ok.onClick.AddListener(ui, &GameUIController::CommonClickSound);
  // The captions of the OK buttons are collected in one list and so share one translated word.
  if (eui::Label* caption = UiWidgets::CaptionOf(ok)) texts.AllOKTexts.push_back(caption);
  return ok;
}

// The lessons' pictures are drawn with the game's own art: the starting ball, the common
// node, the rope's colour, the reach circle, the boost arrow.
constexpr const char* kBallArt = "Res/Ball/Starter";
constexpr const char* kNodeArt = "Res/Nodes/Node-2";
constexpr float kArtBall = 64.0f;
constexpr float kArtNode = 72.0f;
// The highlight ring's picture against the node's (tools/gen_nodes.py: the ring at 1.4 of the
// drawn node, both pictures with their margins).
constexpr float kOutlineToNode = 1.375f;
constexpr engine::Color kRopeColour{1.0f, 0.97f, 0.88f, 1.0f};

eui::Image& Art(GameObject& parent, const char* name, const char* resource, Vec2 position, float size,
                engine::Color tint = engine::Color::White()) {
  auto& image =
      UiWidgets::Node(parent, name, position, {size, size}).AddComponent<eui::Image>(engine::Sprite::Load(resource));
  image.SetPreserveAspect(true);
  image.SetRaycastTarget(false);
  image.SetColor(tint);
  return image;
}

// A rope from the node's centre to the ball's, under both.
void Rope(GameObject& parent, Vec2 from, Vec2 to) {
  const Vec2 d = to - from;
  const float length = d.Length();
  GameObject& rope = UiWidgets::Node(parent, "Rope", (from + to) * 0.5f, {7.0f, length});
  eui::RectTransform::Of(rope).SetRotation(std::atan2(d.y, d.x) * 180.0f / 3.14159265f - 90.0f);
  rope.AddComponent<eui::Image>(kRopeColour).SetRaycastTarget(false);
}

// The rope is drawn on a dark plate: the dialog's cream would swallow it.
void Plate(GameObject& dialog, float y, float height) {
  UiWidgets::Decoration(dialog, "Sky", "", {0.0f, y}, {500.0f, height}, {0.23f, 0.56f, 0.85f, 1.0f})
      .SetCornerRadius(24.0f);
}

// Level 1: the ball hangs on its node; the finger taps it free.
void SwingPicture(GameObject& dialog, float y) {
  Plate(dialog, y, 210.0f);
  const Vec2 node{-40.0f, y + 60.0f};
  const Vec2 ball{-130.0f, y - 50.0f};
  Rope(dialog, node, ball);
  Art(dialog, "Node", kNodeArt, node, kArtNode);
  Art(dialog, "Ball", kBallArt, ball, kArtBall);
  UiWidgets::Decoration(dialog, "Finger", "Finger-Click", {150.0f, y - 30.0f}, {110.0f, 110.0f});
}

// Level 2: the ball level with the node, flying straight up: the moment of a perfect.
void PerfectPicture(GameObject& dialog, float y) {
  const UiStyle& style = UiStyle::Get();
  Plate(dialog, y, 260.0f);
  const Vec2 node{-60.0f, y - 40.0f};
  const Vec2 ball{70.0f, y - 40.0f};
  UiWidgets::Decoration(dialog, "Rays", "Rays", ball, {200.0f, 200.0f},
                        {style.coinGold.r, style.coinGold.g, style.coinGold.b, 0.55f});
  Rope(dialog, node, ball);
  Art(dialog, "Node", kNodeArt, node, kArtNode);
  Art(dialog, "Ball", kBallArt, ball, kArtBall);
  Art(dialog, "Up", "Res/MapObjects/Boost-Arrow", {ball.x, y + 70.0f}, 80.0f);
}

// The line-range reminder: the near node inside the rope's reach is lit, the far one is not.
void ReachPicture(GameObject& dialog, float y) {
  Plate(dialog, y, 300.0f);
  const Vec2 ball{-40.0f, y - 40.0f};
  Art(dialog, "Reach", "Res/Nodes/DottedCircle", ball, 250.0f);
  Art(dialog, "Ball", kBallArt, ball, kArtBall);
  const Vec2 near{40.0f, y + 40.0f};
  Art(dialog, "NearHookLight", "Res/Nodes/Outline-2", near, kArtNode * kOutlineToNode);
  Art(dialog, "NearHook", kNodeArt, near, kArtNode);
  Art(dialog, "FarHook", kNodeArt, {190.0f, y + 100.0f}, kArtNode, {1.0f, 1.0f, 1.0f, 0.45f});
}

// ---- the lessons (interface dialogs) -----------------------------------------------------------

void BuildHookLesson(GameObject& canvas, GameUIController& ui, GameController& rules, TutorialsManager& tutorials,
                     MultilingualForGameScene& texts) {
  GameObject& dialog = UiWidgets::DialogPanel(canvas, "TutorialTextForNewPlayer", kLessonDialog);
  texts.TextTutorialForNewPlayerTitle1 = &UiWidgets::Heading(dialog, "Title", {0.0f, 330.0f});
  // Three lines each in Portuguese: the two steps stand apart, under the picture's plate.
  SwingPicture(dialog, 150.0f);
  texts.TextTutorialForNewPlayerContent1 = &Body(dialog, "Content1", {0.0f, -20.0f}, {540.0f, 130.0f});
  texts.TextTutorialForNewPlayerContent2 = &Body(dialog, "Content2", {0.0f, -165.0f}, {540.0f, 130.0f});
  eui::Button& ok = OkButton(dialog, -310.0f, ui, texts);
  ok.onClick.AddListener([&ui, &dialog, &tutorials, &rules] {
    ui.SetDialogVisiable(&dialog, false);
    ui.OnClickOKInGameOperationTutorial();
    rules.OnClickOKInGameOperationTutorial();
    tutorials.OnTutorialClose();
  });
  tutorials.TutorialTextForNewPlayer = &dialog;
}

void BuildPerfectLesson(GameObject& canvas, GameUIController& ui, TutorialsManager& tutorials,
                        MultilingualForGameScene& texts) {
  const UiStyle& style = UiStyle::Get();
  GameObject& dialog = UiWidgets::DialogPanel(canvas, "TutorialForPerfect", kLessonDialog);
  eui::Label& title = UiWidgets::Heading(dialog, "Title", {0.0f, 330.0f});
  title.SetColor(style.primary);
  texts.TextTutorialForPerfectTitle = &title;
  PerfectPicture(dialog, 150.0f);
  texts.TextTutorialForPerfect = &Body(dialog, "Content", {0.0f, -90.0f}, {540.0f, 180.0f});
  eui::Button& ok = OkButton(dialog, -310.0f, ui, texts);
  ok.onClick.AddListener([&ui, &dialog, &tutorials] {
    ui.SetDialogVisiable(&dialog, false);
    tutorials.OnTutorialClose();  // on level 2: the perfect-tap exercise begins
  });
  tutorials.TutorialForPerfect = &dialog;
}

// The reminder freezes the game and waits for a tap on the top input layer: closing this
// dialog brings that layer up, so the next tap resumes play.
void BuildLineRangeLesson(GameObject& canvas, GameUIController& ui, TutorialsManager& tutorials,
                          MultilingualForGameScene& texts) {
  GameObject& dialog = UiWidgets::DialogPanel(canvas, "TutorialForLineRange", kLessonDialog);
  texts.TextTutorialForNewPlayerTitle2 = &UiWidgets::Heading(dialog, "Title", {0.0f, 330.0f});
  ReachPicture(dialog, 120.0f);
  texts.TextTutorialForNewPlayerContent3 = &Body(dialog, "Content", {0.0f, -120.0f}, {540.0f, 160.0f});
  eui::Button& ok = OkButton(dialog, -310.0f, ui, texts);
  ok.onClick.AddListener([&ui, &dialog, &tutorials] {
    ui.SetDialogVisiable(&dialog, false);
    ui.OnClickOKInLineRangeTutorial();
    ui.ShowTopInputLayer();
    tutorials.OnTutorialClose();
  });
  tutorials.TutorialForLineRange = &dialog;
}

// Level 5: a note over the slow-down button, without dimming: the level is already playing.
void BuildSlowDownLesson(GameObject& canvas, GameUIController& ui, TutorialsManager& tutorials,
                         MultilingualForGameScene& texts) {
  GameObject& dialog = UiWidgets::DialogPanel(canvas, "TutorialForSlowDown", kSmallDialog);
  // Moves the panel down from the place DialogPanel gave it. At 560 high it then covers -500 to
  // 60, and the upper part of the playing field stays in view.
  eui::RectTransform::Of(dialog).SetAnchoredPosition({0.0f, -220.0f});
  UiWidgets::Decoration(dialog, "Icon", "Button-SlowDown", {0.0f, 170.0f}, {150.0f, 150.0f});
  texts.TextTutorialForSlowDown = &Body(dialog, "Content", {0.0f, -10.0f}, {540.0f, 150.0f});
  eui::Button& ok = OkButton(dialog, -190.0f, ui, texts);
  // This lesson is closed through its own Dialog, whereas the other three go through the
  // controller's SetDialogVisiable. Whoever shows it should keep to the same way.
  Dialog& component = *dialog.GetComponent<Dialog>();
  ok.onClick.AddListener([&component, &tutorials] {
    component.setDialogVisiable(false);
    tutorials.OnTutorialClose();
  });
  tutorials.TutorialForSlowDown = &dialog;
}

// A finger over the skin store's corner; nothing to close, the game shows and hides it.
void BuildSkinsHint(GameObject& canvas, TutorialsManager& tutorials) {
  eui::RectTransform& rect = eui::RectTransform::Create("TutorialForSkins", canvas);
  rect.Place({0.0f, 0.0f}, {170.0f, 330.0f}, {140.0f, 140.0f});
  // The finger lies over a control, so it must let taps through to what it points at.
  UiWidgets::Picture(rect.gameObject(), "Finger").SetRaycastTarget(false);
  rect.gameObject().SetActive(false);
  tutorials.TutorialForSkins = &rect.gameObject();
}

// ---- the hints in the world ------------------------------------------------------------------------

engine::TextMesh& WorldText(GameObject& parent, const char* name, Vec2 position, float letters) {
  GameObject& object = GameObject::Create(name, &parent.transform());
  object.transform().SetLocalPosition(position);
  auto& text = object.AddComponent<engine::TextMesh>();
  text.SetFont(std::string(engine::FontLibrary::kSansBold));
  text.SetCharacterSize(letters);
  // Anchored at the top centre, so lines added by wrapping extend downwards and do not run into
  // the picture above.
  text.SetAnchor(engine::TextAnchor::UpperCenter);
  text.SetAlignment(engine::TextAlignment::Center);
  text.SetColor(engine::Color::White());
  // The outline grows with the letters: 0.036 for the usual 0.3 and 0.06 for the large 0.5.
  text.SetOutline(letters * 0.12f, {0.0f, 0.0f, 0.0f, 0.45f});
  text.SetSortingLayerName("Text");
  object.AddComponent<WorldTextWrap>().Text = &text;
  // The column limit does not depend on the letter size, so a text with larger letters can become
  // wider in world units before it wraps.
  object.GetComponent<WorldTextWrap>()->MaxColumns = kHintColumns;
  return text;
}

void WorldPicture(GameObject& parent, const char* name, const char* resource, Vec2 position, float pixelsPerUnit) {
  GameObject& object = GameObject::Create(name, &parent.transform());
  object.transform().SetLocalPosition(position);
  object.AddComponent<engine::SpriteRenderer>(engine::Sprite::Load(resource, pixelsPerUnit))
      .SetSortingLayerName("Text");
}

// A hint in the world: a picture of the new thing above its sentence. Inactive until shown.
GameObject& WorldHint(const char* name, const char* picture, engine::TextMesh*& text) {
  // Created without a parent, so the hint belongs to the world and scrolls out of view instead of
  // staying with the canvas.
  GameObject& hint = GameObject::Create(name);
  hint.transform().SetLocalPosition(kWorldHint);
  // The picture is optional: the hint about hook sizes passes null and adds its own node, because
  // that one has to be movable by language.
  if (picture != nullptr) WorldPicture(hint, "Picture", picture, {0.0f, 0.45f}, 200.0f);
  // The text parameter is a reference to a pointer, so one call both fills the language binding's
  // field and returns the hint for the tutorials manager.
  text = &WorldText(hint, "Text", {0.0f, 0.0f}, kHintLetters);
  hint.SetActive(false);
  return hint;
}

void BuildWorldHints(TutorialsManager& tutorials, MultilingualForGameScene& texts) {
  GameObject& sizes = WorldHint("TutorialForDiffrentSizeNode", nullptr, texts.TextTutorialDifSizeBall);
  // The big hook stands beside the sentence; the language binding moves it.
  GameObject& node = GameObject::Create("Node", &sizes.transform());
  node.transform().SetLocalPosition(MultilingualForGameScene::kTutorialNodeInEnglish);
  node.AddComponent<engine::SpriteRenderer>(engine::Sprite::Load("Res/Nodes/Node-3", 200.0f))
      .SetSortingLayerName("Text");
  texts.NodeInTutorialDifSizeBall = &node;
  tutorials.TutorialForDiffrentSizeNode = &sizes;
  tutorials.TutorialForUnstableNode =
      &WorldHint("TutorialForUnstableNode", "Res/Nodes/Unstable-2", texts.TextTutoriallUnstableNode);
  tutorials.TutorialForSnipeNode =
      &WorldHint("TutorialForSnipeNode", "Res/Nodes/Snipe-2", texts.TextTutoriallSnipeNode);
  tutorials.TutorialForObstacle =
      &WorldHint("TutorialForObstacle", "Res/MapObjects/Stone", texts.TextTutoriallObstacle);
  tutorials.TutorialForAccelerateLine =
      &WorldHint("TutorialForAccelerateLine", "Res/MapObjects/Boost-Arrow", texts.TextTutoriallAccLine);
  tutorials.TutorialForAccelerateBall =
      &WorldHint("TutorialForAccelerateBall", "Res/MapObjects/Booster", texts.TextTutoriallAccBall);
  tutorials.TutorialForDecelerateLine =
      &WorldHint("TutorialForDecelerateLine", "Res/MapObjects/Slow-Arrow", texts.TextTutoriallDecLine);
  tutorials.TutorialForKeyLevel =
      &WorldHint("TutorialForKeyLevel", "Res/MapObjects/Key", texts.TextTutorialForKeyLevel);

  // The perfect-tap prompt: a big call to tap and, under it, what the tap does.
  GameObject& prompt = GameObject::Create("PerfectTapText");
  prompt.transform().SetLocalPosition(kPerfectPrompt);
  texts.TextTutorial1ForPerfectTap = &WorldText(prompt, "Text1", {0.0f, 0.5f}, 0.5f);
  engine::TextMesh& second = WorldText(prompt, "Text2", {0.0f, -0.25f}, kHintLetters);
  texts.TextTutorial2ForPerfectTap = &second;
  prompt.SetActive(false);
  tutorials.PerfectTapText = &prompt;
}

// ---- the level banners ------------------------------------------------------------------------------

// In from the right, a pause, out to the left; the end mark lets the level begin.
engine::AnimationClip BannerClip() {
  const float end = kBannerIn + kBannerHold + kBannerOut;
  // The keys fall at 0, 0.35, 1.95 and 2.3 seconds. The two middle ones hold the same position,
  // and that is what makes the pause. The banner travels one full width each way, from x = 750
  // through 0 to -750.
  return engine::AnimationClip("Show")
      .Position({{0.0f, {kBannerSize.x, kBannerY}},
                 {kBannerIn, {0.0f, kBannerY}},
                 {kBannerIn + kBannerHold, {0.0f, kBannerY}},
                 {end, {-kBannerSize.x, kBannerY}}})
      .Mark(end, "aniEnd");
}

GameObject& Banner(GameObject& canvas, const char* name, const char* icon, eui::Label*& title, eui::Label*& des) {
  const UiStyle& style = UiStyle::Get();
  // Placed where the clip's first key has it, one width to the right, so it does not show in the
  // middle before the animation takes hold.
  GameObject& banner = UiWidgets::Node(canvas, name, {kBannerSize.x, kBannerY}, kBannerSize);
  // The backdrop ignores taps; blocking them is the job of the separate input obstacle.
  banner.AddComponent<eui::Image>(engine::Color{style.textDark.r, style.textDark.g, style.textDark.b, 0.85f})
      .SetRaycastTarget(false);
  UiWidgets::Decoration(banner, "Icon", icon, {-250.0f, 0.0f}, {150.0f, 150.0f});
  title = &UiWidgets::Caption(banner, "Title", {kBannerTextX, 55.0f}, {kBannerText, 90.0f}, UiStyle::kHeadingSize);
  title->SetFont(std::string(engine::FontLibrary::kSansBold));
  title->SetColor(style.coinGold);
  title->SetWrap(false);
  des = &UiWidgets::Caption(banner, "Des", {kBannerTextX, -50.0f}, {kBannerText, 110.0f}, UiStyle::kSmallSize);
  des->SetColor(style.textLight);
  des->SetWrap(true);
  auto& animator = banner.AddComponent<engine::Animator>();
  // Runs on real time, so the banner still moves and reaches its end mark when the game's own time
  // is slowed or stopped.
  animator.SetUnscaledTime(true);
  animator.AddClip("Show", BannerClip());
  // Put on the same object as the animator, whose clip carries the aniEnd mark.
  banner.AddComponent<AniEvent>();
  banner.SetActive(false);
  return banner;
}

void BuildBanners(GameObject& canvas, MultilingualForGameScene& texts) {
  auto& highlight = canvas.AddComponent<LevelModeHighlight>();
  // Created before the banners, so they are drawn over it. It fills the canvas and therefore also
  // lies over what was added earlier.
  GameObject& obstacle = UiWidgets::Fill(canvas, "InputObstacle");
  obstacle.AddComponent<eui::Image>(engine::Color::Clear());  // takes every tap while a banner plays
  obstacle.SetActive(false);
  highlight.InputObstacle = &obstacle;
  highlight.RewardLevelHighlight =
      &Banner(canvas, "RewardLevelHighlight", "Icon-Coin", texts.RewardLevelLableTitle, texts.RewardLevelLableDes);
  highlight.BossLevelHighlight =
      &Banner(canvas, "BossLevelHighlight", "Icon-Boss", texts.BossLevelLableTitle, texts.BossLevelLableDes);
  // This description goes to the highlight component and not to the texts, since a fixed
  // translation cannot hold the count. Banner writes it into a local variable first, which is then
  // passed on.
  eui::Label* keyDes = nullptr;
  highlight.KeysLevelHighlight = &Banner(canvas, "KeysLevelHighlight", "Icon-Key", texts.KeyLevelLableTitle, keyDes);
  highlight.DesInKeysLevelHighlight = keyDes;  // filled in with the level's key count
}

}  // namespace

void TutorialsBuilder::Build(GameObject& canvas, GameUIController& ui, GameController& rules) {
  MultilingualForGameScene& texts = GameHudBuilder::Texts(canvas);
  auto& tutorials = canvas.AddComponent<TutorialsManager>();
  BuildWorldHints(tutorials, texts);
  BuildSkinsHint(canvas, tutorials);
  BuildSlowDownLesson(canvas, ui, tutorials, texts);
  BuildHookLesson(canvas, ui, rules, tutorials, texts);
  BuildPerfectLesson(canvas, ui, tutorials, texts);
  BuildLineRangeLesson(canvas, ui, tutorials, texts);
  BuildBanners(canvas, texts);
}
