#include "level/map/TiledMapReader.h"

#include <nlohmann/json.hpp>

#include "level/map/MapPartCatalog.h"
#include "level/map/MapPartLimits.h"
#include "level/map/MapPartRules.h"
#include "level/map/MapPropertyReader.h"
#include "level/map/TiledAxes.h"
#include "level/map/TiledObjectReader.h"

using nlohmann::json;

namespace {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string TextOf(const json& value, const char* key) {
  const auto found = value.find(key);
  return (found != value.end() && found->is_string()) ? found->get<std::string>() : std::string();
}

// Zero stands for absent, not whole, not positive or above a million, so callers need a single
// test.
int PositiveInt(const json& map, const char* key) {
  const auto found = map.find(key);
  if (found == map.end() || !found->is_number_integer()) return 0;
  const auto value = found->get<std::int64_t>();
  return (value > 0 && value <= 1'000'000) ? static_cast<int>(value) : 0;
}

float Offset(const json& layer, const char* key) {
  const auto found = layer.find(key);
  return (found != layer.end() && found->is_number()) ? static_cast<float>(found->get<double>()) : 0.0f;
}

}  // namespace

std::optional<MapPartFile> TiledMapReader::Read(const json& map) {
  MapPartFile part;
  part.FileName = report_.File();
  if (!ReadFrame(map, part)) return std::nullopt;
  const TiledAxes axes(part.Width * MapPartFile::PixelsPerUnit, pixelHeight_);
  ReadLayers(map["layers"], {}, axes, part);
  MapPartLimits::Check(part, report_);
  MapPartRules::Check(part, report_);
  if (report_.Count() != 0) return std::nullopt;
  return part;
}

bool TiledMapReader::ReadFrame(const json& map, MapPartFile& part) {
  // A missing type is accepted, but one that is present must be "map". The object test comes
  // first, so the later lookups have keys to search.
  const bool looksLikeMap = map.is_object() && map.contains("layers") && map["layers"].is_array() &&
                            (!map.contains("type") || TextOf(map, "type") == "map");
  if (!looksLikeMap) {
    report_.Map("not a Tiled map (a JSON map has \"type\": \"map\" and a list of \"layers\")");
    return false;
  }
  const int width = PositiveInt(map, "width");
  const int height = PositiveInt(map, "height");
  const int tileWidth = PositiveInt(map, "tilewidth");
  const int tileHeight = PositiveInt(map, "tileheight");
  if (width == 0 || height == 0 || tileWidth == 0 || tileHeight == 0) {
    report_.Map("the map needs whole positive width, height, tilewidth and tileheight");
    return false;
  }
  if (const std::string orientation = TextOf(map, "orientation"); !orientation.empty() && orientation != "orthogonal") {
    report_.Map("the map is " + orientation + "; a part is an orthogonal map");
    return false;
  }
  if (map.contains("infinite") && map["infinite"] == true) {
    report_.Map("the map is infinite; a part is a fixed map 500 pixels wide (Map > Map Properties > Infinite off)");
    return false;
  }
  const float pixelWidth = static_cast<float>(width) * static_cast<float>(tileWidth);
  pixelHeight_ = static_cast<float>(height) * static_cast<float>(tileHeight);
  // Exact comparison works because both factors are whole numbers and 500 is exact in a float. Ten
  // tiles of 50 pass as well as five of 100.
  if (pixelWidth != MapPartFile::PartPixelWidth) {
    report_.Map("the map is " + MapPartCatalog::ValueText(pixelWidth) + " pixels wide; a part is 500 (5 tiles of 100)");
    return false;
  }
  part.Width = pixelWidth / MapPartFile::PixelsPerUnit;
  // A bad setting of the map is reported and its default used, so the objects are still read
  // and checked against a sensible frame.
  const auto properties = map.find("properties");
  MapPropertyReader reader("map", 0, report_);
  const auto values = reader.Read(properties == map.end() ? nullptr : &*properties, MapPartCatalog::MapProperties(),
                                  {{"Height", pixelHeight_ / MapPartFile::PixelsPerUnit}});
  // Complete has filled in Height from the default given above if the file left it out or gave a
  // bad one. The lookup relies on the catalog listing Height as a float setting; otherwise at or
  // get would throw.
  part.Height = std::get<float>(values.at("Height"));
  return true;
}

void TiledMapReader::ReadLayers(const json& layers, engine::Vec2 offset, const TiledAxes& axes, MapPartFile& part) {
  for (const json& layer : layers) {
    if (!layer.is_object()) {
      report_.Map("a layer that is not a JSON object");
      continue;
    }
    // Offsets add up on the way down: a group at (10, 0) holding a layer at (5, 20) places that
    // layer's objects at (15, 20).
    const engine::Vec2 here = offset + engine::Vec2{Offset(layer, "offsetx"), Offset(layer, "offsety")};
    const std::string type = TextOf(layer, "type");
    if (type == "group" && layer.contains("layers") && layer["layers"].is_array()) {
      ReadLayers(layer["layers"], here, axes, part);
    } else if (type == "objectgroup") {
      ReadObjects(layer, here, axes, part);
    } else {
      // Tile and image layers end here, as does a group without a list of layers; each is a
      // problem, not something passed over.
      report_.Map("layer " + Quoted(TextOf(layer, "name")) + " is a " + (type.empty() ? "layer of no type" : type) +
                  " layer; a part's content lives in object layers only");
    }
  }
}

void TiledMapReader::ReadObjects(const json& layer, engine::Vec2 offset, const TiledAxes& axes, MapPartFile& part) {
  const auto objects = layer.find("objects");
  if (objects == layer.end() || !objects->is_array()) {
    report_.Map("object layer " + Quoted(TextOf(layer, "name")) + " has no list of objects");
    return;
  }
  TiledObjectReader reader(axes, report_);
  for (const json& object : *objects) {
    const int id = object.is_object() ? PositiveInt(object, "id") : 0;
    if (id == 0) {
      report_.Map("an object without a positive whole id in layer " + Quoted(TextOf(layer, "name")));
      continue;
    }
    // The set spans all layers, because a MapObjectRef names an object by id within the whole
    // part. An id is taken even if its object then fails to read.
    if (!ids_.insert(id).second) {
      report_.Object(id, "a second object with this id");
      continue;
    }
    // An object with a problem is left out, but the loop goes on so that the rest are checked too.
    if (auto read = reader.Read(object, id, offset)) part.Objects.push_back(std::move(*read));
  }
}
