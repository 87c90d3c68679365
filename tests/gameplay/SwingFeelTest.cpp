// The feel of the swing with the scenes' values, node size by node size at the easiest and
// the hardest difficulty: how long a turn takes, how fast the ball passes the release point
// and how high a release there carries it (the rise, in brackets in the printed lines). The windows keep every swing
// readable (never a blur, never a crawl) and every release at the ideal point good for a flight. The printed lines are
// the figures of docs/feel.md.
#include <cstdio>

#include "BallWorld.h"
#include "CaseName.h"

namespace gameplaytest {
namespace {
using hookline_tests::CaseName;
using hookline_tests::NumberName;

using engine::Vec2;
using Events = MessageSystemEvents;

struct Swing {
  float firstTurn = 0;        // seconds from the hook to the first full turn
  float secondTurn = 0;       // seconds of the next turn
  std::vector<float> passes;  // speed at each pass through the release point
};

struct FeelCase {
  int size;
  float difficulty;
  float radius;      // of the hook
  float entrySpeed;  // upwards at the release point when it hooks; 0: hanging still below
};
void PrintTo(const FeelCase& c, std::ostream* out) {
  *out << "size " << c.size << " d " << c.difficulty << " r " << c.radius << " entry " << c.entrySpeed;
}

class SwingFeel : public BallWorld, public ::testing::WithParamInterface<FeelCase> {
 protected:
  Swing Measure(const FeelCase& c) {
    CustomConfig::Instance().AdjustedValue = c.difficulty;
    Node& node = MakeNode({0, 0}, NodeType::Common, c.size);
    const bool still = c.entrySpeed == 0.0f;
    {
      engine::BuildScope build;
      parts = BallPrefab::Build(SwingTuning::Ball(), still ? Vec2{0, -c.radius} : Vec2{c.radius, 0});
    }
    loop->Frame();
    body().SetVelocity(still ? Vec2{} : Vec2{0, c.entrySpeed});
    if (still) body().SetGravityScale(0.0f);  // hanging: no sag before the hook
    Publish(Events::Ball::SetBallLineMaxLength, c.radius + 0.2f);
    Publish(Events::Ball::OnAction);
    loop->Frame();
    EXPECT_TRUE(ball().Connected());
    const double start = engine::Time::timeAsDouble();
    const Vec2 ideal = ball().RotateFlag == -1 ? Vec2{-1, 0} : Vec2{1, 0};
    const float flag = static_cast<float>(ball().RotateFlag);
    float turned = 0;
    Vec2 previous = (ball().transform().position() - node.transform().position()).Normalized();
    bool wasBefore = true;
    Swing s;
    for (int frame = 0; frame < 60 * 20 && s.secondTurn == 0; ++frame) {
      loop->Frame();
      const Vec2 u = (ball().transform().position() - node.transform().position()).Normalized();
      turned += std::acos(std::clamp(Vec2::Dot(u, previous), -1.0f, 1.0f)) * engine::kRadToDeg;
      previous = u;
      const float t = static_cast<float>(engine::Time::timeAsDouble() - start);
      if (s.firstTurn == 0 && turned >= 360) s.firstTurn = t;
      if (s.firstTurn > 0 && turned >= 720) s.secondTurn = t - s.firstTurn;
      // Crossing the release point: the ideal direction goes from ahead of the ball to behind it.
      const bool before = Vec2::Cross(ideal, u) * flag < 0;
      if (wasBefore && !before && Vec2::Dot(u, ideal) > 0 && t > 0.1f) s.passes.push_back(body().velocity().Length());
      wasBefore = before;
    }
    return s;
  }
  static float Rise(float speed) {
    const float g = -engine::Physics2D::gravity().y * SwingTuning::Ball().gravityScale;
    return speed * speed / (2.0f * g);
  }
};

TEST_P(SwingFeel, TurnsAreReadableAndReleasesCarry) {
  const FeelCase& c = GetParam();
  const Swing s = Measure(c);
  ASSERT_GE(s.passes.size(), 1u);
  const float pass = s.passes.front();
  const float later = s.passes.back();
  std::printf("[feel] | %d | %.0f | %.2f | %.0f | %.2f | %.2f | %.1f (%.2f) | %.1f (%.2f) |\n", c.size,
              static_cast<double>(c.difficulty), static_cast<double>(c.radius), static_cast<double>(c.entrySpeed),
              static_cast<double>(s.firstTurn), static_cast<double>(s.secondTurn), static_cast<double>(pass),
              static_cast<double>(Rise(pass)), static_cast<double>(later), static_cast<double>(Rise(later)));
  EXPECT_LE(s.firstTurn, 3.2f) << "a crawl";
  EXPECT_GE(s.secondTurn, 0.4f) << "a blur";
  EXPECT_LE(s.secondTurn, 2.0f) << "a crawl";
  // From rest on a small node the first pass is still slow; a turn later it must carry.
  EXPECT_GE(Rise(later), 0.5f) << "a release at the ideal point hardly lifts";
  EXPECT_LE(later, 11.0f) << "too fast to aim";
}

// Hook radii: 0.75 is the shortest joint, 1.5 the longest line at difficulty 0; at
// difficulty 1 the line reaches 0.76. An entry speed of 6 is a ball arriving from a flight.
INSTANTIATE_TEST_SUITE_P(Nodes, SwingFeel,
                         ::testing::Values(FeelCase{1, 0, 0.75f, 0}, FeelCase{2, 0, 0.75f, 0}, FeelCase{3, 0, 0.75f, 0},
                                           FeelCase{1, 0, 1.1f, 0}, FeelCase{2, 0, 1.1f, 0}, FeelCase{3, 0, 1.1f, 0},
                                           FeelCase{1, 0, 1.5f, 0}, FeelCase{2, 0, 1.5f, 0}, FeelCase{3, 0, 1.5f, 0},
                                           FeelCase{1, 1, 0.76f, 0}, FeelCase{2, 1, 0.76f, 0}, FeelCase{3, 1, 0.76f, 0},
                                           FeelCase{1, 0, 1.1f, 6}, FeelCase{2, 0, 1.1f, 6}, FeelCase{3, 0, 1.1f, 6},
                                           FeelCase{1, 0, 1.5f, 6}, FeelCase{2, 0, 1.5f, 6}, FeelCase{3, 0, 1.5f, 6},
                                           FeelCase{1, 1, 0.76f, 6}, FeelCase{2, 1, 0.76f, 6},
                                           FeelCase{3, 1, 0.76f, 6}),
                         [](const auto& p) {
                           return "size" + std::to_string(p.param.size) + "_radius_" + NumberName(p.param.radius) +
                                  "_difficulty_" + NumberName(p.param.difficulty) +
                                  (p.param.entrySpeed != 0 ? "_entry_" + NumberName(p.param.entrySpeed)
                                                           : std::string("_hanging"));
                         });

}  // namespace
}  // namespace gameplaytest
