// The size limits of a part: a part of too many objects or too high is refused with the file,
// the limit and the value; it used to pass and then crash the physics or never end.
#include <gtest/gtest.h>

#include <string>

#include "MapPartTestSupport.h"
#include "data/ContentLimits.h"

namespace mapparts_test {
namespace {

json Nodes(int count) {
  json objects = json::array();
  for (int i = 0; i < count; ++i) objects.push_back(Point(i + 1, "Node", 250, 400));
  return objects;
}

TEST(MapPartLimits, MoreObjectsThanTheLimitAreRefused) {
  EXPECT_TRUE(Parse(Map(8, Nodes(ContentLimits::ObjectsPerPart)))) << "the limit itself is allowed";
  const auto over = Parse(Map(8, Nodes(ContentLimits::ObjectsPerPart + 1)));
  EXPECT_FALSE(over);
  EXPECT_EQ(Describe(over.Problems), "part.json: the part holds " + std::to_string(ContentLimits::ObjectsPerPart + 1) +
                                         " objects; a part may hold at most " +
                                         std::to_string(ContentLimits::ObjectsPerPart) + "\n");
}

TEST(MapPartLimits, APartTooHighIsRefusedWhereverItsHeightComesFrom) {
  const auto property = Parse(Map(8, json::array(), json::array({Property("Height", "float", 1e30)})));
  EXPECT_FALSE(property);
  EXPECT_EQ(Describe(property.Problems),
            "part.json: the part is 1e+30 units high (Height); a part may be at most 100\n");
  // Without the property the height is the map's: a map of a million tiles is as endless.
  const auto tiles = Parse(Map(1'000'000, json::array()));
  EXPECT_FALSE(tiles);
  EXPECT_NE(Describe(tiles.Problems).find("units high (Height); a part may be at most 100"), std::string::npos)
      << Describe(tiles.Problems);
  EXPECT_TRUE(Parse(Map(8, json::array(), json::array({Property("Height", "float", ContentLimits::PartHeight)}))));
}

}  // namespace
}  // namespace mapparts_test
