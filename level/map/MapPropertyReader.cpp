#include "level/map/MapPropertyReader.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/system/NumberText.h"

using nlohmann::json;

namespace {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Tiled leaves the type out of nothing it writes, but a hand-written property without one
// is a string, as in Tiled.
std::string DeclaredType(const json& property) {
  const auto found = property.find("type");
  return (found != property.end() && found->is_string()) ? found->get<std::string>() : "string";
}

std::optional<float> ParseNumber(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  return engine::NumberText::ParseFloat(text);
}

// Splits at the first bar: "1.5| -2" gives (1.5, -2), while "1|2|3" fails because "2|3" is not a
// number.
std::optional<engine::Vec2> ParsePair(std::string_view text) {
  const std::size_t bar = text.find('|');
  if (bar == std::string_view::npos) return std::nullopt;
  const auto a = ParseNumber(text.substr(0, bar));
  const auto b = ParseNumber(text.substr(bar + 1));
  if (!a || !b) return std::nullopt;
  return engine::Vec2{*a, *b};
}

// Text, pairs and object references have no zero here, so a setting that depends on one of them
// counts as needed once it is present.
bool IsZero(const MapPartValue& value) {
  if (const int* i = std::get_if<int>(&value)) return *i == 0;
  if (const float* f = std::get_if<float>(&value)) return *f == 0.0f;
  if (const bool* b = std::get_if<bool>(&value)) return !*b;
  return false;
}

}  // namespace

MapPropertyReader::MapPropertyReader(std::string owner, int objectId, MapPartReport& report)
    : owner_(std::move(owner)), objectId_(objectId), report_(report) {}

void MapPropertyReader::Problem(const std::string& message) {
  if (objectId_ == 0)
    report_.Map(owner_ + ": " + message);
  else
    report_.Object(objectId_, owner_ + ": " + message);
}

MapPropertyReader::Values MapPropertyReader::Read(const json* properties, const std::vector<MapPropertySpec>& specs,
                                                  const Values& defaults) {
  Values values;
  if (properties != nullptr && !properties->is_null()) {
    if (!properties->is_array()) {
      Problem("properties must be a list of {name, type, value} (as Tiled 1.2 and later write them)");
    } else {
      for (const json& property : *properties) ReadOne(property, specs, values);
    }
  }
  // Runs even when the list is absent or malformed, so defaults are filled and required settings
  // are still reported.
  Complete(specs, defaults, values);
  return values;
}

void MapPropertyReader::ReadOne(const json& property, const std::vector<MapPropertySpec>& specs, Values& values) {
  if (!property.is_object() || !property.contains("name") || !property["name"].is_string()) {
    Problem("a property without a name");
    return;
  }
  const std::string name = property["name"].get<std::string>();
  const MapPropertySpec* spec = nullptr;
  for (const MapPropertySpec& candidate : specs) {
    if (name == candidate.Name) spec = &candidate;
  }
  if (spec == nullptr) {
    std::string known;
    for (const MapPropertySpec& s : specs) known += (known.empty() ? "" : ", ") + std::string(s.Name);
    Problem("unknown property " + Quoted(name) +
            (known.empty() ? " (this class has none)" : " (known: " + known + ")"));
    return;
  }
  if (!seen_.insert(name).second) {
    Problem("property " + name + " is given twice");
    return;
  }
  MapPartValue value;
  if (!Convert(property, *spec, value)) return;
  if (const auto bad = spec->CheckValue(value)) {
    Problem(*bad);
    return;
  }
  values.emplace(name, std::move(value));
}

bool MapPropertyReader::Convert(const json& property, const MapPropertySpec& spec, MapPartValue& value) {
  const std::string declared = DeclaredType(property);
  const json& raw = property.contains("value") ? property["value"] : json();
  const std::string wanted = MapPartCatalog::TiledType(spec.Type);
  const bool typeFits = declared == wanted || (spec.Type == MapPropertyType::Float && declared == "int");
  const std::string expected = std::string(spec.Name) + " must be a Tiled " + wanted +
                               (spec.Type == MapPropertyType::Pair ? " \"a|b\"" : "") +
                               (spec.AllowedText().empty() ? "" : " (" + spec.AllowedText() + ")");
  if (!typeFits) {
    Problem("property " + std::string(spec.Name) + " is declared " + declared + "; " + expected);
    return false;
  }
  const std::string shown = raw.is_string() ? Quoted(raw.get<std::string>()) : raw.dump();
  const auto mistyped = [&] {
    Problem("property " + std::string(spec.Name) + " has the value " + shown + "; " + expected);
    return false;
  };
  switch (spec.Type) {
    case MapPropertyType::Bool:
      if (!raw.is_boolean()) return mistyped();
      value = raw.get<bool>();
      return true;
    case MapPropertyType::Int:
    case MapPropertyType::Object: {
      if (!raw.is_number_integer()) return mistyped();
      const auto number = raw.get<std::int64_t>();
      if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return mistyped();
      if (spec.Type == MapPropertyType::Int)
        value = static_cast<int>(number);
      else
        value = MapObjectRef{static_cast<int>(number)};
      return true;
    }
    case MapPropertyType::Float: {
      if (!raw.is_number()) return mistyped();
      const auto number = raw.get<double>();
      if (!std::isfinite(number) || std::fabs(number) > static_cast<double>(std::numeric_limits<float>::max())) {
        return mistyped();
      }
      value = static_cast<float>(number);
      return true;
    }
    case MapPropertyType::Enum:
      if (!raw.is_string()) return mistyped();
      value = raw.get<std::string>();
      return true;
    case MapPropertyType::Pair: {
      const auto pair = raw.is_string() ? ParsePair(raw.get<std::string>()) : std::nullopt;
      if (!pair) return mistyped();
      value = *pair;
      return true;
    }
  }
  return mistyped();
}

void MapPropertyReader::Complete(const std::vector<MapPropertySpec>& specs, const Values& defaults, Values& values) {
  // A value from the file wins, then the caller's default, then the spec's own. A setting whose
  // value was refused also gets its default.
  for (const MapPropertySpec& spec : specs) {
    if (values.contains(spec.Name)) continue;
    if (const auto given = defaults.find(spec.Name); given != defaults.end()) {
      values.emplace(spec.Name, given->second);
    } else if (spec.Default) {
      values.emplace(spec.Name, *spec.Default);
    }
  }
  // A second pass, because a condition may depend on a setting that got its value from a default
  // in the first pass, wherever it stands in the list.
  for (const MapPropertySpec& spec : specs) {
    if (values.contains(spec.Name) || seen_.contains(spec.Name)) continue;
    if (*spec.RequiredWhenNonZero != '\0') {
      const auto other = values.find(spec.RequiredWhenNonZero);
      // If the other setting has no value or is zero, this one may be left out without a problem.
      if (other == values.end() || IsZero(other->second)) continue;
      Problem("property " + std::string(spec.Name) + " is missing; it is needed when " + spec.RequiredWhenNonZero +
              " is not 0");
      continue;
    }
    Problem("property " + std::string(spec.Name) + " (" + MapPartCatalog::TiledType(spec.Type) + ") is missing");
  }
}
