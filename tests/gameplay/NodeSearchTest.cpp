// The node a tap would hook: the nearest tagged node in the circle of the view's half
// height, never one below the view, ties to the one the query returns first.
#include "BallWorld.h"

namespace gameplaytest {
namespace {

using engine::Vec2;

struct SearchCase {
  const char* name;
  Vec2 ball;
  std::vector<Vec2> nodes;  // created in this order
  int expected;             // index into nodes, -1: none
};
void PrintTo(const SearchCase& c, std::ostream* out) { *out << c.name; }

class NodeSearch : public BallWorld, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(NodeSearch, ChoosesTheNearestNodeInView) {
  const SearchCase& c = GetParam();
  std::vector<Node*> nodes;
  for (Vec2 at : c.nodes) nodes.push_back(&MakeNode(at));
  MakeBall(c.ball);
  loop->Frame();
  Node* found = ball().FindConnectTarget();
  if (c.expected < 0) {
    EXPECT_EQ(found, nullptr);
  } else {
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found, nodes[static_cast<std::size_t>(c.expected)]);
    EXPECT_EQ(ball().LastBesideBallNodePosition, c.nodes[static_cast<std::size_t>(c.expected)]);
  }
}

// The view's bottom edge is at y = -5 (camera at 0, half height 5).
INSTANTIATE_TEST_SUITE_P(Cases, NodeSearch,
                         ::testing::Values(SearchCase{"Nearest", {0, 0}, {{0, 2}, {1, 0.5f}, {-3, 0}}, 1},
                                           SearchCase{"TieGoesToTheFirstMade", {0, 0}, {{-1, 1}, {1, 1}}, 0},
                                           SearchCase{"TieGoesToTheFirstMadeReversed", {0, 0}, {{1, 1}, {-1, 1}}, 0},
                                           SearchCase{
                                               "BelowTheViewIsNeverChosen", {0, -4.5f}, {{0, -5.2f}, {0, -2.5f}}, 1},
                                           SearchCase{"OnTheBottomEdgeCounts", {0, -4.5f}, {{0, -5.0f}, {0, -2.5f}}, 0},
                                           SearchCase{"OnlyBelowTheView", {0, -4.5f}, {{0.5f, -5.5f}}, -1},
                                           SearchCase{"OutsideTheSearchCircle", {0, 0}, {{0, 5.5f}}, -1},
                                           // The line cannot reach it, yet it is the nearest in view.
                                           SearchCase{"BeyondTheLine", {0, 0}, {{0, 3.5f}}, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(NodeSearch, IgnoresShapesThatAreNotNodes) {
  Node& node = MakeNode({0, 2});
  {
    engine::BuildScope build;
    engine::GameObject& rock = engine::GameObject::Create("Rock");
    rock.transform().SetPosition({0, 0.5f});
    rock.AddComponent<engine::CircleCollider2D>();
  }
  MakeBall({0, 0});
  loop->Frame();
  EXPECT_EQ(ball().FindConnectTarget(), &node);
}

TEST_F(NodeSearch, NothingFoundStaysFreeAndSaysSo) {
  MakeBall({0, 0});
  loop->Frame();
  published.clear();
  engine::log::TakeCaptured();
  Publish(MessageSystemEvents::Ball::OnAction);
  EXPECT_TRUE(Logged("Can Not Find ConnectTarget!"));
  ASSERT_EQ(published.size(), 2u);  // the action and the search announcement, nothing more
  EXPECT_EQ(published[1].name, "Ball.OnFindAndConnectTarget");
  loop->Frame();
  EXPECT_FALSE(ball().Connected());
  EXPECT_EQ(line().Status, BallLine::LineStatus::StanBy);
}

TEST_F(NodeSearch, FollowsTheCamera) {
  Node& low = MakeNode({0, 1});
  Node& high = MakeNode({0, 4});
  MakeBall({0, 2.4f});
  loop->Frame();
  EXPECT_EQ(ball().FindConnectTarget(), &low);
  camera->transform().SetPosition({0, 6.5f});  // the bottom edge is now y = 1.5
  EXPECT_EQ(ball().FindConnectTarget(), &high);
}

}  // namespace
}  // namespace gameplaytest
