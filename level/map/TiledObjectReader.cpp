#include "level/map/TiledObjectReader.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "level/map/MapPropertyReader.h"

using nlohmann::json;

namespace {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string TextOf(const json& object, const char* key) {
  const auto found = object.find(key);
  return (found != object.end() && found->is_string()) ? found->get<std::string>() : std::string();
}

bool Flag(const json& object, const char* key) {
  const auto found = object.find(key);
  return found != object.end() && found->is_boolean() && found->get<bool>();
}

// A finite number under `key`, `fallback` when the key is absent, nothing when it is not a number.
std::optional<float> NumberOf(const json& object, const char* key, std::optional<float> fallback) {
  const auto found = object.find(key);
  if (found == object.end()) return fallback;
  if (!found->is_number()) return std::nullopt;
  const auto value = found->get<double>();
  // The limit keeps the value well within float range, so the cast below cannot overflow.
  if (!std::isfinite(value) || std::fabs(value) > 1e9) return std::nullopt;
  return static_cast<float>(value);
}

std::string KnownClasses() {
  std::string known;
  for (const MapClassSpec& spec : MapPartCatalog::Classes())
    known += (known.empty() ? "" : ", ") + std::string(spec.Name);
  return known;
}

}  // namespace

std::optional<MapPartObject> TiledObjectReader::Read(const json& object, int id, engine::Vec2 layerOffset) {
  // The property reader returns values even when some were bad, so the count is compared at the
  // end. Comparing with this start value, not with zero, keeps earlier objects' problems from
  // rejecting this one.
  const std::size_t before = report_.Count();
  const MapClassSpec* spec = ClassOf(object, id);
  if (spec == nullptr) return std::nullopt;
  const std::optional<MapShape> shape = ShapeOf(object, id, *spec);
  if (!shape) return std::nullopt;
  MapPartObject out;
  out.Id = id;
  out.Class = spec->Name;
  out.Name = TextOf(object, "name");
  out.Shape = *shape;
  if (!Place(object, layerOffset, out)) return std::nullopt;
  const auto properties = object.find("properties");
  // A new reader for each object, since it remembers the names it has seen and would call the next
  // object's settings repeats.
  MapPropertyReader reader(spec->Name, id, report_);
  out.Properties = reader.Read(properties == object.end() ? nullptr : &*properties, spec->Properties);
  if (report_.Count() != before) return std::nullopt;
  return out;
}

const MapClassSpec* TiledObjectReader::ClassOf(const json& object, int id) {
  const std::string byClass = TextOf(object, "class");
  const std::string byType = TextOf(object, "type");
  // Both keys may be present if they agree; with two different names there is no telling which
  // spec applies.
  if (!byClass.empty() && !byType.empty() && byClass != byType) {
    report_.Object(id, "its class " + Quoted(byClass) + " and its type " + Quoted(byType) + " disagree");
    return nullptr;
  }
  const std::string name = byClass.empty() ? byType : byClass;
  if (name.empty()) {
    report_.Object(id, "has no class (Tiled 1.8 calls it Type); known: " + KnownClasses());
    return nullptr;
  }
  const MapClassSpec* spec = MapPartCatalog::Find(name);
  if (spec == nullptr) report_.Object(id, "unknown class " + Quoted(name) + " (known: " + KnownClasses() + ")");
  return spec;
}

std::optional<MapShape> TiledObjectReader::ShapeOf(const json& object, int id, const MapClassSpec& spec) {
  const char* unsupported = nullptr;
  if (object.contains("template"))
    unsupported = "a template instance (detach it: Tiled's Detach Template)";
  else if (object.contains("gid"))
    unsupported = "a tile object";
  else if (object.contains("polygon"))
    unsupported = "a polygon";
  else if (object.contains("polyline"))
    unsupported = "a polyline";
  else if (object.contains("text"))
    unsupported = "a text";
  if (unsupported != nullptr) {
    report_.Object(id, std::string(spec.Name) + ": is " + unsupported + "; it must be a " + spec.ShapesText());
    return std::nullopt;
  }
  const MapShape shape = Flag(object, "point")     ? MapShape::Point
                         : Flag(object, "ellipse") ? MapShape::Ellipse
                                                   : MapShape::Rectangle;
  if (!spec.Allows(shape)) {
    report_.Object(id,
                   std::string(spec.Name) + ": is a " + MapShapeName(shape) + "; it must be a " + spec.ShapesText());
    return std::nullopt;
  }
  return shape;
}

bool TiledObjectReader::Place(const json& object, engine::Vec2 layerOffset, MapPartObject& out) {
  // With no fallback, a missing x or y fails just as a mistyped one does. A missing width or
  // height becomes 0, which suits a point and is refused below for other shapes.
  const auto x = NumberOf(object, "x", std::nullopt);
  const auto y = NumberOf(object, "y", std::nullopt);
  const auto width = NumberOf(object, "width", 0.0f);
  const auto height = NumberOf(object, "height", 0.0f);
  const auto rotation = NumberOf(object, "rotation", 0.0f);
  if (!x || !y || !width || !height || !rotation) {
    report_.Object(out.Id, out.Class + ": x, y, width, height and rotation must be numbers (x and y are needed)");
    return false;
  }
  // The layer offset is in pixels with y down, so it is added before the axes convert the
  // position.
  const engine::Vec2 corner = engine::Vec2{*x, *y} + layerOffset;
  // A point takes just a position; its Size and Rotation keep the values MapPartObject starts
  // with, even if the file gives others.
  if (out.Shape == MapShape::Point) {
    out.Position = axes_.Point(corner);
    return true;
  }
  if (*width <= 0.0f || *height <= 0.0f) {
    report_.Object(out.Id, out.Class + ": a " + MapShapeName(out.Shape) + " needs a width and a height above 0");
    return false;
  }
  // Tiled turns an object about its corner, so the rotation moves the centre as well as setting
  // the angle. Both lines must use the same rotation, the angle with its sign turned: 90 clockwise
  // becomes -90.
  out.Position = axes_.Centre(corner, {*width, *height}, *rotation);
  out.Size = TiledAxes::Size({*width, *height});
  out.Rotation = TiledAxes::Angle(*rotation);
  return true;
}
