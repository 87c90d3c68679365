/*
 * Holds the rules for what a map part may contain: the object classes, the shapes each may take,
 * and their properties with type, unit, default and limits. Small helpers assemble these specs
 * into tables that are built on first use and then shared unchanged. Lookups hand out pointers
 * into the tables, and a property spec can check a value, answering with a readable message.
 * ValueText ties the two together, since choices are compared and problems reported in its text
 * form.
 */
#include "level/map/MapPartCatalog.h"

#include <algorithm>

#include "engine/system/NumberText.h"
#include "level/map/builders/MapObjectLooks.h"

namespace {

using T = MapPropertyType;

std::string Number(float value) { return engine::NumberText::Format(value); }

// "a, b or c"
std::string Listed(const std::vector<std::string>& items, std::string_view last = " or ") {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // The last separator goes before the final item: three items give "1, 2 or 3", two give "1 or
    // 2", and a single one stands alone.
    if (i > 0) text += (i + 1 == items.size()) ? std::string(last) : std::string(", ");
    text += items[i];
  }
  return text;
}

// The fallback's C++ type picks the variant alternative that is stored, so a Float property needs
// 0.0f; a plain 0 would be kept as an int. std::nullopt records that there is no default. Choices
// and limits are added by the wrappers below.
MapPropertySpec Spec(const char* name, T type, const char* unit, std::optional<MapPartValue> fallback,
                     const char* meaning) {
  MapPropertySpec spec;
  spec.Name = name;
  spec.Type = type;
  spec.Unit = unit;
  spec.Default = std::move(fallback);
  spec.Meaning = meaning;
  return spec;
}

// Takes the spec by value and hands it back, so the wrappers can be nested around Spec inside one
// table entry.
MapPropertySpec WithChoices(MapPropertySpec spec, std::vector<std::string> choices) {
  spec.Choices = std::move(choices);
  return spec;
}

// Exclusive refuses the limit itself: with a minimum of 0, a speed of 0 fails and 0.5 passes.
// Without it, a minimum of 1 accepts 1.
MapPropertySpec WithMin(MapPropertySpec spec, float min, bool exclusive) {
  spec.Min = min;
  spec.MinExclusive = exclusive;
  return spec;
}

// The looks the boss builder draws, the default first: the check takes its choices from there.
std::vector<std::string> BossLookNames() {
  // BuildClasses takes the first name as the default look, so the list of styles must not be
  // empty, and reordering it changes the look of a boss that names none.
  std::vector<std::string> names;
  for (const MapObjectLooks::BossStyle& style : MapObjectLooks::BossLooks::DefaultStyles()) names.push_back(style.name);
  return names;
}

// Records the name of the other property and no more. CheckValue sees one value at a time and does
// not look at this field, so the rule has to be applied where all the properties of an object are
// known.
MapPropertySpec RequiredWhen(MapPropertySpec spec, const char* other) {
  spec.RequiredWhenNonZero = other;
  return spec;
}

// Coins and slow-downs share the pickup behaviour and so its settings. The component's own
// starting speed (0.1) would leave a collected coin crawling after the ball for ever, so a
// part that says nothing gets a speed that reaches a flying ball.
std::vector<MapPropertySpec> PickupProperties() {
  return {
      WithChoices(Spec("Type", T::Enum, "", std::string("PositionY"),
                       "when collecting starts: PositionY once the ball is level with or above the pickup "
                       "(wherever it is sideways), Range once the ball is within Range"),
                  {"PositionY", "Range"}),
      WithMin(Spec("Range", T::Float, "world units", 1.0f, "pick-up distance of a Range pickup"), 0.0f, true),
      WithMin(Spec("MoveSpeed", T::Float, "units per second", 6.0f,
                   "speed at which the collected pickup flies to the ball, shrinking over the last unit"),
              0.0f, true),
  };
}

