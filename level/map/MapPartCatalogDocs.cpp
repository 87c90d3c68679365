/*
 * Writes the map-part catalogue out twice, as Markdown tables for readers and as JSON object types
 * for Tiled. Both walk the same class specs in catalogue order, so a setting added there turns up
 * in each output. The Markdown path makes every setting one row of text, while the JSON path keeps
 * bools and numbers typed.
 */
#include "level/map/MapPartCatalogDocs.h"

#include <nlohmann/json.hpp>

#include "level/map/MapPartCatalog.h"

namespace {

// Without a default a setting is required, either outright or only while the setting named in
// RequiredWhenNonZero is not 0.
std::string DefaultText(const MapPropertySpec& spec) {
  if (spec.Default) return MapPartCatalog::ValueText(*spec.Default);
  if (*spec.RequiredWhenNonZero != '\0') return std::string("required when ") + spec.RequiredWhenNonZero + " is not 0";
  return "required";
}

// A table cell: a bar would end it early.
std::string Cell(std::string_view text) {
  // The pair default -1|1, for example, becomes -1\|1 and stays in one column.
  std::string cell;
  for (const char c : text) cell += (c == '|') ? std::string("\\|") : std::string(1, c);
  return cell;
}

std::string Sentence(std::string_view text) {
  std::string sentence(text);
  if (!sentence.empty() && sentence[0] >= 'a' && sentence[0] <= 'z')
    sentence[0] = static_cast<char>(sentence[0] - 'a' + 'A');
  return sentence;
}

// Name and unit go in unescaped, so they must hold no bar. Tiled's own type is added only where it
// differs: a float stays float, while an enum reads enum (Tiled string).
std::string Row(const MapPropertySpec& spec, const std::string& fallback) {
  const std::string type = MapPartCatalog::TypeName(spec.Type);
  const std::string tiled = MapPartCatalog::TiledType(spec.Type);
  return "| `" + std::string(spec.Name) + "` | " + (type == tiled ? type : type + " (Tiled " + tiled + ")") + " | " +
         spec.Unit + " | " + Cell(fallback) + " | " + Cell(spec.AllowedText()) + " | " + Cell(Sentence(spec.Meaning)) +
         " |\n";
}

const char* kHeader = "| Property | Type | Unit | Default | Allowed | Meaning |\n|---|---|---|---|---|---|\n";

// Tiled's colours for the classes, so kinds are told apart at a glance in the editor.
const char* ColourOf(std::string_view name) {
  if (name == "Node") return "#ff2e86de";
  if (name == "Obstacle") return "#ff576574";
  if (name == "AccelerateArea" || name == "AccelerateBall") return "#ffff9f43";
  if (name == "DecelerateArea") return "#ff48dbfb";
  if (name == "Coin") return "#fffeca57";
  if (name == "SlowDown") return "#ff1dd1a1";
  if (name == "Key") return "#ffff6b6b";
  return "#ffc44569";
}

// Fills in for a missing default; the JSON type has to match the one TiledType declares for the
// setting.
nlohmann::json Placeholder(const MapPropertySpec& spec) {
  switch (spec.Type) {
    case MapPropertyType::Bool:
      return false;
    case MapPropertyType::Int:
    case MapPropertyType::Object:
      return 0;
    case MapPropertyType::Float:
      return 0.0;
    case MapPropertyType::Enum:
    case MapPropertyType::Pair:
      return "";
  }
  return "";
}

nlohmann::json TiledValue(const MapPropertySpec& spec) {
  if (!spec.Default) return Placeholder(spec);
  const MapPartValue& value = *spec.Default;
  if (const bool* b = std::get_if<bool>(&value)) return *b;
  if (const int* i = std::get_if<int>(&value)) return *i;
  if (const float* f = std::get_if<float>(&value)) return static_cast<double>(*f);
  return MapPartCatalog::ValueText(value);
}

}  // namespace

std::string MapPartCatalogDocs::Markdown() {
  std::string text = "### The map\n\nSettings of the map itself (Map > Map Properties).\n\n";
  text += kHeader;
  // This default depends on each map's pixel height, so fixed text replaces DefaultText; a second
  // map setting would show it too.
  for (const MapPropertySpec& spec : MapPartCatalog::MapProperties()) text += Row(spec, "pixel height / 100");
  for (const MapClassSpec& type : MapPartCatalog::Classes()) {
    // The full stop is added here, so a Meaning must not end in one.
    text +=
        "\n### " + std::string(type.Name) + "\n\n" + Sentence(type.Meaning) + ". Shape: " + type.ShapesText() + ".\n\n";
    if (type.Properties.empty()) {
      text += "No settings.\n";
      continue;
    }
    text += kHeader;
    for (const MapPropertySpec& spec : type.Properties) text += Row(spec, DefaultText(spec));
  }
  return text;
}

std::string MapPartCatalogDocs::TiledObjectTypes() {
  nlohmann::json types = nlohmann::json::array();
  for (const MapClassSpec& type : MapPartCatalog::Classes()) {
    // An explicit array, so a class without settings writes [] and not null.
    nlohmann::json properties = nlohmann::json::array();
    for (const MapPropertySpec& spec : type.Properties) {
      // nlohmann turns a list of pairs that each begin with a string into an object, not an array.
      properties.push_back(
          {{"name", spec.Name}, {"type", MapPartCatalog::TiledType(spec.Type)}, {"value", TiledValue(spec)}});
    }
    types.push_back({{"name", type.Name}, {"color", ColourOf(type.Name)}, {"properties", properties}});
  }
  return types.dump(1) + "\n";
}
