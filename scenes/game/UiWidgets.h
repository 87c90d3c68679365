#pragma once
// Building blocks of the game scene's interface in the shared look (UiStyle): every builder
// makes its panels, labels and buttons through these, so the scene reads as one design.
//   GameObject& dialog = UiWidgets::Dialog(canvas, "PauseDialog", {600, 560});
//   UiWidgets::Heading(dialog, "Title", {0, 190});
//   auto& resume = UiWidgets::TextButton(dialog, "ResumeButton", UiWidgets::ButtonKind::Primary, {0, 40});
//   resume.onClick.AddListener(ui, &GameUIController::...);
#include <string>
#include <string_view>

#include "engine/system/Math.h"

namespace engine {
class GameObject;
}  // namespace engine
namespace engine::ui {
class Button;
class Image;
class Label;
class RectTransform;
}  // namespace engine::ui

class UiWidgets {
 public:
  enum class ButtonKind { Primary, Secondary, Video, Disabled };

  // A child with a RectTransform of `size` centred at `position` from its parent's centre.
  static engine::GameObject& Node(engine::GameObject& parent, std::string name, engine::Vec2 position,
                                  engine::Vec2 size);
  // A child filling its parent (insets 0).
  static engine::GameObject& Fill(engine::GameObject& parent, std::string name);

  // A picture of the kit, at its own size unless a size is given; null sprite: a plain
  // rounded rectangle in `tint`.
  static engine::ui::Image& Picture(engine::GameObject& object, std::string_view spriteName,
                                    engine::Color tint = engine::Color::White());
  // A picture child that lets clicks through to what lies under it.
  static engine::ui::Image& Decoration(engine::GameObject& parent, std::string name, std::string_view spriteName,
                                       engine::Vec2 position, engine::Vec2 size,
                                       engine::Color tint = engine::Color::White());
  // The kit's 9-sliced sprite over the object's rectangle.
  static engine::ui::Image& Sliced(engine::GameObject& object, std::string_view spriteName, engine::Color tint);

  static engine::ui::Label& Text(engine::GameObject& object, std::string text, int size, engine::Color colour);
  // A label child in the dark text colour, centred, wrapping.
  static engine::ui::Label& Caption(engine::GameObject& parent, std::string name, engine::Vec2 position,
                                    engine::Vec2 size, int fontSize);
  // A bold title in the dark text colour.
  static engine::ui::Label& Heading(engine::GameObject& parent, std::string name, engine::Vec2 position);

  // A 9-sliced button with a press animation and a caption child "Text".
  static engine::ui::Button& TextButton(engine::GameObject& parent, std::string name, ButtonKind kind,
                                        engine::Vec2 position, engine::Vec2 size = {360.0f, 120.0f});
  // A button that is one picture of the kit (pause, close, slow-down).
  static engine::ui::Button& IconButton(engine::GameObject& parent, std::string name, std::string_view spriteName,
                                        engine::Vec2 position);
  // The caption of a TextButton.
  static engine::ui::Label* CaptionOf(engine::ui::Button& button);

  // An animated dialog: shadow, 9-sliced panel, a real-time "Show"/"Hide" animator, an
  // AniEvent and the Dialog component; inactive.
  static engine::GameObject& DialogPanel(engine::GameObject& parent, std::string name, engine::Vec2 size);
  // The same dialog without its component, for a dialog of its own kind (derived from Dialog),
  // which the caller adds; inactive.
  static engine::GameObject& DialogFrame(engine::GameObject& parent, std::string name, engine::Vec2 size);

  static constexpr const char* kCaptionName = "Text";
};
