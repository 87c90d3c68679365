/*
 * Builds the canvas with the side buttons, the skin store, the challenge list, the purchase
 * confirmation and the not-enough-coins dialog. Small helpers make the shared shapes; the Build
 * functions then store pointers to the parts in GlobalCanvas, BallSkinStore and
 * MultilingualForGlobalCanvas and attach the click listeners. Those three components are the link
 * between this layout and the running code. The store has to be built before the confirmation
 * dialog, which is given the BallSkinStoreRef set there. Dialogs and side buttons are left
 * inactive until they are wanted.
 */
#include "scenes/start/GlobalCanvasBuilder.h"

#include <string>

#include "core/AniEvent.h"
#include "engine/render/FontLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIAnimations.h"
#include "scenes/game/UiStyle.h"
#include "scenes/game/UiWidgets.h"
#include "ui/game/Dialog.h"
#include "ui/menu/BallSkinStore.h"
#include "ui/menu/BallSkinsListItem.h"
#include "ui/menu/GlobalCanvas.h"
#include "ui/menu/ItemInChallengeDialog.h"
#include "ui/menu/MultilingualForGlobalCanvas.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace eui = engine::ui;

namespace {

// Side buttons: pinned to the left edge of the safe area, pivot on their right edge, so the
// hidden position (x = -36) puts them wholly beyond the screen. The boot builds the canvas
// long before any scene wants them: they start switched off, so the boot screen shows none,
// and the canvas switches each one on when a scene first asks it in (the menu as it opens).
constexpr float kSideButtonSize = 136.0f;
// The two centres are 160 apart, so buttons 136 high leave a gap of 24 between them.
constexpr float kStoreButtonY = 120.0f;  // from the middle of the screen
constexpr float kChallengeButtonY = -40.0f;
constexpr float kRedPointSize = 38.0f;

constexpr Vec2 kStoreSize{680.0f, 1180.0f};
constexpr Vec2 kSkinCell{196.0f, 226.0f};
constexpr float kSkinGap = 14.0f;
constexpr Vec2 kCoinPill{190.0f, 66.0f};

constexpr float kChallengeWidth = 600.0f;
constexpr float kChallengeCellWidth = 520.0f;
constexpr float kChallengeGap = 14.0f;

constexpr Vec2 kNotEnoughSize{600.0f, 600.0f};
constexpr Vec2 kBuySize{600.0f, 520.0f};
constexpr Vec2 kVideoButton{380.0f, 120.0f};

const Color kLockShade{0.16f, 0.11f, 0.27f, 0.55f};

eui::RectTransform& RectOf(GameObject& object) { return eui::RectTransform::Of(object); }

// A full-screen layer that dims what is behind and takes every touch, with the panel in its
// middle; the whole layer shows and hides with the dialog animation. Inactive.
Dialog& DimmedDialog(GameObject& canvas, const char* name, Vec2 size, GameObject** panelOut = nullptr) {
  // Children draw in the order they are made, so the dim layer comes before the panel, and inside
  // the panel the shadow comes before the face. Content that callers add later lands on top of the
  // face.
  GameObject& dialog = UiWidgets::Fill(canvas, name);
  UiWidgets::Fill(dialog, "Dim").AddComponent<eui::Image>(Color{0.0f, 0.0f, 0.0f, UiStyle::kBlackBgAlpha});
  GameObject& panel = UiWidgets::Node(dialog, "Panel", {}, size);
  GameObject& shadow = UiWidgets::Fill(panel, "Shadow");
  // Negative insets push the shadow out past the panel, in the order left, bottom, right, top. It
  // reaches 56 below but only 40 above, so it seems to fall downwards.
  RectOf(shadow).Stretch(-48.0f, -56.0f, -48.0f, -40.0f);
  // The shadow sticks out beyond the panel, so it must not catch touches there that belong to the
  // dim layer.
  UiWidgets::Sliced(shadow, "Shadow", Color::White()).SetRaycastTarget(false);
  UiWidgets::Sliced(UiWidgets::Fill(panel, "Face"), "Panel", UiStyle::Get().panel);
  eui::UIAnimations::AddDialogAnimator(dialog);
  dialog.AddComponent<AniEvent>();
  auto& component = dialog.AddComponent<Dialog>();
  dialog.SetActive(false);
  // Callers hang their content on the panel rather than on the full-screen layer, so that
  // positions count from the panel; the returned Dialog sits on the layer.
  if (panelOut != nullptr) *panelOut = &panel;
  return component;
}

// A label under the top edge of a panel.
eui::Label& TopHeading(GameObject& panel, float panelWidth) {
  eui::Label& title = UiWidgets::Heading(panel, "Title", {});
  // Anchored to the middle of the top edge, with the centre 76 below it. The width leaves 100 free
  // on each side: 480 for the store's 680.
  RectOf(title.gameObject()).Place({0.5f, 1.0f}, {0.0f, -76.0f}, {panelWidth - 200.0f, 90.0f});
  return title;
}

// Anchored to the panel's top right corner, so it keeps its place whatever the panel's size. The
// centre is 62 in from both edges, which leaves 62 - 42 = 20 around the 84 square. The caller adds
// the listeners, since each dialog closes through its own call.
eui::Button& CloseButton(GameObject& panel) {
  eui::Button& close = UiWidgets::IconButton(panel, "CloseButton", "Button-Close", {});
  RectOf(close.gameObject()).Place({1.0f, 1.0f}, {-62.0f, -62.0f}, {84.0f, 84.0f});
  return close;
}

// A green video button: the video badge, then a light label (the "+100").
eui::Label& VideoButton(GameObject& panel, const char* name, Vec2 position, eui::Button** buttonOut) {
  // The caller needs both parts: the label comes back as the result, to be filled with the reward,
  // and the button through buttonOut, to be given its listener. buttonOut is written without a
  // check, so it must not be null.
  eui::Button& button = UiWidgets::TextButton(panel, name, UiWidgets::ButtonKind::Video, position, kVideoButton);
  GameObject& badge = UiWidgets::Node(button.gameObject(), "Icon", {-90.0f, 4.0f}, {72.0f, 72.0f});
  UiWidgets::Picture(badge, "Icon-Video").SetRaycastTarget(false);
  eui::Label* caption = UiWidgets::CaptionOf(button);
  // Moves the caption that TextButton made to the right of the middle, to make room for the badge
  // on the left.
  RectOf(caption->gameObject()).Place({0.5f, 0.5f}, {40.0f, 4.0f}, {200.0f, 90.0f});
  *buttonOut = &button;
  return *caption;
}

// Adds the common click sound and then the action. It takes only GlobalCanvas methods without
// arguments; the buttons that show or hide a dialog pass a bool and use lambdas instead.
void Listen(eui::Button& button, GlobalCanvas& canvas, void (GlobalCanvas::*action)()) {
  button.onClick.AddListener(canvas, &GlobalCanvas::CommonClickSound);
  button.onClick.AddListener(canvas, action);
}

// ---- side buttons -----------------------------------------------------------------------------

eui::RectTransform& SideButton(GameObject& safe, const char* name, const char* sprite, float y,
                               GameObject** redPointOut) {
  eui::Button& button = UiWidgets::IconButton(safe, name, sprite, {});
  eui::RectTransform& rect = RectOf(button.gameObject());
  rect.Place({0.0f, 0.5f}, {UiStyle::kMargin + kSideButtonSize, y}, {kSideButtonSize, kSideButtonSize});
  // With the pivot on the right edge, the x given above is where that edge stands: the button
  // spans from kMargin to kMargin + 136. Changing the pivot alone would shift both the shown and
  // the hidden position.
  rect.SetPivot({1.0f, 0.5f});
  GameObject& dot = UiWidgets::Node(button.gameObject(), "RedPoint", {}, {kRedPointSize, kRedPointSize});
  // Centred 14 in from the button's top right corner, so the dot, 19 in radius, sticks out 5 past
  // it on both sides.
  RectOf(dot).Place({1.0f, 1.0f}, {-14.0f, -14.0f}, {kRedPointSize, kRedPointSize});
  UiWidgets::Picture(dot, "RedDot", UiStyle::Get().danger).SetRaycastTarget(false);
  dot.SetActive(false);
  *redPointOut = &dot;
  button.gameObject().SetActive(false);
  return rect;
}

void BuildSideButtons(GameObject& canvasObject, GlobalCanvas& canvas) {
  eui::RectTransform& safe = eui::RectTransform::Create("Safe", canvasObject);
  // The buttons hang on the safe area so that a screen cutout does not cover them. The dialogs are
  // children of the canvas itself, so their dimming reaches the real screen edges.
  safe.StretchToSafeArea();
  canvas.BallSkinStoreButton = &SideButton(safe.gameObject(), "BallSkinStoreButton", "Button-Store", kStoreButtonY,
                                           &canvas.BallSkinStoreRedPoint);
  canvas.ChallengeButton = &SideButton(safe.gameObject(), "ChallengeButton", "Button-Challenge", kChallengeButtonY,
                                       &canvas.ChallengeRedPoint);
  // The listener holds the canvas by reference, which works because the button is a descendant of
  // the canvas object and goes with it.
  canvas.BallSkinStoreButton->GetComponent<eui::Button>()->onClick.AddListener([&canvas] {
    canvas.CommonClickSound();
    canvas.SetBallSkinsDialogVisiable(true);
  });
  canvas.ChallengeButton->GetComponent<eui::Button>()->onClick.AddListener([&canvas] {
    canvas.CommonClickSound();
    canvas.SetChallengeDialogVisiable(true);
  });
}

// ---- a vertical list inside a panel -----------------------------------------------------------

// A scroll view stretched inside the panel with these insets, its content a grid of `columns`.
eui::GridLayout& ScrollGrid(GameObject& panel, float bottom, float top, Vec2 cell, int columns) {
  // The viewport is the fixed window and Content the part that scrolls inside it. The side insets
  // are fixed at 30, so a panel's list is 60 narrower than the panel, and the cells of a row with
  // their gaps must fit that width.
  GameObject& viewport = UiWidgets::Fill(panel, "List");
  RectOf(viewport).Stretch(30.0f, bottom, 30.0f, top);
  // Nearly clear: it only has to take the finger's drags.
  viewport.AddComponent<eui::Image>(Color{0.24f, 0.17f, 0.37f, 0.04f}).SetCornerRadius(24.0f);
  auto& scroll = viewport.AddComponent<eui::ScrollView>();
  eui::RectTransform& content = eui::RectTransform::Create("Content", viewport);
  scroll.SetContent(&content);
  auto& grid = content.gameObject().AddComponent<eui::GridLayout>();
  grid.SetCellSize(cell);
  // Both lists share this spacing: the gap across comes from kSkinGap and the gap down from
  // kChallengeGap, so the store's rows follow the challenge constant.
  grid.SetSpacing({kSkinGap, kChallengeGap});
  grid.SetColumns(columns);
  grid.SetCentred(true);
  grid.SetPadding({0.0f, 16.0f, 0.0f, 16.0f});
  // The content's height follows its entries, which gives the scroll view its range however many
  // are added.
  grid.SetFitHeight(true);
  return grid;
}

// ---- the skin store ---------------------------------------------------------------------------

BallSkinsListItem& SkinItemTemplate(GameObject& holder, BallSkinStore& store, GlobalCanvas& canvas) {
  const UiStyle& style = UiStyle::Get();
  // The template is parented to the dialog, not to the grid, so it takes up no cell in the list.
  GameObject& item = GameObject::CreateTemplate("BallSkinsListItem", &holder.transform());
  RectOf(item).SetSizeDelta(kSkinCell);
  eui::Image& face = UiWidgets::Sliced(item, "Item-Owned", Color::White());
  auto& button = item.AddComponent<eui::Button>();
  button.SetTargetGraphic(&face);
  auto& entry = item.AddComponent<BallSkinsListItem>();
  entry.BallSkinStoreRef = &store;
  GameObject& picture = UiWidgets::Node(item, "SkinImg", {0.0f, 22.0f}, {132.0f, 132.0f});
  entry.SkinImg = &picture.AddComponent<eui::Image>(Color::White());
  // Keeps a picture that is not square from being stretched to the 132 square.
  entry.SkinImg->SetPreserveAspect(true);
  entry.SkinImg->SetRaycastTarget(false);

  GameObject& tag = UiWidgets::Node(item, "Lable", {0.0f, -78.0f}, {kSkinCell.x - 30.0f, 52.0f});
  // The radius is half the tag's height of 52, which makes its ends fully round.
  tag.AddComponent<eui::Image>(style.accent).SetCornerRadius(26.0f);
  tag.GetComponent<eui::Image>()->SetRaycastTarget(false);
  entry.Lable = &tag;
  entry.LableText = &UiWidgets::Caption(tag, "Text", {}, {kSkinCell.x - 40.0f, 48.0f}, UiStyle::kSmallSize - 2);
  entry.LableText->SetColor(style.textLight);
  entry.LableText->SetFont(std::string(engine::FontLibrary::kSansBold));
  entry.LableText->SetWrap(false);
  GameObject& price = UiWidgets::Fill(tag, "PriceObj");
  // The coin covers -70 to -30 and the text box -30 to 70, so the pair meets without overlap and
  // is centred in the tag.
  GameObject& coin = UiWidgets::Node(price, "Icon", {-50.0f, 0.0f}, {40.0f, 40.0f});
  UiWidgets::Picture(coin, "Icon-Coin").SetRaycastTarget(false);
  entry.PriceObj = &price;
  entry.CoinsText = &UiWidgets::Caption(price, "Text", {20.0f, 0.0f}, {100.0f, 48.0f}, UiStyle::kSmallSize);
  entry.CoinsText->SetColor(style.textLight);
  entry.CoinsText->SetFont(std::string(engine::FontLibrary::kSansBold));
  entry.CoinsText->SetWrap(false);
  // The template's own look is that of an owned skin not worn: no tag.
  tag.SetActive(false);
  // The price is switched off on its own as well. Turning on just the tag therefore shows its
  // plain text without the coin; a price needs both objects active.
  price.SetActive(false);
  button.onClick.AddListener(canvas, &GlobalCanvas::CommonClickSound);
  button.onClick.AddListener(entry, &BallSkinsListItem::OnClick);
  return entry;
}

void BuildCoinPill(GameObject& panel, BallSkinStore& store) {
  GameObject& pill = UiWidgets::Node(panel, "CoinLable", {}, kCoinPill);
  // Covers 117 to 183 below the panel's top edge, which keeps it above the list that starts at
  // 200.
  RectOf(pill).Place({0.5f, 1.0f}, {0.0f, -150.0f}, kCoinPill);
  pill.AddComponent<eui::Image>(Color{0.24f, 0.17f, 0.37f, 0.1f}).SetCornerRadius(kCoinPill.y / 2.0f);
  pill.GetComponent<eui::Image>()->SetRaycastTarget(false);
  // The coin's centre is 36 in from the pill's left end, leaving 36 - 24 = 12 beside it. The
  // offset is taken from kCoinPill, so the coin stays at that end if the pill grows.
  GameObject& coin = UiWidgets::Node(pill, "Icon", {-kCoinPill.x / 2.0f + 36.0f, 0.0f}, {48.0f, 48.0f});
  UiWidgets::Picture(coin, "Icon-Coin").SetRaycastTarget(false);
  store.CoinLableRef = &pill;
  store.TextInCoinLableRef =
      &UiWidgets::Caption(pill, "Text", {26.0f, 0.0f}, {kCoinPill.x - 80.0f, 56.0f}, UiStyle::kBodySize - 4);
  store.TextInCoinLableRef->SetFont(std::string(engine::FontLibrary::kSansBold));
  store.TextInCoinLableRef->SetWrap(false);
  // In the pill's place where the pill is hidden (the menu shows the balance itself).
  eui::Label& worn = UiWidgets::Caption(panel, "WornNote", {}, {kStoreSize.x - 80.0f, 50.0f}, UiStyle::kSmallSize);
  RectOf(worn.gameObject()).Place({0.5f, 1.0f}, {0.0f, -150.0f}, {kStoreSize.x - 80.0f, 50.0f});
  worn.SetWrap(false);
  worn.gameObject().SetActive(false);
  store.WornNote = &worn;
}

void BuildStore(GameObject& canvasObject, GlobalCanvas& canvas) {
  GameObject* panel = nullptr;
  Dialog& dialog = DimmedDialog(canvasObject, "BallSkinStoreDialog", kStoreSize, &panel);
  // The store component shares the dialog's object, so it is inactive whenever the dialog is.
  auto& store = dialog.gameObject().AddComponent<BallSkinStore>();
  canvas.BallSkinStoreDialog = &dialog;
  canvas.BallSkinStoreRef = &store;
  canvas.BallSkinStoreTitle = &TopHeading(*panel, kStoreSize.x);
  BuildCoinPill(*panel, store);
  eui::Button& close = CloseButton(*panel);
  close.onClick.AddListener(canvas, &GlobalCanvas::CommonClickSound);
  close.onClick.AddListener([&canvas] { canvas.SetBallSkinsDialogVisiable(false); });

  // Three columns need 3 x 196 + 2 x 14 = 616 of the 620 the panel leaves, so a wider cell or gap
  // means fewer columns or a wider panel. The height left is 1180 - 220 - 200 = 760, room for
  // three full rows; the lower inset is kept for the free coins below.
  eui::GridLayout& grid = ScrollGrid(*panel, 220.0f, 200.0f, kSkinCell, 3);
  store.ItemsContainer = &grid.gameObject();
  store.ItemTemplate = &SkinItemTemplate(dialog.gameObject(), store, canvas);

  // Positions count from the panel's middle, so half the height is taken off first: -590 + 176
  // puts the centre 176 above the bottom edge, just under the list, which ends at 220.
  canvas.FreeCoinsTextInBallSkinStore = &UiWidgets::Caption(
      *panel, "FreeCoinsText", {0.0f, -kStoreSize.y / 2.0f + 176.0f}, {500.0f, 50.0f}, UiStyle::kSmallSize);
  eui::Button* video = nullptr;
  canvas.RewaredCoinsTextInBallSkinStore =
      &VideoButton(*panel, "FreeCoinsButton", {0.0f, -kStoreSize.y / 2.0f + 96.0f}, &video);
  Listen(*video, canvas, &GlobalCanvas::OnClickAdsBtnInBallSkinStore);
}

// Takes the store instead of the canvas because both answers are handled there. The dialog has no
// close button: yes and no are the only buttons it is given.
void BuildBuyDialog(GameObject& canvasObject, BallSkinStore& store, MultilingualForGlobalCanvas& texts) {
  GameObject* panel = nullptr;
  Dialog& dialog = DimmedDialog(canvasObject, "BuyBallStyleDialog", kBuySize, &panel);
  store.BuyBallStyleDialog = &dialog;
  texts.BuyBallStyleDialogTitle = &TopHeading(*panel, kBuySize.x);
  texts.BuyBallStyleDialogContent =
      &UiWidgets::Caption(*panel, "Content", {0.0f, 20.0f}, {520.0f, 180.0f}, UiStyle::kBodySize);
  // Two buttons of 240 centred at 135 either side of the middle leave 30 between them and 45 to
  // each edge of the 600 panel.
  const Vec2 size{240.0f, UiStyle::kButtonHeight};
  eui::Button& yes =
      UiWidgets::TextButton(*panel, "YesButton", UiWidgets::ButtonKind::Primary, {135.0f, -160.0f}, size);
  eui::Button& no =
      UiWidgets::TextButton(*panel, "NoButton", UiWidgets::ButtonKind::Secondary, {-135.0f, -160.0f}, size);
  texts.BuyBallStyleDialogYes = UiWidgets::CaptionOf(yes);
  texts.BuyBallStyleDialogNo = UiWidgets::CaptionOf(no);
  yes.onClick.AddListener(store, &BallSkinStore::OnBuyBallStyleBtnClick);
  no.onClick.AddListener(store, &BallSkinStore::OnCancelBuyBallStyleBtnClick);
}

// ---- the challenge dialog ---------------------------------------------------------------------

ItemInChallengeDialog& ChallengeItemTemplate(GameObject& holder, GlobalCanvas& canvas) {
  const UiStyle& style = UiStyle::Get();
  GameObject& item = GameObject::CreateTemplate("ItemInChallengeDialog", &holder.transform());
  // Uses the same width and height as the grid's cell in BuildChallengeDialog, so the parts placed
  // from the cell's middle fit the entry as laid out. The two have to change together.
  RectOf(item).SetSizeDelta({kChallengeCellWidth, GlobalCanvas::kChallengeItemHeight});
  eui::Image& face = UiWidgets::Sliced(item, "Item-Owned", Color::White());
  auto& button = item.AddComponent<eui::Button>();
  button.SetTargetGraphic(&face);
  auto& entry = item.AddComponent<ItemInChallengeDialog>();

  // Measured from the entry's left edge: the centre is 90 in, so the 112 circle starts 34 from the
  // edge.
  GameObject& circle = UiWidgets::Node(item, "Number", {-kChallengeCellWidth / 2.0f + 90.0f, 4.0f}, {112.0f, 112.0f});
  UiWidgets::Picture(circle, "Level-Circle").SetRaycastTarget(false);
  entry.TitleText = &UiWidgets::Caption(circle, "Text", {}, {100.0f, 80.0f}, UiStyle::kHeadingSize - 4);
  entry.TitleText->SetFont(std::string(engine::FontLibrary::kSansBold));
  entry.TitleText->SetColor(style.textLight);
  entry.TitleText->SetWrap(false);
  entry.LableText = &UiWidgets::Caption(item, "Lable", {70.0f, 4.0f}, {300.0f, 90.0f}, UiStyle::kHeadingSize);
  entry.LableText->SetFont(std::string(engine::FontLibrary::kSansBold));
  entry.LableText->SetWrap(false);

  // Made after the number and the label, so its shade draws over both.
  GameObject& lock = UiWidgets::Fill(item, "Lock");
  RectOf(lock).Stretch(8.0f, 12.0f, 8.0f, 8.0f);
  lock.AddComponent<eui::Image>(kLockShade).SetCornerRadius(36.0f);
  // The shade takes no touches, so a tap on a locked entry still reaches the entry's button and
  // its OnClick.
  lock.GetComponent<eui::Image>()->SetRaycastTarget(false);
  GameObject& padlock = UiWidgets::Node(lock, "Icon", {kChallengeCellWidth / 2.0f - 80.0f, 0.0f}, {76.0f, 76.0f});
  UiWidgets::Picture(padlock, "Icon-Lock", style.textLight).SetRaycastTarget(false);
  lock.SetActive(false);
  entry.Lock = &lock;
  // No leaderboard in this game; the entry keeps the place for one.
  GameObject& leaderboard =
      UiWidgets::Node(item, "LeaderboardButton", {kChallengeCellWidth / 2.0f - 60.0f, 0.0f}, {80.0f, 80.0f});
  // The object is built and handed over although it stays off, so the entry's LeaderboardButton
  // points at something real.
  leaderboard.SetActive(false);
  entry.LeaderboardButton = &leaderboard;

  button.onClick.AddListener(canvas, &GlobalCanvas::CommonClickSound);
  button.onClick.AddListener(entry, &ItemInChallengeDialog::OnClick);
  return entry;
}

void BuildChallengeDialog(GameObject& canvasObject, GlobalCanvas& canvas, MultilingualForGlobalCanvas& texts) {
  GameObject* panel = nullptr;
  // The height comes from GlobalCanvas rather than from a constant here, and the canvas is also
  // given the panel's rectangle, so the panel's size is shared with that class.
  Dialog& dialog =
      DimmedDialog(canvasObject, "ChallengeDialog", {kChallengeWidth, GlobalCanvas::kChallengeDialogHeight}, &panel);
  canvas.ChallengeDialog = &dialog;
  canvas.ChallengeDialogPanel = &RectOf(*panel);
  texts.ChallengeDialogTitle = &TopHeading(*panel, kChallengeWidth);
  eui::Button& close = CloseButton(*panel);
  close.onClick.AddListener(canvas, &GlobalCanvas::CommonClickSound);
  close.onClick.AddListener([&canvas] { canvas.SetChallengeDialogVisiable(false); });
  // The canvas fixes the entries' height when it starts.
  eui::GridLayout& grid =
      ScrollGrid(*panel, 40.0f, 140.0f, {kChallengeCellWidth, GlobalCanvas::kChallengeItemHeight}, 1);
  // Both pointers lead to the same object: one to its grid component, the other to the game object
  // itself. The template is kept apart from them, under the dialog.
  canvas.ItemsContentInChallengeDialog = &grid;
  canvas.ChallengeItemsContainer = &grid.gameObject();
  canvas.ChallengeItemTemplate = &ChallengeItemTemplate(dialog.gameObject(), canvas);
}

// ---- not enough coins -------------------------------------------------------------------------

void BuildNotEnoughCoinsDialog(GameObject& canvasObject, GlobalCanvas& canvas, MultilingualForGlobalCanvas& texts) {
  GameObject* panel = nullptr;
  Dialog& dialog = DimmedDialog(canvasObject, "NotEnoughCoinsDialog", kNotEnoughSize, &panel);
  canvas.NotEnoughCoinsDialogRef = &dialog;
  // The title and the content go to the multilingual component, while the reward label below goes
  // to the canvas.
  texts.NotEnoughDialogTitle = &TopHeading(*panel, kNotEnoughSize.x);
  texts.NotEnoughDialogContent =
      &UiWidgets::Caption(*panel, "Content", {0.0f, 40.0f}, {520.0f, 220.0f}, UiStyle::kBodySize);
  eui::Button& close = CloseButton(*panel);
  close.onClick.AddListener(canvas, &GlobalCanvas::CommonClickSound);
  close.onClick.AddListener([&canvas] { canvas.SetNotEnoughCoinsDialogVisiable(false); });
  // VideoButton fills this in before Listen uses it. The button's centre is at -300 + 110 = -190,
  // so its lower edge is 50 above the panel's.
  eui::Button* video = nullptr;
  canvas.AdsRewardCoinsTextInNotEnoughCoinsDialog =
      &VideoButton(*panel, "AdsButton", {0.0f, -kNotEnoughSize.y / 2.0f + 110.0f}, &video);
  Listen(*video, canvas, &GlobalCanvas::OnClickAdsBtnInNotEnoughCoinsDialog);
}

}  // namespace

GlobalCanvas& GlobalCanvasBuilder::Build() {
  GameObject& canvasObject = GameObject::Create("GlobalCanvas");
  canvasObject.AddComponent<eui::Canvas>().SetSortOrder(kSortOrder);
  auto& canvas = canvasObject.AddComponent<GlobalCanvas>();
  auto& texts = canvasObject.AddComponent<MultilingualForGlobalCanvas>();
  BuildSideButtons(canvasObject, canvas);
  // Later dialogs draw over earlier ones: the confirmation and the not-enough-coins dialog
  // open over the store.
  BuildChallengeDialog(canvasObject, canvas, texts);
  BuildStore(canvasObject, canvas);
  BuildBuyDialog(canvasObject, *canvas.BallSkinStoreRef, texts);
  BuildNotEnoughCoinsDialog(canvasObject, canvas, texts);
  return canvas;
}
