/*
 * Assembles a star-rating dialog and connects it to an EvaluationDialog component added to the
 * dialog object itself. A tap travels from a star to that component as an index, and the component
 * is given the star images, the two colours and the submit button's object to act on. No label
 * gets its wording here: title, description and submit caption are registered with the scene's
 * texts instead.
 */
#include "scenes/game/RatingDialogBuilder.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "scenes/game/GameHudBuilder.h"
#include "scenes/game/UiStyle.h"
#include "scenes/game/UiWidgets.h"
#include "ui/game/GameUIController.h"
#include "ui/game/MultilingualForGameScene.h"
#include "ui/menu/EvaluationDialog.h"

using engine::GameObject;
using engine::Vec2;
namespace eui = engine::ui;

namespace {

constexpr Vec2 kDialogSize{640.0f, 700.0f};
constexpr float kTitleY = 235.0f;
constexpr int kStars = 5;
constexpr float kStarSize = 100.0f;
constexpr float kStarGap = 14.0f;
constexpr float kStarsY = -40.0f;
// The description holds two lines of body text in every language.
constexpr Vec2 kDescription{560.0f, 170.0f};
// The star sprite is gold: a tint can only darken it, so an unlit star is a faded one and a
// lit star the sprite's own colour.
const engine::Color kStarOff{1.0f, 1.0f, 1.0f, 0.3f};
const engine::Color kStarOn = engine::Color::White();

void BuildStars(GameObject& dialog, EvaluationDialog& rating) {
  // Centres the row on the dialog: -(4 x 114) / 2 = -228, so the stars sit at -228, -114, 0, 114
  // and 228. With half a star at each end the row is 556 wide, inside the 640 dialog.
  const float left = -(kStars - 1) * (kStarSize + kStarGap) / 2.0f;
  for (int i = 0; i < kStars; ++i) {
    GameObject& star =
        UiWidgets::Node(dialog, "Star" + std::to_string(i),
                        {left + static_cast<float>(i) * (kStarSize + kStarGap), kStarsY}, {kStarSize, kStarSize});
    eui::Image& image = UiWidgets::Picture(star, "Star-Full", kStarOff);
    // The index is captured by value because the loop variable is gone when a tap comes.
    // RateStarts is filled in the same order, so entry i is the star that reports i.
    star.AddComponent<eui::Button>().onClick.AddListener([&rating, i] { rating.OnClickStar(i); });
    rating.RateStarts.push_back(&image);
  }
}

}  // namespace

void RatingDialogBuilder::Build(GameObject& canvas, GameUIController& ui) {
  MultilingualForGameScene& texts = GameHudBuilder::Texts(canvas);
  GameObject& dialog = UiWidgets::DialogFrame(canvas, kName, kDialogSize);
  auto& rating = dialog.AddComponent<EvaluationDialog>();
  // The same colour the stars are built with, so the row looks unlit from the start.
  rating.DefaultRateStartColor = kStarOff;
  rating.LightRateStartColor = kStarOn;
  // A question, longer than most headings: one line a little smaller, clear of the close control.
  eui::Label& title = UiWidgets::Heading(dialog, "Title", {0.0f, kTitleY});
  title.SetFontSize(UiStyle::kHeadingSize - 8);
  texts.TitleInRatingDialog = &title;
  eui::Label& des = UiWidgets::Caption(dialog, "Description", {0.0f, 105.0f}, kDescription, UiStyle::kSmallSize + 2);
  des.SetWrap(true);
  texts.DesInRatingDialog = &des;
  BuildStars(dialog, rating);
  eui::Button& submit = UiWidgets::TextButton(dialog, "SubmitButton", UiWidgets::ButtonKind::Primary, {0.0f, -230.0f});
  texts.BtnTextInRatingDialog = UiWidgets::CaptionOf(submit);
  submit.onClick.AddListener(ui, &GameUIController::CommonClickSound);
  submit.onClick.AddListener(rating, &EvaluationDialog::Submit);
  rating.SubmitButton = &submit.gameObject();
  submit.gameObject().SetActive(false);
  eui::Button& close = UiWidgets::IconButton(dialog, "CloseButton", "Button-Close",
                                             {kDialogSize.x / 2.0f - 40.0f, kDialogSize.y / 2.0f - 40.0f});
  close.onClick.AddListener(ui, &GameUIController::CommonClickSound);
  close.onClick.AddListener([&rating] { rating.setDialogVisiable(false); });
  ui.EvaluationDialogRef = &rating;
}
