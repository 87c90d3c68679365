#pragma once
// The look of the game scene's interface, one place for every builder: the palette and the
// sprites of the art kit (resources/Res/UI/UiKit.json, read once), the font sizes and the
// margins. A missing or broken kit is logged once and every colour falls back to the built-in
// palette, every sprite to a plain rounded colour, so the interface still builds.
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/system/Math.h"
#include "engine/ui/ImageGeometry.h"

class UiStyle {
 public:
  // Canvas units of the 750-wide reference canvas.
  static constexpr int kTitleSize = 60;
  static constexpr int kHeadingSize = 52;
  static constexpr int kBodySize = 40;
  static constexpr int kButtonTextSize = 44;
  static constexpr int kSmallSize = 32;
  static constexpr float kMargin = 28.0f;        // from the screen's (safe) edges
  static constexpr float kGap = 20.0f;           // between neighbours
  static constexpr float kCornerRadius = 28.0f;  // plain-colour panels
  static constexpr float kButtonHeight = 120.0f;
  static constexpr float kDialogWidth = 600.0f;
  static constexpr float kBlackBgAlpha = 0.6f;

  struct SpriteInfo {
    engine::Sprite sprite;
    engine::ui::SliceBorders border;  // in sprite pixels; zero: not 9-sliced
    engine::Vec2 size;                // canvas units (the kit is drawn at 2x)
  };

  static const UiStyle& Get();
  // Read the kit again (tests that change the resource roots).
  static void Reload();

  engine::Color background, panel, textDark, textLight, primary, accent, success, danger, coinGold, disabled;
  // Canvas units one sprite pixel covers.
  float unitsPerPixel = 0.5f;

  // The kit's sprite of that name ("Button-Primary"), or null when the kit lacks it.
  const SpriteInfo* Sprite(std::string_view name) const;

 private:
  UiStyle();
  void Load();
  void Read(const nlohmann::json& kit);
  std::map<std::string, SpriteInfo, std::less<>> sprites_;
};
