/*
 * Builds what the player sees after a win: the level-mode panel, the new-skin dialog and the
 * challenge panel, and then has the rating dialog built. Each function creates its nodes under the
 * canvas, connects the buttons to GameUIController, and stores pointers to the parts that change
 * in that controller. Labels with translated words go to the shared MultilingualForGameScene
 * instead, and are mostly left empty here. The panels are built hidden, and so are several parts
 * inside them, because some alternatives share one place and the choice between them is made at
 * run time. Creation order matters throughout, since later siblings lie over earlier ones.
 */
#include "scenes/game/WinPanelBuilder.h"

#include <array>

#include "data/GlobalConfig.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/render/FontLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "scenes/game/GameHudBuilder.h"
#include "scenes/game/RatingDialogBuilder.h"
#include "scenes/game/UiStyle.h"
#include "scenes/game/UiWidgets.h"
#include "ui/game/Dialog.h"
#include "ui/game/GameUIController.h"
#include "ui/game/MultilingualForGameScene.h"
#include "ui/game/ProgressItem.h"

using engine::GameObject;
using engine::Vec2;
namespace eui = engine::ui;

namespace {

// The level-mode panel, from the centre of the screen: the title, the strip of five levels,
// and the reward card in the middle, where the prize wheel takes its place once the coins are
// taken.
constexpr float kTitleY = 600.0f;
// The title springs in with an elastic ease that overshoots to 1.37 times its size for a few
// frames: box and letters are sized so that even then the longest title ("Fase concluída!")
// stays between the screen's sides (540 x 1.37 is 740 of the 750-wide canvas).
constexpr Vec2 kTitleSize{540.0f, 120.0f};
// 56 with the present title size; raising it also widens the title during the overshoot described
// above.
constexpr int kTitleFont = UiStyle::kTitleSize - 4;
// Over the HUD's own coin counter, which the panel covers.
constexpr Vec2 kCoinPill{190.0f, 72.0f};
// The strip covers 375 to 505 in height, between the title's lower edge at 540 and the reward
// card's top at 260.
constexpr float kStripY = 440.0f;
// Five circles and four gaps take 5 x 118 + 4 x 16 = 654 units, which leaves 36 of the width
// spare. A larger circle or gap has to stay within that.
constexpr Vec2 kStripSize{690.0f, 130.0f};
constexpr float kCircle = 118.0f;
constexpr float kCircleGap = 16.0f;
// Leaves a ring of 14 units of the outer circle visible all round.
constexpr float kInnerCircle = 90.0f;
// The level-kind badge at a circle's corner: large enough to tell a chest from a coin on a
// 450-wide phone (about 46 pixels there; at 54 the chest read as a blot), its top right over
// the circle's rim.
constexpr float kBadge = 76.0f;
// With a height of 600 the card runs from -340 to 260, clear of the level strip above it.
constexpr float kCardY = -40.0f;
constexpr Vec2 kCardSize{600.0f, 600.0f};
constexpr Vec2 kClaimSize{400.0f, 120.0f};
constexpr Vec2 kEasyClaimSize{300.0f, 92.0f};
// "No, thanks" is long in Portuguese.
constexpr Vec2 kRefuseSize{360.0f, 92.0f};
constexpr Vec2 kNewSkinDialog{600.0f, 900.0f};
constexpr Vec2 kChallengeCard{600.0f, 720.0f};
constexpr float kChallengeBadge = 96.0f;
constexpr int kConfettiPieces = 28;

// Starts from the dark, wrapping Caption and overrides both: the text is light with a faint dark
// outline, so it stays readable over the scene behind a panel. Without wrapping, a long text runs
// past its box instead of breaking into a second line, so the box must suit the longest text.
eui::Label& LightText(GameObject& parent, const char* name, Vec2 position, Vec2 size, int fontSize) {
  eui::Label& label = UiWidgets::Caption(parent, name, position, size, fontSize);
  label.SetColor(UiStyle::Get().textLight);
  label.SetFont(std::string(engine::FontLibrary::kSansBold));
  label.SetOutline(4.0f, {0.0f, 0.0f, 0.0f, 0.35f});
  label.SetWrap(false);
  return label;
}

// A light card of the kit's panel, taking the touches that land on it.
GameObject& Card(GameObject& parent, const char* name, Vec2 position, Vec2 size) {
  // The root has no image of its own; the Panel child is what takes the touches. Unlike
  // UiWidgets::DialogFrame, a card has no animator and stays active, appearing together with the
  // panel that holds it.
  GameObject& card = UiWidgets::Node(parent, name, position, size);
  GameObject& shadow = UiWidgets::Node(card, "Shadow", {0.0f, -8.0f}, {size.x + 96.0f, size.y + 96.0f});
  UiWidgets::Sliced(shadow, "Shadow", engine::Color::White()).SetRaycastTarget(false);
  UiWidgets::Sliced(UiWidgets::Fill(card, "Panel"), "Panel", UiStyle::Get().panel);
  return card;
}

// A coin, and a number beside it, in a dark pill.
eui::Label& CoinPill(GameObject& parent, const char* name, Vec2 anchor, Vec2 position) {
  // Placed through RectTransform directly because UiWidgets::Node anchors to the parent's centre,
  // while the pill can hang from a corner.
  eui::RectTransform& rect = eui::RectTransform::Create(name, parent);
  rect.Place(anchor, position, kCoinPill);
  GameObject& pill = rect.gameObject();
  eui::Image& back = pill.AddComponent<eui::Image>(engine::Color{0.0f, 0.0f, 0.0f, 0.3f});
  // Half the height, 36 units, makes the ends fully round.
  back.SetCornerRadius(kCoinPill.y / 2.0f);
  back.SetRaycastTarget(false);
  // The icon's centre is at -95 + 34 = -61, so it covers -87 to -35. The number's box, 114 wide
  // around 26, begins at -31 and the two do not touch.
  UiWidgets::Decoration(pill, "Icon", "Icon-Coin", {-kCoinPill.x / 2.0f + 34.0f, 0.0f}, {52.0f, 52.0f});
  return LightText(pill, "Text", {26.0f, 0.0f}, {kCoinPill.x - 76.0f, kCoinPill.y}, UiStyle::kSmallSize + 4);
}

// For actions that are GameUIController methods without arguments; others add their listeners by
// hand. The click sound is added ahead of the action. The controller is held by reference, so it
// must outlive the button's clicks.
eui::Button& Control(GameObject& parent, const char* name, UiWidgets::ButtonKind kind, Vec2 position, Vec2 size,
                     GameUIController& ui, void (GameUIController::*action)()) {
  eui::Button& button = UiWidgets::TextButton(parent, name, kind, position, size);
  button.onClick.AddListener(ui, &GameUIController::CommonClickSound);
  button.onClick.AddListener(ui, action);
  return button;
}

// The caption moves over to make room for an icon at the button's left.
void IconAtLeft(eui::Button& button, const char* sprite, Vec2 size) {
  GameObject& object = button.gameObject();
  // The button must already have its final width, because the icon and caption are placed from it
  // once and do not follow a later resize. For a 400-wide button and a 64-wide icon, the icon's
  // centre is at -200 + 30 + 32 = -138, covering -170 to -106. The caption's centre moves to 32
  // and its width becomes 400 - 64 - 70 = 266, so it starts at -101.
  const float width = eui::RectTransform::Of(object).size().x;
  UiWidgets::Decoration(object, "Icon", sprite, {-width / 2.0f + 30.0f + size.x / 2.0f, 4.0f}, size);
  if (eui::Label* caption = UiWidgets::CaptionOf(button)) {
    eui::RectTransform& rect = eui::RectTransform::Of(caption->gameObject());
    // The 4-unit lift is the one TextButton gives its caption; setting the position replaces it,
    // so it is repeated here and for the icon.
    rect.SetAnchoredPosition({size.x / 2.0f, 4.0f});
    rect.SetSizeDelta({width - size.x - 70.0f, rect.sizeDelta().y});
  }
}

// ---- level circles ----------------------------------------------------------------------

ProgressItem& BuildProgressItemTemplate(GameObject& panel) {
  const UiStyle& style = UiStyle::Get();
  // A pattern to be copied for each circle of the strip. The component's pointers are filled in
  // here, so code that sets up a circle reaches its parts through ProgressItem and not by child
  // names.
  GameObject& object = GameObject::CreateTemplate("ProgressItem", &panel.transform());
  eui::RectTransform& rect = eui::RectTransform::Of(object);
  rect.Place({0.5f, 0.5f}, {}, {kCircle, kCircle});
  UiWidgets::Picture(object, "Level-Circle").SetRaycastTarget(false);
  auto& item = object.AddComponent<ProgressItem>();
  // The coloured centre starts hidden and is made before the number, so that the number stays on
  // top when it is switched on.
  GameObject& inner = UiWidgets::Node(object, "InnerCircle", {}, {kInnerCircle, kInnerCircle});
  UiWidgets::Picture(inner, "Level-Inner", style.success).SetRaycastTarget(false);
  inner.SetActive(false);
  item.InnerCircle = &inner;
  item.LevelIndex = &UiWidgets::Caption(object, "LevelIndex", {}, {kCircle, kCircle}, UiStyle::kBodySize);
  item.LevelIndex->SetFont(std::string(engine::FontLibrary::kSansBold));
  // The pale outline keeps the dark number readable on the green centre as well as on the bare
  // circle.
  item.LevelIndex->SetOutline(3.0f, {1.0f, 1.0f, 1.0f, 0.8f});
  item.LevelIndex->SetWrap(false);
  // The badge's centre is at 59 - 14 = 45 on both axes. With its size of 76 it reaches 83, which
  // is 24 units beyond the circle's box, so badges need the gap between circles and the strip's
  // spare width.
  const Vec2 corner{kCircle / 2.0f - 14.0f, kCircle / 2.0f - 14.0f};
  // Pairs each sprite, whose name also names the child, with the address of the field that will
  // point to it. The loop writes through that address, so a new badge needs just one more entry
  // and the array's count.
  const std::array<std::pair<const char*, GameObject**>, 3> badges{
      {{"Icon-Coin", &item.IconCoin}, {"Icon-Chest", &item.IconChest}, {"Icon-Boss", &item.IconBoss}}};
  for (const auto& [sprite, field] : badges) {
    eui::Image& badge = UiWidgets::Decoration(object, sprite, sprite, corner, {kBadge, kBadge});
    // All three badges share one corner and start hidden; at most one should be switched on for a
    // level.
    badge.gameObject().SetActive(false);
    *field = &badge.gameObject();
  }
  return item;
}

// Makes an empty row: the circles themselves are added at run time from the template stored at the
// end.
void BuildProgressStrip(GameObject& panel, GameUIController& ui) {
  GameObject& strip = UiWidgets::Node(panel, "ProgressItemsContainerInInWinPanel", {0.0f, kStripY}, kStripSize);
  auto& grid = strip.AddComponent<eui::GridLayout>();
  grid.SetCellSize({kCircle, kCircle});
  grid.SetSpacing({kCircleGap, 0.0f});
  grid.SetColumns(5);
  grid.SetCentred(true);
  // (130 - 118) / 2 = 6 units of padding put the row of circles in the middle of the strip's
  // height.
  grid.SetPadding({0.0f, (kStripSize.y - kCircle) / 2.0f, 0.0f, 0.0f});
  ui.ProgressItemsContainerInInWinPanel = &strip;
  // The template is given the panel as its parent and not the strip, so the grid does not count it
  // as one of the five columns.
  ui.ProgressItemTemplate = &BuildProgressItemTemplate(panel).gameObject();
}

// ---- the reward card ----------------------------------------------------------------------

void BuildRewardCoins(GameObject& panel, GameUIController& ui, MultilingualForGameScene& texts) {
  // Three buttons are made for two places: the plain claim and the video claim both sit at -110,
  // and the smaller claim sits below at -230. Showing the plain and the video claim together would
  // put one over the other.
  const UiStyle& style = UiStyle::Get();
  GameObject& card = Card(panel, "RewardCoinsContainer", {0.0f, kCardY}, kCardSize);
  texts.RewardTitleInWinDialog = &UiWidgets::Heading(card, "Title", {0.0f, 220.0f});
  // Made before the coin so the rays lie behind it. The kit's coin gold is kept and just its
  // opacity is lowered.
  UiWidgets::Decoration(card, "Rays", "Rays", {-80.0f, 75.0f}, {260.0f, 260.0f},
                        {style.coinGold.r, style.coinGold.g, style.coinGold.b, 0.55f});
  UiWidgets::Decoration(card, "Coin", "Icon-Coin", {-80.0f, 75.0f}, {130.0f, 130.0f});
  eui::Label& amount = UiWidgets::Caption(card, "CoinTextInRewardCoinsPanel", {90.0f, 75.0f}, {200.0f, 110.0f},
                                          UiStyle::kTitleSize + 12);
  amount.SetFont(std::string(engine::FontLibrary::kSansBold));
  // The number grows to the right from a fixed edge beside the coin: the coin ends at -80 + 65 =
  // -15 and the label's box starts at 90 - 100 = -10, so more digits do not push into the coin.
  amount.SetAlignment(eui::HorizontalAlign::Left);
  amount.SetWrap(false);
  ui.CoinTextInRewardCoinsPanel = &amount;

  eui::Button& claim = Control(card, "ClaimRewardCoinsBtn", UiWidgets::ButtonKind::Primary, {0.0f, -110.0f}, kClaimSize,
                               ui, &GameUIController::OnClickClaimRewardCoins);
  eui::Button& video = Control(card, "ClaimRewardCoinsWithAdsBtn", UiWidgets::ButtonKind::Video, {0.0f, -110.0f},
                               kClaimSize, ui, &GameUIController::OnClickClaimRewardCoinWithAds);
  IconAtLeft(video, "Icon-Video", {64.0f, 64.0f});
  if (eui::Label* caption = UiWidgets::CaptionOf(video)) {
    // This caption is a number and not a translated word, so it does not go into the text table.
    // It is written once, here, and does not follow a later change of the configured amount.
    caption->SetText("+" + std::to_string(GlobalConfig::CoinsAfterWatchingWinPanelAds));
  }
  // Runs the same action as the plain claim; it is the quieter choice offered under the video
  // button.
  eui::Button& easy = Control(card, "EasyClaimRewardCoinsBtn", UiWidgets::ButtonKind::Secondary, {0.0f, -230.0f},
                              kEasyClaimSize, ui, &GameUIController::OnClickClaimRewardCoins);
  // Both claims share one translated text, so their captions go into one list and change together
  // with the language.
  for (eui::Button* button : {&claim, &easy}) {
    if (eui::Label* caption = UiWidgets::CaptionOf(*button)) texts.WinDialogClaim.push_back(caption);
  }
  // This button is 92 high instead of 120, so its letters go down from 44 to 40.
  if (eui::Label* caption = UiWidgets::CaptionOf(easy)) caption->SetFontSize(UiStyle::kBodySize);
  // All three start hidden, so opening the panel shows no claim until one is switched on through
  // the pointers below.
  claim.gameObject().SetActive(false);
  video.gameObject().SetActive(false);
  easy.gameObject().SetActive(false);
  ui.ClaimRewardCoinsBtn = &claim.gameObject();
  ui.ClaimRewardCoinsWithAdsBtn = &video.gameObject();
  ui.EasyClaimRewardCoinsBtn = &easy.gameObject();
  ui.RewardCoinsContainer = &card;
}

void BuildLevelModePanel(GameObject& canvas, GameUIController& ui, MultilingualForGameScene& texts) {
  GameObject& panel = UiWidgets::Fill(canvas, "WinPanelForLevelsMode");
  eui::Label& title = LightText(panel, "TitleInLevelsModeWinPanel", {0.0f, kTitleY}, kTitleSize, kTitleFont);
  texts.WinDialogTitle = &title;
  ui.TitleInLevelsModeWinPanel = &title.gameObject();
  // Anchored to the canvas's top right corner. The centre is offset by the margin and half the
  // pill, -28 - 95 = -123 across and -28 - 36 = -64 down, so its edges stay 28 units from the
  // corner on any screen shape.
  ui.CoinsTextInWinPanelCoinLable =
      &CoinPill(panel, "CoinLable", {1.0f, 1.0f},
                {-UiStyle::kMargin - kCoinPill.x / 2.0f, -UiStyle::kMargin - kCoinPill.y / 2.0f});
  BuildProgressStrip(panel, ui);
  BuildRewardCoins(panel, ui, texts);
  ui.WinPanelForLevelsMode = &panel;
  // Hidden last, once its children exist and the controller has its pointers.
  panel.SetActive(false);
}

// ---- the new-skin dialog --------------------------------------------------------------------

void BuildNewSkinDialog(GameObject& canvas, GameUIController& ui, MultilingualForGameScene& texts) {
  const UiStyle& style = UiStyle::Get();
  // DialogPanel supplies the shadow, panel, animator and Dialog component, and returns the dialog
  // inactive, so nothing needs hiding at the end.
  GameObject& dialog = UiWidgets::DialogPanel(canvas, "NewSkinDialog", kNewSkinDialog);
  texts.TitleInNewSkinDialog = &UiWidgets::Heading(dialog, "Title", {0.0f, 370.0f});
  UiWidgets::Decoration(dialog, "Rays", "Rays", {0.0f, 140.0f}, {400.0f, 400.0f},
                        {style.coinGold.r, style.coinGold.g, style.coinGold.b, 0.6f});
  // An empty slot of 210 units over the rays; the controller keeps the image so that the offered
  // skin's picture can be put in.
  ui.IconInNewSkinDialog = &UiWidgets::Decoration(dialog, "IconInNewSkinDialog", "", {0.0f, 140.0f}, {210.0f, 210.0f});
  // UiWidgets::Picture sets this just for a sprite found in the kit, so it is set here for either
  // case; skins of other proportions are then not stretched.
  ui.IconInNewSkinDialog->SetPreserveAspect(true);
  eui::Label& des = UiWidgets::Caption(dialog, "Des", {0.0f, -105.0f}, {520.0f, 120.0f}, UiStyle::kSmallSize + 2);
  des.SetWrap(true);
  texts.DesInNewSkinDialog = &des;

  // The free and the paid button share the place at -260 and are both left active here. One of
  // them has to be hidden before the dialog is shown, or the paid one, made later, covers the free
  // one.
  eui::Button& free = Control(dialog, "TryNewSkinFreeBtnInNewSkinDialog", UiWidgets::ButtonKind::Primary,
                              {0.0f, -260.0f}, kClaimSize, ui, &GameUIController::TryNewBallSkin);
  if (eui::Label* caption = UiWidgets::CaptionOf(free)) texts.TryNewSkinInNewSkinDialog.push_back(caption);
  eui::Button& buy = Control(dialog, "TryNewSkinByCoinsBtnInNewSkinDialog", UiWidgets::ButtonKind::Primary,
                             {0.0f, -260.0f}, {460.0f, 120.0f}, ui, &GameUIController::TryNewBallSkinByCoins);
  if (eui::Label* caption = UiWidgets::CaptionOf(buy)) {
    // Makes room for the coin and price on the right. The caption covers -210 to 70, the coin 89
    // to 141, and the price starts at 135 with its left-aligned digits, ending at 225 inside the
    // button's half width of 230.
    eui::RectTransform& rect = eui::RectTransform::Of(caption->gameObject());
    rect.SetAnchoredPosition({-70.0f, 4.0f});
    rect.SetSizeDelta({280.0f, rect.sizeDelta().y});
    caption->SetFontSize(UiStyle::kSmallSize + 2);
    texts.GetSkinViaCoins = caption;
  }
  UiWidgets::Decoration(buy.gameObject(), "Coin", "Icon-Coin", {115.0f, 4.0f}, {52.0f, 52.0f});
  // The price is a label of its own, so the amount can change without touching the translated
  // caption.
  eui::Label& price =
      LightText(buy.gameObject(), "CoinsTextInNewSkinDialog", {180.0f, 4.0f}, {90.0f, 60.0f}, UiStyle::kBodySize);
  price.SetAlignment(eui::HorizontalAlign::Left);
  ui.CoinsTextInNewSkinDialog = &price;

  // Made without Control because closing is a call on the Dialog and not on the controller.
  eui::Button& refuse = UiWidgets::TextButton(dialog, "NoTryNewSkinBtnInNewSkinDialog",
                                              UiWidgets::ButtonKind::Secondary, {0.0f, -385.0f}, kRefuseSize);
  refuse.onClick.AddListener(ui, &GameUIController::CommonClickSound);
  // DialogPanel has just added this component, so the lookup finds it. The listener below refers
  // to the component itself, which belongs to the same dialog as the button.
  Dialog& component = *dialog.GetComponent<Dialog>();
  // Hidden, the dialog runs its hide-finished action: on to the next level.
  refuse.onClick.AddListener([&component] { component.setDialogVisiable(false); });
  if (eui::Label* caption = UiWidgets::CaptionOf(refuse)) {
    caption->SetFontSize(UiStyle::kSmallSize + 2);
    texts.CloseBtnInNewSkinDialog = caption;
  }
  ui.TryNewSkinFreeBtnInNewSkinDialog = &free.gameObject();
  ui.TryNewSkinByCoinsBtnInNewSkinDialog = &buy.gameObject();
  ui.NoTryNewSkinBtnInNewSkinDialog = &refuse.gameObject();
  ui.NewSkinDialog = &component;
}

// ---- the challenge panel ----------------------------------------------------------------------

// Strips of colour strewn round the card; they sway while the record is celebrated.
GameObject& BuildConfetti(GameObject& panel) {
  const UiStyle& style = UiStyle::Get();
  GameObject& confetti = UiWidgets::Fill(panel, "ConffetiInWinPanelForChallengeMode");
  const std::array<engine::Color, 5> colours{style.primary, style.accent, style.success, style.danger, style.coinGold};
  // A fixed seed gives the same arrangement on each build, so the celebration looks alike every
  // time and no shared random state is touched.
  unsigned seed = 7u;
  auto next = [&seed](int range) {
    // Unsigned arithmetic wraps on overflow by definition, and the sequence depends on it; a
    // signed type would make the overflow undefined.
    seed = seed * 1103515245u + 12345u;
    // Takes the upper 16 bits because the low bits of such a generator repeat after very few
    // steps. The first call gives 52332, and 52332 % 700 = 532, so the first piece's x is 532 -
    // 350 = 182. The range must be above zero.
    return static_cast<int>((seed >> 16) % static_cast<unsigned>(range));
  };
  for (int i = 0; i < kConfettiPieces; ++i) {
    const float x = static_cast<float>(next(700) - 350);
    // Heights run from 120 to 719, above the centre for even pieces and below it for odd ones,
    // which leaves the middle band free. Pieces that fall within the card's area are covered by
    // it.
    const float y = static_cast<float>(next(600) + 120) * (i % 2 == 0 ? 1.0f : -1.0f);
    GameObject& piece = UiWidgets::Node(confetti, "Piece" + std::to_string(i), {x, y}, {18.0f, 34.0f});
    auto& image = piece.AddComponent<eui::Image>(colours[static_cast<std::size_t>(i) % colours.size()]);
    image.SetCornerRadius(4.0f);
    image.SetRaycastTarget(false);
    // Half a turn is enough, since a plain strip looks the same after 180 degrees.
    eui::RectTransform::Of(piece).SetRotation(static_cast<float>(next(180)));
  }
  // The animator sits on the container, so the pieces move as one and keep their scattered places
  // relative to each other.
  auto& animator = confetti.AddComponent<engine::Animator>();
  // Keeps the sway going when the game's time scale is slowed or stopped.
  animator.SetUnscaledTime(true);
  // The first and last keys are equal, so the two-second loop starts over without a jump.
  animator.AddClip("Sway", engine::AnimationClip("Sway")
                               .Position({{0.0f, {0.0f, 0.0f}}, {1.0f, {12.0f, -18.0f}}, {2.0f, {0.0f, 0.0f}}})
                               .Loop());
  animator.SetDefaultTrigger("Sway");
  // Stays hidden even when the panel opens, until the controller switches it on through its
  // pointer.
  confetti.SetActive(false);
  return confetti;
}

void BuildChallengePanel(GameObject& canvas, GameUIController& ui, MultilingualForGameScene& texts) {
  const UiStyle& style = UiStyle::Get();
  GameObject& panel = UiWidgets::Fill(canvas, "WinPanelForChallengeMode");
  // Built before the card so that the strips lie behind it.
  ui.ConffetiInWinPanelForChallengeMode = &BuildConfetti(panel);
  GameObject& card = Card(panel, "Card", {}, kChallengeCard);
  // A long title: a little smaller and wider than a dialog's heading, so it stays one line.
  eui::Label& title = UiWidgets::Heading(card, "Title", {0.0f, 280.0f});
  title.SetFontSize(UiStyle::kHeadingSize - 8);
  eui::RectTransform::Of(title.gameObject()).SetSizeDelta({kChallengeCard.x - 40.0f, 90.0f});
  texts.ChallengeWinDialogTitle = &title;
  // The challenge's number in a badge on the card's top edge, as beside the HUD's title.
  GameObject& number = UiWidgets::Node(card, "ChallengeNumber", {0.0f, kChallengeCard.y / 2.0f + 10.0f},
                                       {kChallengeBadge, kChallengeBadge});
  // A radius of half the side turns the 96-unit square into a disc. Its centre is 10 units above
  // the card's top edge, so it overlaps the edge.
  number.AddComponent<eui::Image>(style.primary).SetCornerRadius(kChallengeBadge / 2.0f);
  // Appended to a list, so this badge gets its number along with the other labels in it.
  ui.ChallengeNumberTexts.push_back(
      &LightText(number, "Text", {}, {kChallengeBadge, kChallengeBadge}, UiStyle::kHeadingSize));
  eui::Label& record = UiWidgets::Caption(card, "NewScoreLable", {0.0f, 190.0f}, {520.0f, 70.0f}, UiStyle::kBodySize);
  record.SetFont(std::string(engine::FontLibrary::kSansBold));
  record.SetColor(style.danger);
  // The record line and the best-time line below share the place at 190, so both start hidden and
  // no more than one should be shown.
  record.gameObject().SetActive(false);
  texts.NewRecordInChallengeWinDialog = &record;
  ui.NewScoreLable = &record.gameObject();
  // A slower run shows the best it did not beat in the record's place.
  eui::Label& best = UiWidgets::Caption(card, "BestTime", {0.0f, 190.0f}, {520.0f, 70.0f}, UiStyle::kBodySize);
  best.SetFont(std::string(engine::FontLibrary::kSansBold));
  best.SetColor(style.textDark);
  best.gameObject().SetActive(false);
  ui.BestTimeInWinPanel = &best;
  eui::Label& timeTitle = UiWidgets::Caption(card, "TimeTitle", {0.0f, 100.0f}, {520.0f, 56.0f}, UiStyle::kSmallSize);
  texts.TimeInChallengeWinDialog = &timeTitle;
  eui::Label& time = UiWidgets::Caption(card, "UsedTime", {0.0f, 20.0f}, {520.0f, 100.0f}, UiStyle::kTitleSize + 8);
  time.SetFont(std::string(engine::FontLibrary::kSansBold));
  time.SetColor(style.primary);
  // The time itself is filled in at run time through this list; just the title above it is a
  // translated text.
  ui.UsedTimeText.push_back(&time);

  eui::Button& replay = UiWidgets::TextButton(card, "ReplayButton", UiWidgets::ButtonKind::Secondary, {0.0f, -140.0f});
  replay.onClick.AddListener(ui, &GameUIController::CommonClickSound);
  // Replay and Quit take a string, which Control cannot pass on, so these two buttons add their
  // listeners themselves.
  replay.onClick.AddListener([&ui] { ui.Replay(""); });
  // The button has the default width of 360, so the caption's box shrinks to 360 - 60 - 70 = 230
  // units; a translation has to fit that.
  IconAtLeft(replay, "Icon-Replay", {60.0f, 60.0f});
  texts.ReplayInChallengeWinDialog = UiWidgets::CaptionOf(replay);
  eui::Button& menu = UiWidgets::TextButton(card, "MenuButton", UiWidgets::ButtonKind::Primary, {0.0f, -275.0f});
  menu.onClick.AddListener(ui, &GameUIController::CommonClickSound);
  // "OnFinish": the start menu opens the challenge dialog again.
  menu.onClick.AddListener([&ui] { ui.Quit("OnFinish"); });
  IconAtLeft(menu, "Icon-Home", {60.0f, 60.0f});
  // The check keeps a null pointer out of the list, whose entries are all meant to be labels.
  if (eui::Label* caption = UiWidgets::CaptionOf(menu)) texts.AllMenuTexts.push_back(caption);
  ui.WinPanelForChallengeMode = &panel;
  panel.SetActive(false);
}

}  // namespace

void WinPanelBuilder::Build(GameObject& canvas, GameUIController& ui) {
  // One text table for the whole canvas, passed to each builder below, so a change of language
  // reaches these panels together with the HUD.
  MultilingualForGameScene& texts = GameHudBuilder::Texts(canvas);
  // The new-skin dialog comes after the level panel so that it lies over it when both are visible;
  // keep this order.
  BuildLevelModePanel(canvas, ui, texts);
  BuildNewSkinDialog(canvas, ui, texts);
  BuildChallengePanel(canvas, ui, texts);
  // The walk after a win is where a rating would be asked for.
  RatingDialogBuilder::Build(canvas, ui);
}
