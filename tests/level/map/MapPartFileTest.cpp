// Reading a Tiled map into game terms: axes, shapes, classes, the Height and defaults.
#include <gtest/gtest.h>

#include "MapPartTestSupport.h"

namespace {

using namespace mapparts_test;

// Builds small Tiled maps as JSON, loads them and checks the resulting part and its objects. Each
// placement case pairs an object in Tiled's pixels with the shape, centre, size and angle expected
// in world units, where 100 pixels make one unit and y points up. The remaining tests follow the
// class, the part's Height, settings with and without given values, and nested layers through the
// same loading step. Objects are checked by index, so they must come out in the order in which the
// map holds them.
struct PlacementCase {
  const char* name;
  json object;
  MapShape shape;
  engine::Vec2 position;
  engine::Vec2 size;
  float rotation;
};

class PlacementTest : public ::testing::TestWithParam<PlacementCase> {};

// An 8-tile map is 800 pixels high; its bottom centre (250, 800) is the part's origin.
TEST_P(PlacementTest, CentreSizeAndAngleInWorldUnits) {
  const PlacementCase& c = GetParam();
  const MapPartFile part = Loaded(Map(8, json::array({c.object})));
  ASSERT_EQ(part.Objects.size(), 1u);
  const MapPartObject& object = part.Objects.front();
  EXPECT_EQ(object.Shape, c.shape);
  // Positions get a wider tolerance than sizes because the expected centres of turned boxes are
  // rounded to five decimals.
  EXPECT_NEAR(object.Position.x, c.position.x, 1e-4f);
  EXPECT_NEAR(object.Position.y, c.position.y, 1e-4f);
  EXPECT_NEAR(object.Size.x, c.size.x, 1e-6f);
  EXPECT_NEAR(object.Size.y, c.size.y, 1e-6f);
  EXPECT_NEAR(object.Rotation, c.rotation, 1e-6f);
}

// A pixel (px, py) becomes ((px - 250) / 100, (800 - py) / 100). The unturned box has its centre
// at (100 + 100, 300 + 25) = (200, 325), which gives (-0.5, 4.75). Turned by 90, the offset (100,
// 25) from the corner becomes (-25, 100), so the centre is (75, 400), or (-1.75, 4). The size
// stays that of the unturned box, and the angle changes sign because the y axis is flipped.
INSTANTIATE_TEST_SUITE_P(
    Axes, PlacementTest,
    ::testing::Values(
        PlacementCase{"PointAtTheOriginsColumn", Point(1, "Node", 250, 700), MapShape::Point, {0, 1}, {0, 0}, 0},
        PlacementCase{"PointInTheBottomLeftCorner", Point(1, "Coin", 0, 800), MapShape::Point, {-2.5f, 0}, {0, 0}, 0},
        PlacementCase{"RectangleCentreIsCornerPlusHalfSize",
                      Box(1, "Obstacle", 100, 300, 200, 50),
                      MapShape::Rectangle,
                      {-0.5f, 4.75f},
                      {2, 0.5f},
                      0},
        // Turned a quarter clockwise about its top-left corner, the long side hangs down.
        PlacementCase{"RectangleTurnedAQuarter",
                      Box(1, "Obstacle", 100, 300, 200, 50, 90),
                      MapShape::Rectangle,
                      {-1.75f, 4.0f},
                      {2, 0.5f},
                      -90},
        PlacementCase{"RectangleTurned30Degrees",
                      Box(1, "DecelerateArea", 100, 300, 200, 50, 30),
                      MapShape::Rectangle,
                      {-0.75898f, 4.28349f},
                      {2, 0.5f},
                      -30},
        PlacementCase{"AnticlockwiseInTiledIsPositiveInGame",
                      Box(1, "AccelerateArea", 200, 400, 100, 100, -45),
                      MapShape::Rectangle,
                      {0.20711f, 4.0f},
                      {1, 1},
                      45},
        PlacementCase{"EllipseCentre",
                      Round(1, "AccelerateBall", 100, 200, 40, 40),
                      MapShape::Ellipse,
                      {-1.3f, 5.8f},
                      {0.4f, 0.4f},
                      0},
        PlacementCase{
            "RoundObstacle", Round(1, "Obstacle", 300, 500, 60, 60), MapShape::Ellipse, {0.8f, 2.7f}, {0.6f, 0.6f}, 0}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(MapPartClass, ReadFromTypeOrClassOrBoth) {
  json byType = Point(1, "Node", 250, 700);
  json byClass = byType;
  // Leaves the class key as the only source of the name; a different name, Key, shows that it was
  // read from there and not from the type of the copied object.
  byClass.erase("type");
  byClass["class"] = "Key";
  json both = byType;
  both["class"] = "Node";
  json emptyClass = Point(4, "Coin", 250, 700);
  emptyClass["class"] = "";  // Tiled 1.9 writes an empty class beside nothing else
  // Both objects were copied from byType and would otherwise still carry its id 1.
  byClass["id"] = 2;
  both["id"] = 3;
  const MapPartFile part = Loaded(Map(8, json::array({byType, byClass, both, emptyClass})));
  ASSERT_EQ(part.Objects.size(), 4u);
  EXPECT_EQ(part.Objects[0].Class, "Node");
  EXPECT_EQ(part.Objects[1].Class, "Key");
  EXPECT_EQ(part.Objects[2].Class, "Node");
  EXPECT_EQ(part.Objects[3].Class, "Coin");
}

// Without a Height property the 800 pixels of an 8-tile map give 8 units; with one, the property
// wins, as 6.5 does on the same map. The width stays 5 units when the map is 6 tiles high.
TEST(MapPartHeight, PropertyOrPixelHeight) {
  EXPECT_FLOAT_EQ(Loaded(Map(8, json::array())).Height, 8.0f);
  EXPECT_FLOAT_EQ(Loaded(Map(8, json::array(), json::array({Property("Height", "float", 6.5)}))).Height, 6.5f);
  // Tiled writes a whole float without a point, and an int property is a number too.
  EXPECT_FLOAT_EQ(Loaded(Map(8, json::array(), json::array({Property("Height", "float", 7)}))).Height, 7.0f);
  EXPECT_FLOAT_EQ(Loaded(Map(8, json::array(), json::array({Property("Height", "int", 9)}))).Height, 9.0f);
  EXPECT_FLOAT_EQ(Loaded(Map(6, json::array())).Width, 5.0f);
}

TEST(MapPartProperties, LeftOutSettingsCarryTheirDefaults) {
  const MapPartFile part = Loaded(
      Map(8, json::array({Point(1, "Node", 250, 700), Box(2, "Obstacle", 0, 0, 100, 50), Point(3, "Coin", 100, 100)})));
  ASSERT_EQ(part.Objects.size(), 3u);
  EXPECT_EQ(part.Objects[0].Int("NodeSize"), 1);
  EXPECT_EQ(part.Objects[0].Text("Type"), "Common");
  // The -1 passed along differs from the expected 0, so the check would fail if the call merely
  // handed that argument back instead of the catalog's default.
  EXPECT_EQ(part.Objects[1].Float("MoveVelocity", -1.0f), 0.0f);
  // A setting left out with no default to fill it stays absent from Properties, rather than being
  // stored as an empty pair.
  EXPECT_FALSE(part.Objects[1].Properties.contains("MoveEdge"));  // only needed while moving
  EXPECT_EQ(part.Objects[2].Text("Type"), "PositionY");
  EXPECT_FLOAT_EQ(part.Objects[2].Float("Range"), 1.0f);
  EXPECT_FLOAT_EQ(part.Objects[2].Float("MoveSpeed"), 6.0f);
}

TEST(MapPartProperties, GivenSettingsInTheirTypes) {
  const json node =
      Point(1, "Node", 250, 700, json::array({Property("NodeSize", "int", 3), Property("Type", "string", "Snipe")}));
  // The text of a pair may have spaces around its numbers and the bar: " -1.2 | 1.5" must read as
  // x = -1.2 and y = 1.5. The negative velocity must keep its sign.
  const json obstacle =
      Box(2, "Obstacle", 200, 400, 100, 50, 0,
          json::array({Property("MoveVelocity", "float", -1.5), Property("MoveEdge", "string", " -1.2 | 1.5")}));
  const json area = Box(3, "AccelerateArea", 0, 100, 500, 100);
  // AcceLineRef holds the id of another object, here 3 for the area, and not its index in the
  // list, which is 2.
  const json boss = Box(4, "Boss", 0, 300, 500, 50, 0,
                        json::array({Property("TotalHp", "int", 6), Property("AcceLineRef", "object", 3)}));
  const MapPartFile part = Loaded(Map(8, json::array({node, obstacle, area, boss})));
  ASSERT_EQ(part.Objects.size(), 4u);
  EXPECT_EQ(part.Objects[0].Int("NodeSize"), 3);
  EXPECT_EQ(part.Objects[0].Text("Type"), "Snipe");
  EXPECT_FLOAT_EQ(part.Objects[1].Float("MoveVelocity"), -1.5f);
  EXPECT_EQ(part.Objects[1].Pair("MoveEdge"), (engine::Vec2{-1.2f, 1.5f}));
  EXPECT_EQ(part.Objects[3].Int("TotalHp"), 6);
  EXPECT_EQ(part.Objects[3].ObjectId("AcceLineRef"), 3);
  EXPECT_EQ(part.OfClass("Boss").size(), 1u);
  // The id read from the boss leads back to the area through FindObject, which completes the
  // reference.
  EXPECT_EQ(part.FindObject(3)->Class, "AccelerateArea");
}

// Layers inside group layers are read, and every layer's offset moves what it holds.
TEST(MapPartLayers, GroupsAndOffsetsAddUp) {
  json map = Map(8, json::array({Point(1, "Node", 250, 700)}));
  // The JSON value is copied, so the offsets and the new object list set below leave the map's
  // first layer as it was.
  json inner = map["layers"][0];
  inner["offsetx"] = 50;
  inner["offsety"] = -100;
  inner["objects"] = json::array({Point(2, "Node", 250, 700)});
  // The group has an offset of its own, so the object inside lies under two offsets at once.
  map["layers"].push_back({{"id", 2},
                           {"name", "Group"},
                           {"type", "group"},
                           {"offsetx", 10},
                           {"offsety", 0},
                           {"layers", json::array({inner})}});
  const MapPartFile part = Loaded(map);
  ASSERT_EQ(part.Objects.size(), 2u);
  // The object of the first layer must not pick up the offsets of the group beside it.
  EXPECT_EQ(part.Objects[0].Position, (engine::Vec2{0.0f, 1.0f}));
  // The offsets of group and layer add up to (10 + 50, 0 - 100) = (60, -100) pixels. That moves
  // the point from (250, 700) to (310, 600), which is (0.6, 2) in units: a negative offset in
  // Tiled raises the object in the game.
  EXPECT_NEAR(part.Objects[1].Position.x, 0.6f, 1e-5f);
  EXPECT_NEAR(part.Objects[1].Position.y, 2.0f, 1e-5f);
}

}  // namespace
