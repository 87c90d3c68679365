#pragma once
// The game scene's background art: the colours a level may pick and the tile pictures,
// listed in Res/Background/Backgrounds.json (painted by tools/gen_backgrounds.py):
//   {"pixels_per_unit": 100, "colors": ["3B8FD9", ...], "tiles": ["Bubbles", ...]}
// Colours are hexadecimal RGB or RGBA, with or without "#"; a tile name is the picture
// Res/Background/<name>.png. The scene builder loads it once and hands the lists to
// GameBackgroundController (BgColors, BgTextures); the first colour and tile are the ones a
// level without a random pick shows.
//
// Broken entries are reported (file and entry) and left out; the rest is kept.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/system/Math.h"

class BackgroundArt {
 public:
  static constexpr std::string_view kCatalogue = "Res/Background/Backgrounds";
  static constexpr std::string_view kFolder = "Res/Background/";
  static constexpr float kDefaultPixelsPerUnit = engine::Sprite::kDefaultPixelsPerUnit;

  std::vector<engine::Color> colors;
  std::vector<std::string> tileNames;
  // The pictures of tileNames that loaded (Load only), all of one height.
  std::vector<engine::Sprite> tiles;
  float pixelsPerUnit = kDefaultPixelsPerUnit;
  // One line per problem, "<where>: <what>".
  std::vector<std::string> problems;

  // The catalogue's text; `where` names it in problems.
  static BackgroundArt Parse(std::string_view text, std::string_view where);
  // The catalogue resource and its tile pictures; every problem is also logged.
  static BackgroundArt Load(std::string_view catalogue = kCatalogue);

 private:
  void ReadColors(const nlohmann::json& catalogue, std::string_view where);
  void ReadTiles(const nlohmann::json& catalogue, std::string_view where);
  void LoadTiles(std::string_view where);
};
