/*
 * Keeps one shared style object, built on first use and handed out read-only. The constructor sets
 * the built-in palette, then Load parses the kit and Read overwrites colours, scale and sprites
 * one by one, so a value that cannot be read keeps what it had. Reload replaces the whole object:
 * references from Get and pointers from Sprite taken before it are dangling afterwards and must be
 * fetched again.
 */
#include "scenes/game/UiStyle.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "core/Log.h"
#include "data/HexColor.h"
#include "engine/resources/Resources.h"

namespace {

constexpr const char* kKitPath = "Res/UI/UiKit.json";

std::unique_ptr<UiStyle>& Slot() {
  static std::unique_ptr<UiStyle> style;
  return style;
}

// One leading '#' is dropped before parsing. A palette that is not a JSON object finds no names at
// all, so each colour falls back with its own log line.
engine::Color Colour(const nlohmann::json& palette, const char* name, engine::Color fallback) {
  const auto found = palette.find(name);
  if (found == palette.end() || !found->is_string()) {
    Log::e(std::string(kKitPath) + ": the palette has no colour \"" + name + "\"; using the built-in one");
    return fallback;
  }
  std::string text = found->get<std::string>();
  if (!text.empty() && text.front() == '#') text.erase(0, 1);
  if (auto colour = HexColor::Parse(text)) return *colour;
  Log::e(std::string(kKitPath) + ": the colour \"" + name + "\" is not a hex colour; using the built-in one");
  return fallback;
}

}  // namespace

const UiStyle& UiStyle::Get() {
  auto& style = Slot();
  // The constructor is private, so std::make_unique could not call it.
  if (!style) style.reset(new UiStyle());
  return *style;
}

void UiStyle::Reload() { Slot().reset(new UiStyle()); }

UiStyle::UiStyle()
    : background{0.23f, 0.56f, 0.85f, 1.0f},
      panel{1.0f, 0.98f, 0.95f, 1.0f},
      textDark{0.24f, 0.17f, 0.37f, 1.0f},
      textLight{1.0f, 1.0f, 1.0f, 1.0f},
      primary{1.0f, 0.62f, 0.11f, 1.0f},
      accent{0.61f, 0.48f, 1.0f, 1.0f},
      success{0.36f, 0.76f, 0.23f, 1.0f},
      danger{0.91f, 0.26f, 0.42f, 1.0f},
      coinGold{1.0f, 0.77f, 0.19f, 1.0f},
      disabled{0.71f, 0.68f, 0.77f, 1.0f} {
  Load();
}

void UiStyle::Load() {
  const std::optional<std::string> text = engine::Resources::LoadText(kKitPath);
  if (!text) return;  // logged by Resources
  // The last argument turns parse exceptions off: broken text gives a discarded value, tested
  // next.
  const nlohmann::json kit = nlohmann::json::parse(*text, nullptr, false);
  if (kit.is_discarded() || !kit.is_object()) {
    Log::e(std::string(kKitPath) + ": not a JSON object; using plain colours");
    return;
  }
  try {
    // Values are stored as they are read, so when one of the wrong type throws, the colours and
    // sprites before it stay.
    Read(kit);
  } catch (const nlohmann::json::exception& error) {
    Log::e(std::string(kKitPath) + ": " + error.what() + "; the rest of the kit is left out");
  }
}

void UiStyle::Read(const nlohmann::json& kit) {
  const nlohmann::json palette = kit.value("palette", nlohmann::json::object());
  background = Colour(palette, "background", background);
  panel = Colour(palette, "panel", panel);
  textDark = Colour(palette, "text_dark", textDark);
  textLight = Colour(palette, "text_light", textLight);
  primary = Colour(palette, "primary", primary);
  accent = Colour(palette, "accent", accent);
  success = Colour(palette, "success", success);
  danger = Colour(palette, "danger", danger);
  coinGold = Colour(palette, "coin_gold", coinGold);
  disabled = Colour(palette, "disabled", disabled);
  const float pixelsPerUnit = kit.value("pixels_per_reference_unit", 2.0f);
  // Has to precede the sprites, whose sizes it scales. Zero or less would give no usable scale and
  // leaves the default 0.5.
  if (pixelsPerUnit > 0.0f) unitsPerPixel = 1.0f / pixelsPerUnit;
  const nlohmann::json list = kit.value("sprites", nlohmann::json::array());
  for (const nlohmann::json& entry : list) {
    if (!entry.is_object() || !entry.contains("name") || !entry.contains("resource")) continue;
    const std::string name = entry.value("name", "");
    SpriteInfo info;
    info.sprite = engine::Sprite::Load(entry.value("resource", ""));
    if (!info.sprite) continue;  // logged by the loader
    // At 0.5 units a pixel, [200, 100] becomes 100 by 50 units.
    const auto size = entry.value("size", std::vector<float>{});
    if (size.size() == 2) info.size = {size[0] * unitsPerPixel, size[1] * unitsPerPixel};
    // Borders stay in pixels and are only reordered: [10, 20, 30, 40] is stored as {10, 40, 30,
    // 20}.
    const auto border = entry.value("border", std::vector<float>{});
    // The kit lists left, top, right, bottom.
    if (border.size() == 4) info.border = {border[0], border[3], border[2], border[1]};
    sprites_[name] = std::move(info);
  }
}

const UiStyle::SpriteInfo* UiStyle::Sprite(std::string_view name) const {
  const auto found = sprites_.find(name);
  return found == sprites_.end() ? nullptr : &found->second;
}
