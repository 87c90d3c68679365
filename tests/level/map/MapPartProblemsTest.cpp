// Every kind of problem a broken part can have is reported with its file, its object and
// what is wrong, and a broken part gives no description.
#include <gtest/gtest.h>

#include "MapPartTestSupport.h"

namespace {

using namespace mapparts_test;

// One row of the table below: a whole file as text, since some cases are not valid JSON and could
// not be held as a json value. The file must hold exactly one fault, because the test refuses a
// second problem.
struct ProblemCase {
  // Becomes the last part of the test's name, so gtest needs it unique and made of letters, digits
  // or underscores.
  const char* name;
  std::string text;  // the file's whole text
  // Also 0 for an object that has no usable id of its own, as in NoId.
  int objectId;      // 0: the map as a whole
  const char* says;  // part of the message
};

// Puts a lone object in a map 8 tiles high by default. The bottom edge is then at pixel 800, and
// since Tiled counts y downwards, pixel y 700 becomes 1 in the part.
std::string One(const json& object, int tilesHigh = 8) { return Map(tilesHigh, json::array({object})).dump(); }

// Works on its own copy, so shared objects such as kNode stay intact for the other cases. A key
// that exists is replaced (width), one that does not is added (gid, polygon).
json With(json object, const char* key, json value) {
  object[key] = std::move(value);
  return object;
}

// Also changes only a copy; a key that is not there is no error and leaves the object as it was.
json Without(json object, const char* key) {
  object.erase(key);
  return object;
}

// The parameter type keeps a single property in braces a list of one, which is the form Tiled
// gives properties.
json Props(std::initializer_list<json> properties) { return json(properties); }

// An obstacle whose only variables are its place and its limits. The limits are in part units and
// bound its centre: x 400 and width 100 put the centre at pixel 450, so (450 - 250) / 100 = 2,
// which "-1|0" does not hold.
json Moving(double x, double width, const std::string& edge) {
  return Box(5, "Obstacle", x, 300, width, 50, 0,
             Props({Property("MoveVelocity", "float", 1), Property("MoveEdge", "string", edge)}));
}

// The added layer comes after the normal, empty object layer, so nothing but that layer can be the
// cause of the problem.
std::string WithLayer(json layer) {
  json map = Map(8, json::array());
  map["layers"].push_back(std::move(layer));
  return map.dump();
}

// Keeps no state: each case is parsed from its own string, so no case depends on a file, a
// resource folder or the order of the runs.
class ProblemTest : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(ProblemTest, IsReportedWithFileObjectAndWhat) {
  const ProblemCase& c = GetParam();
  // The path is only the name the problems have to carry; what is parsed is the case's text.
  const MapPartFile::Result result = MapPartFile::Parse(c.text, "MapParts/9.json");
  EXPECT_FALSE(result.Part.has_value());
  // Must be an ASSERT: front() below is undefined on an empty list. The exact count also catches
  // one fault being reported a second time as a consequence of the first.
  ASSERT_EQ(result.Problems.size(), 1u) << Describe(result.Problems);
  const MapPartProblem& problem = result.Problems.front();
  EXPECT_EQ(problem.file, "MapParts/9.json");
  EXPECT_EQ(problem.objectId, c.objectId) << problem.Format();
  // A search, not a comparison, so a case can leave out text it does not depend on, such as the
  // parser's own words after "not JSON: ".
  EXPECT_NE(problem.message.find(c.says), std::string::npos) << problem.Format();
}

// Valid by itself, at (0, 1) in a part 8 high; cases break one thing in a copy of it.
const json kNode = Point(3, "Node", 250, 700);
// A valid lane across the whole width, from y 6 to 7 in a part 8 high.
const json kLane = Box(7, "AccelerateArea", 0, 100, 500, 100);

// A boss that is valid except perhaps for its lane, the id of another object in the same map. The
// default id and a second one let two bosses claim the same lane; the later one gets the problem.
json BossOn(int lane, int id = 4) {
  return Box(id, "Boss", 0, 300, 500, 50, 0,
             Props({Property("TotalHp", "int", 5), Property("AcceLineRef", "object", lane)}));
}

// Places are worked out as x = (pixel - 250) / 100 and y = (800 - pixel) / 100, so
// PointBesideThePart at 520, 700 gives (2.7, 1). In PointAboveItsHeight the Height property lowers
// only the upper limit: y is still counted from the map's bottom, and the coin stays at 7.
// TurnedCornerPokesOut would fit unturned, with its right side at pixel 490; turned by 45 degrees
// about its top left corner it reaches about 390 + 141 = 531, beyond 500. MissingRequired and
// BossWithoutHp point to a lane that does not exist, yet expect only the TotalHp problem.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ProblemTest,
    ::testing::Values(
        // The file itself.
        ProblemCase{"NotJson", "{ \"type\": \"map\", ", 0, "not JSON: "},
        ProblemCase{"JsonButNoMap", "[1, 2, 3]", 0, "not a Tiled map"},
        ProblemCase{"ATileset", R"({"type": "tileset", "tiles": []})", 0, "not a Tiled map"},
        ProblemCase{"WrongWidth", With(Map(8, json::array()), "width", 6).dump(), 0, "600 pixels wide; a part is 500"},
        ProblemCase{"Infinite", With(Map(8, json::array()), "infinite", true).dump(), 0, "infinite"},
        ProblemCase{"Isometric", With(Map(8, json::array()), "orientation", "isometric").dump(), 0, "isometric"},
        ProblemCase{"NoTileSize", With(Map(8, json::array()), "tileheight", 0).dump(), 0, "tileheight"},
        ProblemCase{"TileLayer", WithLayer({{"name", "Art"}, {"type", "tilelayer"}, {"data", json::array()}}), 0,
                    "layer \"Art\" is a tilelayer layer"},
        ProblemCase{"BadHeight", Map(8, json::array(), Props({Property("Height", "float", -1)})).dump(), 0,
                    "map: Height -1 must be > 0"},
        ProblemCase{"UnknownMapProperty", Map(8, json::array(), Props({Property("Hieght", "float", 6)})).dump(), 0,
                    "unknown property \"Hieght\" (known: Height)"},
        // Classes and shapes.
        ProblemCase{"UnknownClass", One(Point(3, "Nod", 250, 700)), 3, "unknown class \"Nod\" (known: Node, "},
        ProblemCase{"NoClass", One(Point(3, "", 250, 700)), 3, "has no class"},
        ProblemCase{"TypeAndClassDisagree", One(With(kNode, "class", "Coin")), 3, "disagree"},
        ProblemCase{"NodeAsRectangle", One(Box(3, "Node", 200, 600, 50, 50)), 3,
                    "Node: is a rectangle; it must be a point"},
        ProblemCase{"Polygon", One(With(Box(3, "Obstacle", 200, 600, 0, 0), "polygon", json::array())), 3,
                    "is a polygon; it must be a rectangle or ellipse"},
        ProblemCase{"TileObject", One(With(Box(3, "Obstacle", 200, 600, 50, 50), "gid", 1)), 3, "a tile object"},
        ProblemCase{"NoSize", One(Box(3, "Obstacle", 200, 600, 0, 50)), 3, "needs a width and a height"},
        ProblemCase{"NoX", One(Without(kNode, "x")), 3, "x and y are needed"},
        ProblemCase{"OvalOrb", One(Round(3, "AccelerateBall", 200, 600, 40, 60)), 3, "must be circles"},
        ProblemCase{"SameIdTwice", Map(8, json::array({kNode, Point(3, "Coin", 100, 100)})).dump(), 3,
                    "a second object with this id"},
        ProblemCase{"NoId", One(With(kNode, "id", 0)), 0, "without a positive whole id in layer \"Objects\""},
        // Settings.
        ProblemCase{"MissingRequired",
                    One(Box(4, "Boss", 0, 300, 500, 50, 0, Props({Property("AcceLineRef", "object", 1)}))), 4,
                    "Boss: property TotalHp (int) is missing"},
        ProblemCase{"MissingWhileMoving",
                    One(Box(5, "Obstacle", 200, 300, 100, 50, 0, Props({Property("MoveVelocity", "float", 2)}))), 5,
                    "MoveEdge is missing; it is needed when MoveVelocity is not 0"},
        ProblemCase{"DeclaredFloatForInt", One(Point(3, "Node", 250, 700, Props({Property("NodeSize", "float", 2)}))),
                    3, "property NodeSize is declared float; NodeSize must be a Tiled int (1, 2 or 3)"},
        ProblemCase{"TextInAnInt", One(Point(3, "Node", 250, 700, Props({Property("NodeSize", "int", "2")}))), 3,
                    "NodeSize has the value \"2\""},
        ProblemCase{"FractionInAnInt", One(Point(3, "Node", 250, 700, Props({Property("NodeSize", "int", 2.5)}))), 3,
                    "NodeSize has the value 2.5"},
        ProblemCase{"EnumAsInt", One(Point(3, "Node", 250, 700, Props({Property("Type", "int", 2)}))), 3,
                    "property Type is declared int; Type must be a Tiled string (Common, Unstable or Snipe)"},
        ProblemCase{"NotAPair",
                    One(Box(5, "Obstacle", 200, 300, 100, 50, 0,
                            Props({Property("MoveVelocity", "float", 1), Property("MoveEdge", "string", "-1")}))),
                    5, "MoveEdge has the value \"-1\"; MoveEdge must be a Tiled string \"a|b\""},
        ProblemCase{"UnknownProperty", One(Point(3, "Node", 250, 700, Props({Property("NodeSise", "int", 2)}))), 3,
                    "Node: unknown property \"NodeSise\" (known: NodeSize, Type)"},
        ProblemCase{"PropertyOfAClassWithNone", One(Point(3, "Key", 250, 700, Props({Property("Size", "int", 2)}))), 3,
                    "(this class has none)"},
        ProblemCase{
            "PropertyTwice",
            One(Point(3, "Node", 250, 700, Props({Property("NodeSize", "int", 2), Property("NodeSize", "int", 3)}))), 3,
            "NodeSize is given twice"},
        ProblemCase{"OldPropertyMap", One(With(kNode, "properties", {{"NodeSize", 2}})), 3, "must be a list"},
        // Values.
        ProblemCase{"SizeNotInTheSet", One(Point(3, "Node", 250, 700, Props({Property("NodeSize", "int", 4)}))), 3,
                    "Node: NodeSize 4 is not 1, 2 or 3"},
        ProblemCase{"UnknownNodeType", One(Point(3, "Node", 250, 700, Props({Property("Type", "string", "Shaky")}))), 3,
                    "Type Shaky is not Common, Unstable or Snipe"},
        ProblemCase{"ZeroRange", One(Point(3, "Coin", 250, 700, Props({Property("Range", "float", 0)}))), 3,
                    "Coin: Range 0 must be > 0"},
        ProblemCase{"BossWithoutHp",
                    One(Box(4, "Boss", 0, 300, 500, 50, 0,
                            Props({Property("TotalHp", "int", 0), Property("AcceLineRef", "object", 1)}))),
                    4, "TotalHp 0 must be >= 1"},
        ProblemCase{"EdgesReversed", One(Moving(200, 100, "1|-1")), 5, "left limit below its right"},
        ProblemCase{"EdgesMissTheObstacle", One(Moving(400, 100, "-1|0")), 5,
                    "does not hold the obstacle's centre x 2"},
        ProblemCase{"EdgesLeaveThePart", One(Moving(200, 100, "-2.4|1")), 5, "carries the obstacle out of its part"},
        ProblemCase{"LaneMissing", Map(8, json::array({BossOn(9)})).dump(), 4, "AcceLineRef 9 names no object"},
        ProblemCase{"NoLane", Map(8, json::array({BossOn(0)})).dump(), 4, "AcceLineRef 0 names no object"},
        ProblemCase{"LaneIsACoin", Map(8, json::array({BossOn(3), Point(3, "Coin", 250, 50)})).dump(), 4,
                    "AcceLineRef 3 is a Coin; it must be an AccelerateArea"},
        ProblemCase{"LaneOfTwoBosses", Map(8, json::array({BossOn(7), kLane, With(BossOn(7, 8), "y", 500)})).dump(), 8,
                    "already the lane of boss 4"},
        // Outside the part.
        ProblemCase{"PointBesideThePart", One(Point(3, "Node", 520, 700)), 3,
                    "Node: lies outside its part: at (2.7, 1); the part spans x -2.5..2.5, y 0..8"},
        ProblemCase{
            "PointAboveItsHeight",
            Map(8, json::array({kNode, Point(6, "Coin", 250, 100)}), Props({Property("Height", "float", 6)})).dump(), 6,
            "at (0, 7); the part spans x -2.5..2.5, y 0..6"},
        ProblemCase{"RectangleThroughTheTop", One(Box(3, "Obstacle", 100, -20, 100, 50)), 3, "y 7.7..8.2"},
        ProblemCase{"TurnedCornerPokesOut", One(Box(3, "Obstacle", 390, 300, 100, 100, -45)), 3, "outside its part"},
        ProblemCase{"CircleBelowTheBottom", One(Round(3, "AccelerateBall", 200, 780, 40, 40)), 3, "y -0.2..0.2"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Puts faults of different kinds in one file: a Height of the wrong type, an unknown class, a
// value outside its set and a place outside the part, where pixel x 900 is 6.5. None may hide the
// others. Object 4 is valid and must not appear.
TEST(MapPartProblems, EveryProblemOfAFileIsReported) {
  const json map =
      Map(8,
          json::array({Point(1, "Nod", 250, 700), Point(2, "Node", 250, 600, Props({Property("NodeSize", "int", 5)})),
                       Point(3, "Node", 900, 600), Point(4, "Node", 250, 500)}),
          Props({Property("Height", "string", "tall")}));
  const MapPartFile::Result result = Parse(map);
  EXPECT_FALSE(result);
  std::vector<int> ids;
  for (const MapPartProblem& p : result.Problems) ids.push_back(p.objectId);
  // Compares the whole list, so the order counts too: the map's own problem first, then the
  // objects as they stand in the file.
  EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, 3})) << Describe(result.Problems);
}

// Pins the text a person reads, built here by hand so that it does not depend on the parser.
TEST(MapPartProblems, FormatNamesFileAndObject) {
  // The extra parentheses are needed: the preprocessor would otherwise split the macro's arguments
  // at the commas inside the braces.
  EXPECT_EQ((MapPartProblem{"MapParts/3.json", 7, "Node: NodeSize 4 is not 1, 2 or 3"}).Format(),
            "MapParts/3.json: object 7: Node: NodeSize 4 is not 1, 2 or 3");
  // Id 0 drops the "object 7: " part altogether instead of printing an object 0.
  EXPECT_EQ((MapPartProblem{"MapParts/3.json", 0, "not JSON: x"}).Format(), "MapParts/3.json: not JSON: x");
}

}  // namespace