// The choices of an Int property are written as text too, because CheckValue compares text: a
// NodeSize of 2 becomes "2" and is found, while 4 is not. Names are matched exactly, so renaming a
// class or property here stops Find or FindProperty from finding the old name.
std::vector<MapClassSpec> BuildClasses() {
  const auto point = std::vector<MapShape>{MapShape::Point};
  return {
      {"Node",
       point,
       {WithChoices(Spec("NodeSize", T::Int, "", 1,
                         "hook size: 1 small, 2 medium, 3 big; the swing force is 1, 2 or 4 on the easiest "
                         "setting, up to four times that at the hardest and in challenge mode"),
                    {"1", "2", "3"}),
        WithChoices(Spec("Type", T::Enum, "", std::string("Common"),
                         "Common; Unstable shakes 2.5 s after its first hook and drops away 1 s later; Snipe "
                         "slows the hooked ball to 1/16 while it passes the ideal release point"),
                    {"Common", "Unstable", "Snipe"})},
       "a hook point the ball's line can reach"},
      {"Obstacle",
       {MapShape::Rectangle, MapShape::Ellipse},
       {Spec("MoveVelocity", T::Float, "units per second", 0.0f,
             "horizontal speed; 0 stands still; the sign is the first direction (+ to the right)"),
        RequiredWhen(Spec("MoveEdge", T::Pair, "world units", std::nullopt,
                          "left|right: the limits of the obstacle's centre x, from the part's centre line; "
                          "the obstacle turns back at each"),
                     "MoveVelocity")},
       "a solid block the ball bounces off; a boosted or perfect ball smashes it"},
      {"AccelerateArea",
       {MapShape::Rectangle},
       {},
       "a boost lane: holds a free ball 0.4 s, then fires it straight up at 14 units per second"},
      {"AccelerateBall",
       {MapShape::Ellipse},
       {},
       "a one-shot booster orb: takes the ball off its hook, holds it 0.4 s, fires it up at 14"},
      {"DecelerateArea", {MapShape::Rectangle}, {}, "a slow lane: halves the speed of a rising free ball"},
      {"Coin", point, PickupProperties(), "a coin, collected as the ball comes near"},
      {"SlowDown", point, PickupProperties(), "a slow-down power-up, collected as the ball comes near"},
      {"Key", point, {}, "a key of a key level, collected on contact"},
      {"Boss",
       {MapShape::Rectangle},
       {WithMin(Spec("TotalHp", T::Int, "hits", std::nullopt,
                     "hit points; the ball takes one per contact, at most one every 500 ms"),
                1.0f, false),
        Spec("AcceLineRef", T::Object, "", std::nullopt,
             "the AccelerateArea of this part that stays hidden until the boss is beaten"),
        WithChoices(Spec("Look", T::Enum, "", BossLookNames().front(),
                         "how the boss looks: its colour, ends, trim and face (docs/art.md, Bosses)"),
                    BossLookNames())},
       "a block with hit points in the ball's way; beaten, it flies off and uncovers its lane"},
  };
}

}  // namespace

// Choices take precedence over a minimum. Among the minimums, Range gives the "> " form and
// TotalHp the ">= " form; a property with neither kind of limit gives an empty text.
std::string MapPropertySpec::AllowedText() const {
  if (!Choices.empty()) return Listed(Choices);
  if (Min) return std::string(MinExclusive ? "> " : ">= ") + Number(*Min);
  return "";
}

// No value means the check passed; otherwise the message names the property, the value and what is
// allowed. The kind of value held is not compared with Type, so a pass says nothing about that.
std::optional<std::string> MapPropertySpec::CheckValue(const MapPartValue& value) const {
  const std::string text = MapPartCatalog::ValueText(value);
  // A NodeSize of 4 gives "NodeSize 4 is not 1, 2 or 3".
  if (!Choices.empty() && std::find(Choices.begin(), Choices.end(), text) == Choices.end()) {
    return std::string(Name) + " " + text + " is not " + Listed(Choices);
  }
  float number = 0.0f;
  // Ints and floats share one minimum check, so both are brought to float; other kinds have no
  // size to compare and leave here.
  if (const int* i = std::get_if<int>(&value))
    number = static_cast<float>(*i);
  else if (const float* f = std::get_if<float>(&value))
    number = *f;
  else
    return std::nullopt;
  // A Range of 0 is not below its minimum of 0 but equals it, and is refused because that limit is
  // exclusive. A TotalHp of 1 equals its limit and passes; 0 fails.
  if (Min && (number < *Min || (MinExclusive && number == *Min))) {
    return std::string(Name) + " " + text + " must be " + AllowedText();
  }
  return std::nullopt;
}

