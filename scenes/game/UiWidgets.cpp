/*
 * Composes interface nodes in layers: Node and Fill make a child rectangle, Picture and Sliced put
 * an image on an object that already has one, and the button and dialog functions combine these
 * with a caption, animator and components. Sprites and colours are read from UiStyle at the moment
 * of building, so a later UiStyle::Reload does not restyle nodes already made. When the kit lacks
 * a sprite, the image becomes a plain rounded colour, and the objects and components around it
 * stay the same. Nothing is kept between calls; callers hold on to the returned references.
 */
#include "scenes/game/UiWidgets.h"

#include <utility>

#include "core/AniEvent.h"
#include "engine/render/FontLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIAnimations.h"
#include "scenes/game/UiStyle.h"
#include "ui/game/Dialog.h"
#include "ui/game/GameMenuItem.h"

using engine::GameObject;
using engine::Vec2;
namespace eui = engine::ui;

namespace {

// The return after the switch serves a value outside the enumerators, such as one cast from an
// integer.
const char* ButtonSprite(UiWidgets::ButtonKind kind) {
  switch (kind) {
    case UiWidgets::ButtonKind::Primary:
      return "Button-Primary";
    case UiWidgets::ButtonKind::Secondary:
      return "Button-Secondary";
    case UiWidgets::ButtonKind::Video:
      return "Button-Video";
    case UiWidgets::ButtonKind::Disabled:
      return "Button-Disabled";
  }
  return "Button-Primary";
}

// The colour that tells the kinds apart when the kit has no sprite for the button. A new kind
// needs a case here and in ButtonSprite, or it looks like Primary.
engine::Color ButtonFallback(UiWidgets::ButtonKind kind) {
  const UiStyle& style = UiStyle::Get();
  switch (kind) {
    case UiWidgets::ButtonKind::Primary:
      return style.primary;
    case UiWidgets::ButtonKind::Secondary:
      return style.accent;
    case UiWidgets::ButtonKind::Video:
      return style.success;
    case UiWidgets::ButtonKind::Disabled:
      return style.disabled;
  }
  return style.primary;
}

}  // namespace

GameObject& UiWidgets::Node(GameObject& parent, std::string name, Vec2 position, Vec2 size) {
  eui::RectTransform& rect = eui::RectTransform::Create(std::move(name), parent);
  rect.Place({0.5f, 0.5f}, position, size);
  return rect.gameObject();
}

GameObject& UiWidgets::Fill(GameObject& parent, std::string name) {
  eui::RectTransform& rect = eui::RectTransform::Create(std::move(name), parent);
  rect.Stretch();
  return rect.gameObject();
}

// Does not resize the object: the caller's rectangle decides the room, and a kit sprite keeps its
// proportions inside it. The plain fallback fills the rectangle and does not set the aspect flag.
eui::Image& UiWidgets::Picture(GameObject& object, std::string_view spriteName, engine::Color tint) {
  const UiStyle::SpriteInfo* info = UiStyle::Get().Sprite(spriteName);
  if (info == nullptr) {
    auto& plain = object.AddComponent<eui::Image>(tint);
    plain.SetCornerRadius(UiStyle::kCornerRadius);
    return plain;
  }
  auto& image = object.AddComponent<eui::Image>(info->sprite);
  image.SetColor(tint);
  image.SetPreserveAspect(true);
  return image;
}

eui::Image& UiWidgets::Decoration(GameObject& parent, std::string name, std::string_view spriteName, Vec2 position,
                                  Vec2 size, engine::Color tint) {
  eui::Image& image = Picture(Node(parent, std::move(name), position, size), spriteName, tint);
  image.SetRaycastTarget(false);
  return image;
}

// A sprite without borders cannot be stretched by its middle, so it goes through Picture and keeps
// its aspect instead. Borders are in sprite pixels and are scaled to canvas units: at 0.5 units
// per pixel a 40-pixel border covers 20 units.
eui::Image& UiWidgets::Sliced(GameObject& object, std::string_view spriteName, engine::Color tint) {
  const UiStyle& style = UiStyle::Get();
  const UiStyle::SpriteInfo* info = style.Sprite(spriteName);
  if (info == nullptr || info->border.IsZero()) return Picture(object, spriteName, tint);
  auto& image = object.AddComponent<eui::Image>(info->sprite);
  image.SetColor(tint);
  image.SetType(eui::ImageType::Sliced);
  image.SetBorders(info->border);
  image.SetBorderScale(style.unitsPerPixel);
  return image;
}

eui::Label& UiWidgets::Text(GameObject& object, std::string text, int size, engine::Color colour) {
  auto& label = object.AddComponent<eui::Label>(std::move(text));
  label.SetFontSize(size);
  label.SetColor(colour);
  return label;
}

