/*
 * Turns a JSON catalogue into lists of colours and tile pictures, collecting a line of text for
 * each thing it has to leave out. Load finds and reads the text, Parse fills the colours, tile
 * names and scale from it, and LoadTiles then turns the names into sprites. That order matters,
 * since the pictures are loaded with the scale Parse has read. Parse touches no picture and logs
 * nothing; Load logs the collected problems once at the end.
 */
#include "level/BackgroundArt.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "core/Log.h"
#include "data/HexColor.h"
#include "engine/resources/Resources.h"

using nlohmann::json;

namespace {

// The index counts from 0 in the catalogue's own list, so "colors[2]" is the third entry there,
// whatever was left out before it.
std::string Entry(std::string_view list, std::size_t index) {
  return std::string(list) + "[" + std::to_string(index) + "]";
}

}  // namespace

BackgroundArt BackgroundArt::Parse(std::string_view text, std::string_view where) {
  BackgroundArt art;
  const std::string place(where);
  json catalogue;
  try {
    catalogue = json::parse(text);
  } catch (const json::exception& e) {  // a syntax error, or a number beyond a double
    art.problems.push_back(place + ": not JSON: " + e.what());
    return art;
  }
  if (!catalogue.is_object()) {
    art.problems.push_back(place + ": expected an object with \"colors\" and \"tiles\"");
    return art;
  }
  // The key is optional: without it the default stands and nothing is reported. The check also
  // keeps the [] below from adding a null entry, as it does for a missing key on a json that is
  // not const.
  if (catalogue.contains("pixels_per_unit")) {
    const json& ppu = catalogue["pixels_per_unit"];
    if (ppu.is_number() && ppu.get<double>() > 0.0 && std::isfinite(ppu.get<double>())) {
      art.pixelsPerUnit = ppu.get<float>();
    } else {
      art.problems.push_back(place + ": pixels_per_unit must be a positive number; " +
                             std::to_string(static_cast<int>(kDefaultPixelsPerUnit)) + " is used");
    }
  }
  // The two lists are read independently, so a missing or malformed "colors" still leaves the
  // tiles usable.
  art.ReadColors(catalogue, place);
  art.ReadTiles(catalogue, place);
  return art;
}

void BackgroundArt::ReadColors(const json& catalogue, std::string_view where) {
  const std::string place(where);
  const auto found = catalogue.find("colors");
  if (found == catalogue.end() || !found->is_array()) {
    problems.push_back(place + ": \"colors\" must be a list of hexadecimal colours");
    return;
  }
  for (std::size_t i = 0; i < found->size(); ++i) {
    const json& entry = (*found)[i];
    // Stays empty for an entry that is not a string, so a bare number ends in the same report as
    // text that does not parse.
    std::optional<engine::Color> color;
    if (entry.is_string()) {
      std::string_view hex = entry.get_ref<const std::string&>();
      // Drops a single leading "#", so "#3B8FD9" and "3B8FD9" reach the parser alike.
      if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
      color = HexColor::Parse(hex);
    }
    if (color) {
      colors.push_back(*color);
    } else {
      problems.push_back(place + ": " + Entry("colors", i) + " " + entry.dump() +
                         " is not a colour (RRGGBB or RRGGBBAA); left out");
    }
  }
}

void BackgroundArt::ReadTiles(const json& catalogue, std::string_view where) {
  const std::string place(where);
  const auto found = catalogue.find("tiles");
  if (found == catalogue.end() || !found->is_array()) {
    problems.push_back(place + ": \"tiles\" must be a list of picture names");
    return;
  }
  for (std::size_t i = 0; i < found->size(); ++i) {
    const json& entry = (*found)[i];
    // A name is a file in the background folder, never a path that leaves it.
    if (entry.is_string() && !entry.get_ref<const std::string&>().empty() &&
        entry.get_ref<const std::string&>().find_first_of("/\\") == std::string::npos) {
      tileNames.push_back(entry.get<std::string>());
    } else {
      problems.push_back(place + ": " + Entry("tiles", i) + " " + entry.dump() + " is not a picture name in " +
                         std::string(kFolder) + "; left out");
    }
  }
}

BackgroundArt BackgroundArt::Load(std::string_view catalogue) {
  const auto file = engine::Resources::FindText(catalogue);
  const std::string where = file ? file->string() : std::string(catalogue);
  BackgroundArt art;
  // A catalogue that is not found and one that is found but gives no text both end in the else
  // branch.
  if (const auto text = file ? engine::Resources::LoadText(catalogue) : std::nullopt) {
    art = Parse(*text, where);
    art.LoadTiles(where);
  } else {
    art.problems.push_back(where + ": the background catalogue is missing; no colours or tiles to pick from");
  }
  // Comes after LoadTiles so that problems with the text and with the pictures are both logged.
  for (const std::string& problem : art.problems) Log::e(problem);
  return art;
}

// The first tile that loads sets the height, not the first one listed: if A is missing, B is 10
// units high and C 12, only B is kept. So `tiles` can be shorter than `tileNames`, and an index
// into one does not fit the other.
void BackgroundArt::LoadTiles(std::string_view where) {
  const std::string place(where);
  for (const std::string& name : tileNames) {
    const std::string path = std::string(kFolder) + name;
    engine::Sprite sprite = engine::Sprite::Load(path, pixelsPerUnit);
    if (!sprite) {
      problems.push_back(place + ": tile \"" + name + "\" (" + path + ") is missing or broken; left out");
      continue;
    }
    // The leapfrog measures one tile and steps by its height: a taller or shorter picture
    // would overlap or leave a gap wherever it is picked.
    if (!tiles.empty() && sprite.size().y != tiles.front().size().y) {
      problems.push_back(place + ": tile \"" + name + "\" is " + std::to_string(sprite.size().y) +
                         " units high, the first tile " + std::to_string(tiles.front().size().y) +
                         "; tiles must be of one height; left out");
      continue;
    }
    tiles.push_back(std::move(sprite));
  }
}
