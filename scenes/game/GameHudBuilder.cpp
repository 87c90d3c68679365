#include "scenes/game/GameHudBuilder.h"

#include "core/AniEvent.h"
#include "engine/anim/Animator.h"
#include "engine/render/FontLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIAnimations.h"
#include "level/GameController.h"
#include "scenes/game/UiStyle.h"
#include "scenes/game/UiWidgets.h"
#include "ui/game/FingerAni.h"
#include "ui/game/GameUIController.h"
#include "ui/game/MultilingualForGameScene.h"

using engine::GameObject;
using engine::Vec2;
namespace eui = engine::ui;

namespace {

constexpr Vec2 kPillSize{190.0f, 72.0f};
constexpr Vec2 kBadgeSize{190.0f, 64.0f};
constexpr float kGainWidth = 120.0f;
// Between the pause button and the coin pill, with a gap to each.
constexpr Vec2 kTitleSize{300.0f, 72.0f};
constexpr float kIconSize = 52.0f;
// The challenge's clock, under the progress row, and the best time under it.
constexpr float kNumberBadge = 72.0f;
constexpr float kClockY = 180.0f;
constexpr Vec2 kClockSize{260.0f, 76.0f};
constexpr Vec2 kBestSize{300.0f, 50.0f};  // "Melhor 123.45s" fits
constexpr float kBackingAlpha = 0.5f;
constexpr Vec2 kProgressTrack{400.0f, 28.0f};
constexpr Vec2 kProgressFill{388.0f, 18.0f};
// The progress bar's row, below the margin: the bar and the ball's height at its right end.
constexpr float kProgressRowY = 112.0f;
constexpr float kProgressRowHeight = 40.0f;
// Three lines of body text (Portuguese needs them), high in the view under the progress row:
// the camera climbs with the ball and keeps it at the middle of the view or below, so the
// ball is never up there (low in the view it hooks the first nodes, and a box there hid it).
// It is hidden while any panel is open.
constexpr Vec2 kMessageBox{600.0f, 176.0f};
constexpr float kMessageBoxFromTop = 300.0f;  // its centre, from the top of the safe area
// The finger's centre, from the bottom of the safe area. At a size of 132 it reaches down to 584,
// just over the message box, whose top is at 490 + 88 = 578.
constexpr float kFingerY = 650.0f;
constexpr float kFingerSize = 132.0f;
constexpr float kSlowDownSize = 128.0f;
constexpr Vec2 kSkipSize{220.0f, 96.0f};
constexpr Vec2 kPauseDialogSize{600.0f, 640.0f};

// A light label that stays readable over any background colour or map.
eui::Label& HudText(GameObject& parent, const char* name, Vec2 position, Vec2 size, int fontSize) {
  eui::Label& label = UiWidgets::Caption(parent, name, position, size, fontSize);
  label.SetColor(UiStyle::Get().textLight);
  label.SetFont(std::string(engine::FontLibrary::kSansBold));
  label.SetOutline(3.0f, {0.0f, 0.0f, 0.0f, 0.35f});
  label.SetWrap(false);
  return label;
}

// A dark translucent pill with an icon at its left and a number beside it.
eui::Label& Counter(GameObject& object, const char* icon) {
  eui::Image& pill = object.AddComponent<eui::Image>(engine::Color{0.0f, 0.0f, 0.0f, 0.28f});
  pill.SetCornerRadius(object.GetComponent<eui::RectTransform>()->size().y / 2.0f);
  pill.SetRaycastTarget(false);
  const Vec2 size = object.GetComponent<eui::RectTransform>()->size();
  GameObject& iconObject =
      UiWidgets::Node(object, "Icon", {-size.x / 2.0f + kIconSize / 2.0f + 8.0f, 0.0f}, {kIconSize, kIconSize});
  UiWidgets::Picture(iconObject, icon, engine::Color::White()).SetRaycastTarget(false);
  eui::Label& text =
      HudText(object, "Text", {kIconSize / 2.0f, 0.0f}, {size.x - kIconSize - 24.0f, size.y}, UiStyle::kSmallSize + 4);
  return text;
}

// The anchor is a fraction of the parent, {0, 0} its bottom left and {1, 1} its top right, and
// position is the child's centre measured from there. Callers therefore add half the size to the
// margin, so that the child's edge lies on the margin and not its centre.
GameObject& Anchored(GameObject& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size) {
  eui::RectTransform& rect = eui::RectTransform::Create(name, parent);
  rect.Place(anchor, position, size);
  return rect.gameObject();
}

void BuildTopBar(GameObject& hud, GameUIController& ui) {
  const float m = UiStyle::kMargin;
  eui::Button& pause = UiWidgets::IconButton(hud, "PauseButton", "Button-Pause", {});
  auto& pauseRect = *pause.gameObject().GetComponent<eui::RectTransform>();
  pauseRect.Place({0.0f, 1.0f}, {m + pauseRect.size().x / 2.0f, -m - pauseRect.size().y / 2.0f}, pauseRect.size());
  pause.onClick.AddListener(ui, &GameUIController::CommonClickSound);
  pause.onClick.AddListener([&ui] { ui.SetPause(true); });
  ui.PauseButton = &pause.gameObject();

  ui.LevelTitle = &HudText(hud, "LevelTitle", {}, kTitleSize, UiStyle::kHeadingSize);
  ui.LevelTitle->GetComponent<eui::RectTransform>()->Place({0.5f, 1.0f}, {0.0f, -m - 40.0f}, kTitleSize);

  GameObject& coins =
      Anchored(hud, "CoinCounter", {1.0f, 1.0f}, {-m - kPillSize.x / 2.0f, -m - kPillSize.y / 2.0f}, kPillSize);
  ui.CoinsTexts.push_back(&Counter(coins, "Icon-Coin"));
  ui.CoinCounter = &coins;
  ui.LevelModeUIObjs.push_back(&coins);

  GameObject& bar = Anchored(hud, "ProgressBar", {0.5f, 1.0f}, {0.0f, -m - kProgressRowY}, kProgressTrack);
  UiWidgets::Picture(bar, "Progress-Track", engine::Color::White()).SetRaycastTarget(false);
  bar.GetComponent<eui::Image>()->SetPreserveAspect(false);
  GameObject& fill = UiWidgets::Node(bar, "Fill", {}, kProgressFill);
  eui::Image& progress = UiWidgets::Picture(fill, "Progress-Fill", UiStyle::Get().success);
  progress.SetPreserveAspect(false);
  progress.SetRaycastTarget(false);
  progress.SetFilled(eui::FillMethod::Horizontal, eui::FillOrigin::Left, 0.0f);
  ui.ProgressHighlight = &progress;

  ui.BallHightRef = &HudText(hud, "BallHeight", {}, {90.0f, kProgressRowHeight}, UiStyle::kSmallSize - 4);
  ui.BallHightRef->SetAlignment(eui::HorizontalAlign::Left);
  ui.BallHightRef->GetComponent<eui::RectTransform>()->Place(
      {0.5f, 1.0f}, {kProgressTrack.x / 2.0f + 60.0f, -m - kProgressRowY}, {90.0f, kProgressRowHeight});
}

// A dark pill that keeps a light label readable over whatever slides under it.
GameObject& Backing(GameObject& hud, const char* name, Vec2 position, Vec2 size, float alpha) {
  GameObject& box = Anchored(hud, name, {0.5f, 1.0f}, position, size);
  eui::Image& back = box.AddComponent<eui::Image>(engine::Color{0.0f, 0.0f, 0.0f, alpha});
  back.SetCornerRadius(size.y / 2.0f);
  back.SetRaycastTarget(false);
  return box;
}

// Challenges: the number in a badge beside the title, the clock under the progress row and
// the best time to beat under it, each on a backing.
void BuildChallengeClock(GameObject& hud, GameUIController& ui) {
  const float m = UiStyle::kMargin;
  GameObject& number = Backing(hud, "ChallengeNumber", {kTitleSize.x / 2.0f + kNumberBadge / 2.0f, -m - 40.0f},
                               {kNumberBadge, kNumberBadge}, 1.0f);
  number.GetComponent<eui::Image>()->SetColor(UiStyle::Get().primary);
  ui.ChallengeNumberTexts.push_back(&HudText(number, "Text", {}, {kNumberBadge, kNumberBadge}, UiStyle::kBodySize));
  ui.ChallengeModeUIObjs.push_back(&number);

  GameObject& clock = Backing(hud, "Clock", {0.0f, -m - kClockY}, kClockSize, kBackingAlpha);
  eui::Label& used = HudText(clock, "UsedTime", {}, kClockSize, UiStyle::kBodySize + 4);
  ui.UsedTimeText.push_back(&used);
  ui.ChallengeModeUIObjs.push_back(&clock);

  const float bestY = kClockY + kClockSize.y / 2.0f + UiStyle::kGap / 2.0f + kBestSize.y / 2.0f;
  GameObject& best = Backing(hud, "BestTime", {0.0f, -m - bestY}, kBestSize, kBackingAlpha);
  ui.BestTimeInHud = &HudText(best, "Text", {}, kBestSize, UiStyle::kSmallSize - 2);
  ui.BestTimeInHudBox = &best;
  best.SetActive(false);
}

void BuildBadges(GameObject& hud, GameUIController& ui) {
  const float m = UiStyle::kMargin;
  // Under the progress row, so the number at the bar's end (the ball's height) stays clear.
  const float progressRowBottom = m + kProgressRowY + kProgressRowHeight / 2.0f;
  const Vec2 at{-m - kBadgeSize.x / 2.0f, -progressRowBottom - UiStyle::kGap / 2.0f - kBadgeSize.y / 2.0f};
  GameObject& keys = Anchored(hud, "KeyCounter", {1.0f, 1.0f}, at, kBadgeSize);
  ui.CollectedKeysCountText = &Counter(keys, "Icon-Key");
  ui.CollectedKeysLable = &keys;
  keys.SetActive(false);
  GameObject& coins = Anchored(hud, "LevelCoinCounter", {1.0f, 1.0f}, at, kBadgeSize);
  ui.CoinLableInStatusBarText = &Counter(coins, "Icon-Coin");
  ui.CoinLableInStatusBar = &coins;
  // The level's own coins, in gold at the pill's left, under the pill of the stored ones
  // that stands in the corner in every other level.
  eui::Label& gain = HudText(coins, "ThisLevel", {-kBadgeSize.x / 2.0f - kGainWidth / 2.0f - 6.0f, 0.0f},
                             {kGainWidth, kBadgeSize.y}, UiStyle::kSmallSize + 4);
  gain.SetColor(UiStyle::Get().coinGold);
  gain.SetOutline(4.0f, {0.0f, 0.0f, 0.0f, 0.5f});
  gain.SetAlignment(eui::HorizontalAlign::Right);
  ui.CoinsOfThisLevelText = &gain;
  coins.SetActive(false);
}

void BuildMessageBox(GameObject& hud, GameUIController& ui) {
  GameObject& box = Anchored(hud, "MessageBox", {0.5f, 1.0f}, {0.0f, -kMessageBoxFromTop}, kMessageBox);
  UiWidgets::Sliced(box, "MessageBox", {0.0f, 0.0f, 0.0f, 0.55f}).SetRaycastTarget(false);
  eui::Label& text = HudText(box, "Text", {}, {kMessageBox.x - 48.0f, kMessageBox.y - 24.0f}, UiStyle::kBodySize);
  text.SetWrap(true);
  ui.BeginingMessage = &text;
  box.SetActive(false);
}

// The finger floats, then taps; the loop runs in real time, since the hint shows while the
// game waits at time scale 0.
void BuildFingerHint(GameObject& hud, GameUIController& ui) {
  GameObject& hint = Anchored(hud, "FingerAni", {0.5f, 0.0f}, {40.0f, kFingerY}, {kFingerSize, kFingerSize});
  auto& finger = hint.AddComponent<FingerAni>();
  GameObject& floating = UiWidgets::Fill(hint, "FloatFinger");
  finger.FloatFinger = &UiWidgets::Picture(floating, "Finger");
  finger.FloatFinger->SetRaycastTarget(false);
  GameObject& clicking = UiWidgets::Fill(hint, "ClickFinger");
  finger.ClickFinger = &UiWidgets::Picture(clicking, "Finger-Click");
  finger.ClickFinger->SetRaycastTarget(false);
  auto& animator = hint.AddComponent<engine::Animator>();
  animator.SetUnscaledTime(true);
  animator.AddClip("Loop",
                   engine::AnimationClip("Loop")
                       .Position({{0.0f, {0.0f, 0.0f}}, {0.45f, {0.0f, 24.0f}}, {0.9f, {0.0f, 0.0f}}}, "FloatFinger")
                       .Alpha({{0.0f, 1.0f}, {0.9f, 1.0f}, {0.91f, 0.0f}, {1.4f, 0.0f}}, "FloatFinger")
                       .Alpha({{0.0f, 0.0f}, {0.9f, 0.0f}, {0.91f, 1.0f}, {1.4f, 1.0f}}, "ClickFinger")
                       .Loop());
  animator.SetDefaultTrigger("Loop");
  ui.FingerAni = &hint;
  hint.SetActive(false);
}

// Shown after a pickup or with the props; "Show" / "Hide" in real time like a dialog, the mask
// over it (radial) taking the taps while a slow-down and its recovery run.
void BuildSlowDownButton(GameObject& hud, GameUIController& ui) {
  const float m = UiStyle::kMargin;
  GameObject& object =
      Anchored(hud, "SlowDownButton", {1.0f, 0.0f}, {-m - kSlowDownSize / 2.0f, m + 90.0f + kSlowDownSize / 2.0f},
               {kSlowDownSize, kSlowDownSize});
  eui::Image& face = UiWidgets::Picture(object, "Button-SlowDown");
  auto& button = object.AddComponent<eui::Button>();
  button.SetTargetGraphic(&face);
  button.onClick.AddListener(ui, &GameUIController::CommonClickSound);
  button.onClick.AddListener(ui, &GameUIController::BecomeSlow);
  eui::UIAnimations::AddDialogAnimator(object);
  object.AddComponent<AniEvent>();

  GameObject& mask = UiWidgets::Fill(object, "Mask");
  eui::Image& maskImage = UiWidgets::Picture(mask, "SlowDown-Mask", {1.0f, 1.0f, 1.0f, 0.9f});
  maskImage.SetFilled(eui::FillMethod::Radial360, eui::FillOrigin::Top, 0.0f);
  ui.SlowDownButtonMask = &maskImage;  // takes touches: the button cannot be tapped under it
  mask.SetActive(false);

  GameObject& counter = Anchored(object, "Counter", {0.5f, 0.0f}, {0.0f, -22.0f}, {140.0f, 44.0f});
  ui.SlowDownCounterText = &HudText(counter, "Text", {}, {140.0f, 44.0f}, UiStyle::kSmallSize);
  ui.SlowDownCounterText->SetText("x 3");
  ui.SlowDownButton = &object;
  object.SetActive(false);
}

void BuildSkipButton(GameObject& hud, GameUIController& ui) {
  const float m = UiStyle::kMargin;
  eui::Button& skip = UiWidgets::TextButton(hud, "SkipButton", UiWidgets::ButtonKind::Secondary, {}, kSkipSize);
  skip.gameObject().GetComponent<eui::RectTransform>()->Place(
      {0.0f, 0.0f}, {m + kSkipSize.x / 2.0f, m + 90.0f + kSkipSize.y / 2.0f}, kSkipSize);
  if (eui::Label* caption = UiWidgets::CaptionOf(skip)) caption->SetFontSize(UiStyle::kSmallSize + 4);
  skip.onClick.AddListener(ui, &GameUIController::CommonClickSound);
  skip.onClick.AddListener(ui, &GameUIController::SkipLevel);
  if (eui::Label* caption = UiWidgets::CaptionOf(skip))
    GameHudBuilder::Texts(*hud.parent()).AllSkipTexts.push_back(caption);
  ui.SkipButton = &skip.gameObject();
  ui.LevelModeUIObjs.push_back(&skip.gameObject());
  skip.gameObject().SetActive(false);
}

// A tap on the layer goes to the HUD, which hides it, and then to the level rules.
void BuildTopInputLayer(GameObject& canvas, GameUIController& ui, GameController& rules) {
  GameObject& layer = UiWidgets::Fill(canvas, "TopInputLayer");
  layer.AddComponent<eui::Image>(engine::Color::Clear());
  eui::Button& button = layer.AddComponent<eui::Button>();
  button.onClick.AddListener(ui, &GameUIController::OnTapTopInputLayer);
  button.onClick.AddListener(rules, &GameController::OnTapTopInputLayer);
  ui.TopInputLayer = &layer;
  layer.SetActive(false);
}

void BuildBlackBg(GameObject& canvas, GameUIController& ui) {
  GameObject& bg = UiWidgets::Fill(canvas, "UIBlackBg");
  eui::Image& image = bg.AddComponent<eui::Image>(engine::Color{0.0f, 0.0f, 0.0f, UiStyle::kBlackBgAlpha});
  image.SetRaycastTarget(true);  // nothing behind a panel can be tapped
  eui::UIAnimations::AddFadeAnimator(bg);
  bg.AddComponent<AniEvent>();
  ui.UIBlackBg = &bg;
  bg.SetActive(false);
}

}  // namespace

