/*
 * Builds maps as JSON trees and runs them through the real parser. Objects are made first and then
 * wrapped in a map, and a test may change the tree at either stage to break it. Parsing goes by
 * way of text, so a tree meets the same checks as a file's content. Problems are turned into text
 * for failure messages.
 */
#pragma once
// Small Tiled maps for the map-part tests, written as Tiled writes them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "level/map/MapPartFile.h"

namespace mapparts_test {

using nlohmann::json;

// The declared type is not checked against the value, so a test can write an int that holds "2".
inline json Property(const std::string& name, const std::string& type, json value) {
  return {{"name", name}, {"type", type}, {"value", std::move(value)}};
}

inline json Point(int id, const std::string& type, double x, double y, json properties = json::array()) {
  json object{{"id", id}, {"name", ""}, {"type", type}, {"point", true}, {"x", x},
              {"y", y},   {"width", 0}, {"height", 0},  {"rotation", 0}, {"visible", true}};
  // Without properties the key is left out, not written as an empty list.
  if (!properties.empty()) object["properties"] = std::move(properties);
  return object;
}

// x and y are the top left corner in pixels, with y downwards; rotation is in degrees, clockwise
// about that corner.
inline json Box(int id, const std::string& type, double x, double y, double w, double h, double rotation = 0,
                json properties = json::array()) {
  json object{{"id", id},   {"name", ""},  {"type", type},         {"x", x},         {"y", y},
              {"width", w}, {"height", h}, {"rotation", rotation}, {"visible", true}};
  if (!properties.empty()) object["properties"] = std::move(properties);
  return object;
}

inline json Round(int id, const std::string& type, double x, double y, double w, double h,
                  json properties = json::array()) {
  json object = Box(id, type, x, y, w, h, 0, std::move(properties));
  // Tiled marks an ellipse by this flag on a box, so x and y stay the corner, not the centre: 200,
  // 780 with size 40 is centred at 220, 800.
  object["ellipse"] = true;
  return object;
}

// A map 5 tiles of 100 wide and `tilesHigh` high with one object layer.
inline json Map(int tilesHigh, json objects, json properties = json::array()) {
  json map{{"type", "map"},
           {"version", "1.8"},
           {"orientation", "orthogonal"},
           {"infinite", false},
           {"width", 5},
           {"height", tilesHigh},
           {"tilewidth", 100},
           {"tileheight", 100},
           {"tilesets", json::array()},
           {"layers", json::array({{{"id", 1},
                                    {"name", "Objects"},
                                    {"type", "objectgroup"},
                                    {"x", 0},
                                    {"y", 0},
                                    {"visible", true},
                                    {"opacity", 1},
                                    {"objects", std::move(objects)}}})}};
  if (!properties.empty()) map["properties"] = std::move(properties);
  return map;
}

inline MapPartFile::Result Parse(const json& map) { return MapPartFile::Parse(map.dump(), "part.json"); }

inline std::string Describe(const std::vector<MapPartProblem>& problems) {
  std::string text;
  for (const MapPartProblem& p : problems) text += p.Format() + "\n";
  return text;
}

// The part, failing the test with every problem when there is none.
inline MapPartFile Loaded(const json& map) {
  MapPartFile::Result result = Parse(map);
  // EXPECT, since ASSERT cannot be used in a function that returns a value; the test goes on with
  // an empty part.
  EXPECT_TRUE(result) << Describe(result.Problems);
  return result ? *result.Part : MapPartFile{};
}

}  // namespace mapparts_test