eui::Label& UiWidgets::Caption(GameObject& parent, std::string name, Vec2 position, Vec2 size, int fontSize) {
  GameObject& object = Node(parent, std::move(name), position, size);
  return Text(object, "", fontSize, UiStyle::Get().textDark);
}

eui::Label& UiWidgets::Heading(GameObject& parent, std::string name, Vec2 position) {
  eui::Label& label =
      Caption(parent, std::move(name), position, {UiStyle::kDialogWidth - 80.0f, 90.0f}, UiStyle::kHeadingSize);
  label.SetFont(std::string(engine::FontLibrary::kSansBold));
  return label;
}

eui::Button& UiWidgets::TextButton(GameObject& parent, std::string name, ButtonKind kind, Vec2 position, Vec2 size) {
  GameObject& object = Node(parent, std::move(name), position, size);
  const UiStyle& style = UiStyle::Get();
  const UiStyle::SpriteInfo* info = style.Sprite(ButtonSprite(kind));
  // A kit sprite is tinted white to keep its own colours; without one the fallback colour has to
  // show the kind.
  eui::Image& face = info != nullptr ? Sliced(object, ButtonSprite(kind), engine::Color::White())
                                     : Picture(object, "", ButtonFallback(kind));
  auto& button = object.AddComponent<eui::Button>();
  button.SetTargetGraphic(&face);
  // The menu item points at the animator on this same object, so the two live and go together.
  object.AddComponent<GameMenuItem>().AnimatorRef = &eui::UIAnimations::AddPressAnimator(object);
  // The caption sits a little above the middle: the kit's buttons have a darker lip below.
  GameObject& caption = Node(object, kCaptionName, {0.0f, 4.0f}, {size.x - 40.0f, size.y - 24.0f});
  // Starts empty; the caller or the text table fills it in. On a 360 x 120 button the caption's
  // box is 320 x 96.
  eui::Label& text = Text(caption, "", UiStyle::kButtonTextSize, style.textLight);
  text.SetFont(std::string(engine::FontLibrary::kSansBold));
  text.SetShadow({0.0f, -3.0f}, {0.0f, 0.0f, 0.0f, 0.25f});
  return button;
}

eui::Button& UiWidgets::IconButton(GameObject& parent, std::string name, std::string_view spriteName, Vec2 position) {
  const UiStyle::SpriteInfo* info = UiStyle::Get().Sprite(spriteName);
  // The kit's size for the icon, or a 96-unit square that can still be tapped when the sprite is
  // missing.
  const Vec2 size = info != nullptr ? info->size : Vec2{96.0f, 96.0f};
  GameObject& object = Node(parent, std::move(name), position, size);
  eui::Image& face = Picture(object, spriteName, info != nullptr ? engine::Color::White() : UiStyle::Get().primary);
  auto& button = object.AddComponent<eui::Button>();
  button.SetTargetGraphic(&face);
  object.AddComponent<GameMenuItem>().AnimatorRef = &eui::UIAnimations::AddPressAnimator(object);
  return button;
}

// Finds the child by name, so renaming it breaks the lookup. Gives null for a button without such
// a child, as IconButton makes them; callers test the result.
eui::Label* UiWidgets::CaptionOf(eui::Button& button) {
  GameObject* caption = button.gameObject().FindChild(kCaptionName);
  return caption != nullptr ? caption->GetComponent<eui::Label>() : nullptr;
}

GameObject& UiWidgets::DialogPanel(GameObject& parent, std::string name, Vec2 size) {
  GameObject& dialog = DialogFrame(parent, std::move(name), size);
  // Added after DialogFrame has already switched the object off, so the component joins an
  // inactive dialog.
  dialog.AddComponent<Dialog>();
  return dialog;
}

GameObject& UiWidgets::DialogFrame(GameObject& parent, std::string name, Vec2 size) {
  const UiStyle& style = UiStyle::Get();
  GameObject& dialog = Node(parent, std::move(name), {0.0f, 0.0f}, size);
  // Made before the panel so that it lies behind it. It reaches 48 units past the dialog on each
  // side and is shifted 8 down: a 600 x 900 dialog gets a 696 x 996 shadow.
  GameObject& shadow = Node(dialog, "Shadow", {0.0f, -8.0f}, {size.x + 96.0f, size.y + 96.0f});
  // Touches on the shadow's margin outside the panel pass through.
  Sliced(shadow, "Shadow", engine::Color::White()).SetRaycastTarget(false);
  // The panel takes touches, so a tap on it never reaches what lies behind the dialog.
  GameObject& face = Fill(dialog, "Panel");
  Sliced(face, "Panel", style.panel);
  eui::UIAnimations::AddDialogAnimator(dialog);
  dialog.AddComponent<AniEvent>();
  dialog.SetActive(false);
  return dialog;
}