GameObject& GameHudBuilder::Build(GameUIController& ui, GameController& rules) {
  GameObject& canvas = GameObject::Create(kCanvasName);
  canvas.AddComponent<eui::Canvas>();
  canvas.AddComponent<MultilingualForGameScene>();
  eui::RectTransform& hudRect = eui::RectTransform::Create("HUD", canvas);
  hudRect.StretchToSafeArea();
  GameObject& hud = hudRect.gameObject();
  BuildTopBar(hud, ui);
  BuildBadges(hud, ui);
  BuildChallengeClock(hud, ui);
  BuildMessageBox(hud, ui);
  BuildFingerHint(hud, ui);
  BuildSlowDownButton(hud, ui);
  BuildSkipButton(hud, ui);
  BuildTopInputLayer(canvas, ui, rules);
  BuildBlackBg(canvas, ui);
  if (const UiStyle::SpriteInfo* coin = UiStyle::Get().Sprite("Icon-Coin")) ui.CoinIcon = coin->sprite;
  return canvas;
}

// Contents are placed around the dialog's centre: the title at 220, the buttons 140 apart at 70,
// -70 and -210. Resume carries a play icon, and no caption of it is handed to the language
// component, unlike the other two.
void GameHudBuilder::BuildPauseDialog(GameObject& canvas, GameUIController& ui) {
  GameObject& dialog = UiWidgets::DialogPanel(canvas, "PauseDialog", kPauseDialogSize);
  MultilingualForGameScene& texts = Texts(canvas);
  texts.PauseDialogTitle = &UiWidgets::Heading(dialog, "Title", {0.0f, 220.0f});
  eui::Button& resume = UiWidgets::TextButton(dialog, "ResumeButton", UiWidgets::ButtonKind::Primary, {0.0f, 70.0f});
  GameObject& play = UiWidgets::Node(resume.gameObject(), "Icon", {0.0f, 4.0f}, {72.0f, 72.0f});
  UiWidgets::Picture(play, "Icon-Play").SetRaycastTarget(false);
  resume.onClick.AddListener(ui, &GameUIController::CommonClickSound);
  resume.onClick.AddListener([&ui] { ui.SetPause(false); });
  eui::Button& replay = UiWidgets::TextButton(dialog, "ReplayButton", UiWidgets::ButtonKind::Secondary, {0.0f, -70.0f});
  texts.PauseDialogReplay = UiWidgets::CaptionOf(replay);
  replay.onClick.AddListener(ui, &GameUIController::CommonClickSound);
  replay.onClick.AddListener([&ui] { ui.Replay(""); });
  eui::Button& quit = UiWidgets::TextButton(dialog, "QuitButton", UiWidgets::ButtonKind::Secondary, {0.0f, -210.0f});
  texts.PauseDialogQuit = UiWidgets::CaptionOf(quit);
  quit.onClick.AddListener(ui, &GameUIController::CommonClickSound);
  quit.onClick.AddListener([&ui] { ui.Quit(""); });
  ui.PauseDialog = &dialog;
}

// Gets the component or adds it, so builders can call this repeatedly and reach the same one,
// provided they pass the canvas itself. The component belongs to the canvas object, and the
// reference is good only as long as that lives.
MultilingualForGameScene& GameHudBuilder::Texts(GameObject& canvas) {
  if (auto* texts = canvas.GetComponent<MultilingualForGameScene>()) return *texts;
  return canvas.AddComponent<MultilingualForGameScene>();
}
