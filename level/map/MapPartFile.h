#pragma once
// A map part as the game needs it, read from a Tiled JSON map (resources/MapParts/<id>.json):
// its height, its width and its objects in game terms. It knows nothing of the components
// the objects become; the map's templates are built from it.
//
// Axes: 100 pixels are one world unit; the origin is the map's bottom centre, y points up,
// angles turn anticlockwise. docs/map-parts.md has the whole format.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "level/map/MapPartObject.h"
#include "level/map/MapPartProblem.h"

struct MapPartLoad;

class MapPartFile {
 public:
  using Result = MapPartLoad;

  static constexpr const char* Folder = "MapParts/";
  static constexpr float PixelsPerUnit = 100.0f;
  static constexpr float PartPixelWidth = 500.0f;  // the view's 5 units

  std::string FileName;                // where it was read from, for messages
  float Height = 0.0f;                 // MapPart.Height: distance to the origin of the part above
  float Width = 0.0f;                  // world units
  std::vector<MapPartObject> Objects;  // in the file's order (layers bottom to top)

  bool operator==(const MapPartFile&) const = default;

  // The part at a resource path ("MapParts/12"; ".json" is added), through the resource
  // roots. A missing file is a problem like any other.
  static Result Load(std::string_view resourcePath);
  // The part with this id ("12"): Load("MapParts/12").
  static Result LoadId(std::string_view id);
  // A map handed over as text; `fileName` names it in the problems.
  static Result Parse(std::string_view text, std::string_view fileName);

  const MapPartObject* FindObject(int id) const;
  std::vector<const MapPartObject*> OfClass(std::string_view className) const;
};

// What loading gives: the part, or (when anything is wrong) no part and every problem found.
struct MapPartLoad {
  std::optional<MapPartFile> Part;
  std::vector<MapPartProblem> Problems;

  explicit operator bool() const { return Part.has_value(); }
};