// The pointer leads into this spec's own list, so it is good only while the spec lives and the
// list is unchanged. Null means the class has no such property.
const MapPropertySpec* MapClassSpec::FindProperty(std::string_view name) const {
  for (const MapPropertySpec& spec : Properties) {
    if (name == spec.Name) return &spec;
  }
  return nullptr;
}

bool MapClassSpec::Allows(MapShape shape) const {
  return std::find(Shapes.begin(), Shapes.end(), shape) != Shapes.end();
}

std::string MapClassSpec::ShapesText() const {
  std::vector<std::string> names;
  for (const MapShape shape : Shapes) names.emplace_back(MapShapeName(shape));
  return Listed(names);
}

const std::vector<MapClassSpec>& MapPartCatalog::Classes() {
  // Built once, on the first call, and const from then on, so the pointers Find returns stay valid
  // as the program runs.
  static const std::vector<MapClassSpec> classes = BuildClasses();
  return classes;
}

const MapClassSpec* MapPartCatalog::Find(std::string_view className) {
  for (const MapClassSpec& spec : Classes()) {
    if (className == spec.Name) return &spec;
  }
  return nullptr;
}

// Zero is excluded as a height because MapManager raises the stack by this value: a part of height
// 0 would share its origin with the next one.
const std::vector<MapPropertySpec>& MapPartCatalog::MapProperties() {
  // The default depends on the map (its pixel height / 100), so the loader supplies it.
  static const std::vector<MapPropertySpec> properties{
      WithMin(Spec("Height", T::Float, "world units", std::nullopt,
                   "the part's height: how far above its origin the next part stands"),
              0.0f, true),
  };
  return properties;
}

std::string MapPartCatalog::TypeName(MapPropertyType type) {
  // There is no default case, so a compiler can warn when a new enumerator is not handled; the "?"
  // below catches a value outside the enum.
  switch (type) {
    case T::Bool:
      return "bool";
    case T::Int:
      return "int";
    case T::Float:
      return "float";
    case T::Enum:
      return "enum";
    case T::Pair:
      return "pair";
    case T::Object:
      return "object";
  }
  return "?";
}

const char* MapPartCatalog::TiledType(MapPropertyType type) {
  switch (type) {
    case T::Bool:
      return "bool";
    case T::Int:
      return "int";
    case T::Float:
      return "float";
    case T::Enum:
    // A pair is written as one text with a bar between its halves, such as "-2|2", so in Tiled it
    // is a string like an enum.
    case T::Pair:
      return "string";
    case T::Object:
      return "object";
  }
  return "string";
}

std::string MapPartCatalog::ValueText(const MapPartValue& value) {
  // One overload for each kind of value, chosen by what the variant holds. CheckValue looks these
  // texts up among the choices, so changing a form here also changes which values are accepted.
  struct Visitor {
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(int i) const { return std::to_string(i); }
    // The same formatting as the limits in AllowedText, so a message shows value and limit alike.
    std::string operator()(float f) const { return Number(f); }
    std::string operator()(const std::string& s) const { return s; }
    std::string operator()(engine::Vec2 v) const { return Number(v.x) + "|" + Number(v.y); }
    // Just the id, so a reference to object 7 reads the same as the int 7.
    std::string operator()(MapObjectRef r) const { return std::to_string(r.Id); }
  };
  return std::visit(Visitor{}, value);
}
