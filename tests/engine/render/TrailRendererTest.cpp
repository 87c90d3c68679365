/*
 * Runs a ball with a child trail through whole frames and checks the trail both by its list of
 * points and by the pixels it paints. Each test changes a setting or an object, lets frames pass,
 * then reads the result. Time is counted in frames of 1/60 s and the ball moves 0.02 units in
 * each, so a trail time converts directly to a length: 0.25 s is 15 frames, or 0.3 units. The last
 * test drives the TrailPoints ring alone, without a scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameRenderTest.h"
#include "engine/render/TrailPoints.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Cloneable.h"

namespace engine::test {
namespace {

// Moves its object by a fixed step every frame, as the ball's body would.
class Mover : public Cloneable<Mover> {
 public:
  explicit Mover(Vec2 step) : step_(step) {}
  // Moves in Update and in world space, so the step is the same whatever the object's rotation or
  // parent.
  void Update() override { transform().Translate(step_, Space::World); }
  void SetStep(Vec2 step) { step_ = step; }

 private:
  Vec2 step_;
};

// A "Ball" moving right 0.02 a frame from (-0.8, 0) with a trail on its child "Trail".
// 100 pixels to a unit, world (0, 0) at pixel (100, 200).
class TrailRendererTest : public FrameRenderTest {
 protected:
  void SetUp() override {
    FrameRenderTest::SetUp();
    ball = &GameObject::Create("Ball");
    ball->transform().SetPosition({-0.8f, 0.0f});
    mover = &ball->AddComponent<Mover>(Vec2{0.02f, 0.0f});
    trailObject = &GameObject::Create("Trail", &ball->transform());
    trail = &trailObject->AddComponent<TrailRenderer>();
    trail->SetTime(0.25f);
    trail->SetWidth(0.1f);
    trail->SetStartColor(Color::White());
    trail->SetEndColor(Color::White());
    // Half of the ball's step, so a moving ball lays a point in every frame. A distance above 0.02
    // would skip frames and break the point counts below.
    trail->SetMinVertexDistance(0.01f);
  }

  // The trail's points between these x values only (on the row of y = 0).
  static bool PaintedBetween(const Image& frame, float fromX, float toX) {
    // Turns world x into pixel columns at 100 to a unit. From -0.18 to 0.1 that is about column 82
    // to 110, and both end columns are left out because rounding or a soft edge could leave them
    // unpainted. An empty range counts as painted.
    for (int x = static_cast<int>(100 + fromX * 100) + 1; x < static_cast<int>(100 + toX * 100); ++x) {
      if (!Painted(frame, x, 200)) return false;
    }
    return true;
  }

  // Plain pointers that the fixture does not delete. Once a test has destroyed the ball they
  // dangle, so such tests copy the position first and look objects up by name afterwards.
  GameObject* ball = nullptr;
  Mover* mover = nullptr;
  GameObject* trailObject = nullptr;
  TrailRenderer* trail = nullptr;
};

TEST_F(TrailRendererTest, PointsLiveAsLongAsTheTrailTime) {
  for (const float time : {0.1f, 0.25f, 0.5f}) {
    SCOPED_TRACE("time " + std::to_string(time));
    trail->SetTime(time);
    // Drops the points of the previous round, so each time is measured on a trail grown under that
    // setting.
    trail->Clear();
    // One second, longer than the longest time tried, so the oldest points have begun to expire
    // and the trail has its full length.
    Frames(60);
    const float now = ball->transform().position().x;
    ASSERT_GT(trail->pointCount(), 0u);
    // A point a frame, 0.02 apart: the oldest alive is `time` of travel behind the ball.
    const float oldest = trail->GetPoint(0).x;
    // For 0.25 s the expected length is 0.25 * 60 * 0.02 = 0.3. The tolerance is one step plus a
    // little for rounding, since a point may expire a frame sooner or later.
    EXPECT_NEAR(now - oldest, time * 60.0f * 0.02f, 0.021f);
    // One more point than steps, because both ends count: 0.25 s gives 15 steps and about 16
    // points.
    EXPECT_NEAR(static_cast<float>(trail->pointCount()), time * 60.0f + 1.0f, 1.0f);
  }
}

TEST_F(TrailRendererTest, DrawsFromTheBallBackAsFarAsItsPointsReach) {
  const Image frame = Step(45);  // the ball at x = 0.1, the trail back to -0.2
  const float head = ball->transform().position().x;
  EXPECT_NEAR(head, 0.1f, 1e-4f);
  // The full length is 0.3, so 0.28 behind the head must be painted and 0.36 must not. The gap
  // between them leaves room for the one frame of uncertainty.
  EXPECT_TRUE(PaintedBetween(frame, head - 0.28f, head));
  EXPECT_FALSE(Painted(frame, 100 + static_cast<int>((head - 0.36f) * 100), 200));
  // Column 100 is x = 0, well inside the trail. A width of 0.1 is 10 pixels, 5 on each side of row
  // 200, so row 210 is outside and row 203 inside.
  EXPECT_FALSE(Painted(frame, 100, 210)) << "as wide as set: 0.1";
  EXPECT_TRUE(Painted(frame, 100, 203));
}

TEST_F(TrailRendererTest, NewestEndHasTheStartColourAndOldPointsMoveToTheEnd) {
  // White with no alpha, so only the opacity changes along the trail and the red channel of a
  // pixel shows how far it has faded.
  trail->SetEndColor(Color{1, 1, 1, 0});
  trail->SetWidth(0.2f);
  const Image frame = Step(45);
  const int head = 100 + static_cast<int>(ball->transform().position().x * 100);
  // Two pixels back is 0.02 of the 0.3 length, which leaves about 93% opacity: 255 * 0.93 is
  // roughly 238.
  EXPECT_GT(PixelAt(frame, head - 2, 200).r, 235) << PixelAt(frame, head - 2, 200);
  const Rgba middle = PixelAt(frame, head - 15, 200);  // half of 0.25 s back
  EXPECT_NEAR(middle.r, 128, 20) << middle;
  // At 28 pixels back about 7% is left, near 17, so the limit of 30 allows for rounding.
  EXPECT_LT(PixelAt(frame, head - 28, 200).r, 30);
}

TEST_F(TrailRendererTest, ClearCutsTheTrailSoAWrapDrawsNoStreak) {
  struct Case {
    std::string name;
    bool clear;
    bool streak;
  };
  for (const Case& c : std::vector<Case>{{"wrapped without a cut", false, true}, {"wrapped with a cut", true, false}}) {
    SCOPED_TRACE(c.name);
    // Moves the ball before clearing, so the jump from where the last case ended is not part of
    // the new trail.
    ball->transform().SetPosition({0.8f, 0});
    trail->Clear();
    Frames(10);
    ball->transform().SetPosition({-0.8f, 0});  // leaves the right edge, back in at the left
    if (c.clear) trail->Clear();
    const Image frame = Step();
    // Column 100 is x = 0, halfway across the jump from about 1.0 to -0.8. Only a segment joining
    // the two sides can paint it.
    EXPECT_EQ(Painted(frame, 100, 200), c.streak);
    const Image later = Step(3);
    EXPECT_TRUE(Painted(later, 100 + static_cast<int>(ball->transform().position().x * 100) - 3, 200))
        << "the trail goes on from where the ball came back";
  }
}

TEST_F(TrailRendererTest, GameTimeByDefaultRealTimeWhenAsked) {
  struct Case {
    std::string name;
    bool unscaled;
    bool fades;
  };
  for (const Case& c : std::vector<Case>{{"game time stands still", false, false}, {"real time runs on", true, true}}) {
    SCOPED_TRACE(c.name);
    // The previous round ends with the scale at 0, and without this the second case would lay its
    // points in stopped time.
    Time::SetTimeScale(1.0f);
    trail->SetUseUnscaledTime(c.unscaled);
    trail->Clear();
    Frames(20);
    // With no new points coming in, the count can only stay or fall, so a smaller count means that
    // points have expired.
    trail->SetEmitting(false);
    const std::size_t laid = trail->pointCount();
    Time::SetTimeScale(0.0f);
    // Half a second of real time, twice the trail's 0.25 s, while game time does not move at all.
    Frames(30);
    EXPECT_EQ(trail->pointCount() < laid, c.fades);
    trail->SetEmitting(true);
  }
  // The scale is static and not part of the trail, so it is put back by hand.
  Time::SetTimeScale(1.0f);
}

TEST_F(TrailRendererTest, NotEmittingLaysNoPointsAndDrawsNoEndAtTheObject) {
  Frames(5);
  trail->SetEmitting(false);
  const std::size_t laid = trail->pointCount();
  Frames(3);
  // Not an exact match, because points already laid may still expire while emission is off.
  EXPECT_LE(trail->pointCount(), laid);
  const Image frame = RenderFrame();
  const int head = 100 + static_cast<int>(ball->transform().position().x * 100);
  // The ball has moved several steps past the last point. Paint just behind it would mean the
  // trail still joins its newest point to the object.
  EXPECT_FALSE(Painted(frame, head - 2, 200));
}

TEST_F(TrailRendererTest, DetachedTrailStaysFadesAndThenDestroysItsObject) {
  Frames(30);
  // Position and end points are copied before Detach, to be compared with the trail after further
  // frames have passed.
  const Vec2 where = trailObject->transform().position();
  const std::size_t laid = trail->pointCount();
  const Vec2 oldest = trail->GetPoint(0);
  const Vec2 newest = trail->GetPoint(laid - 1);
  trail->Detach();
  EXPECT_EQ(trailObject->parent(), nullptr);
  EXPECT_EQ(trailObject->transform().position(), where);
  Frames(1);
  ASSERT_GT(trail->pointCount(), 0u);
  EXPECT_EQ(trail->GetPoint(trail->pointCount() - 1), newest) << "no new points";
  const Image fading = RenderFrame();
  EXPECT_TRUE(Painted(fading, 100 + static_cast<int>(where.x * 100) - 3, 200)) << "its points stay where they were";
  EXPECT_FALSE(Painted(fading, 100 + static_cast<int>(ball->transform().position().x * 100) - 3, 200))
      << "the ball has moved on without it";
  EXPECT_NE(trail->GetPoint(0), oldest) << "old points keep expiring";
  Frames(14);  // 0.25 s after the last point was laid
  EXPECT_EQ(GameObject::Find("Trail"), nullptr);
  // Detach has cut the parent link, so when the trail destroys its own object the ball is not
  // touched.
  EXPECT_FALSE(ball->isDestroyed());
}

TEST_F(TrailRendererTest, ATrailWhoseObjectIsDestroyedFadesOutOnAnObjectOfItsOwn) {
  Frames(30);
  const float last = ball->transform().position().x;
  // Takes the child object with it, so from here on the fixture's trail pointer is not used and
  // the fading trail is found by its object's name.
  Destroy(*ball);
  Frames(1);
  GameObject* fader = GameObject::Find("Trail (fading)");
  ASSERT_NE(fader, nullptr);
  const auto* fading = fader->GetComponent<TrailRenderer>();
  ASSERT_NE(fading, nullptr);
  EXPECT_TRUE(fading->isDetached());
  EXPECT_GT(fading->pointCount(), 0u);
  EXPECT_TRUE(Painted(RenderFrame(), 100 + static_cast<int>(last * 100) - 5, 200));
  // A third of a second, more than the 0.25 s that the last point can live.
  Frames(20);
  EXPECT_EQ(GameObject::Find("Trail (fading)"), nullptr);
  EXPECT_FALSE(Painted(RenderFrame(), 100 + static_cast<int>(last * 100) - 5, 200));
}

TEST_F(TrailRendererTest, WithoutFadeOutOnDestroyTheTrailGoesWithItsObject) {
  trail->SetFadeOutOnDestroy(false);
  Frames(30);
  Destroy(*ball);
  Frames(1);
  EXPECT_EQ(GameObject::Find("Trail (fading)"), nullptr);
  EXPECT_EQ(Renderer::RegisteredCount(), 0u);
}

TEST_F(TrailRendererTest, ACopyStartsWithoutPointsWhereItIs) {
  Frames(30);
  trail->Detach();
  // The edge's way: the old trail fades where it is, a copy goes back on the ball.
  GameObject& fresh = Instantiate(*trailObject, &ball->transform());
  // Sets the copy on the ball's centre, whatever position it took over from the detached trail.
  fresh.transform().SetLocalPosition({0, 0});
  auto* copy = fresh.GetComponent<TrailRenderer>();
  ASSERT_NE(copy, nullptr);
  // If the copy took over the detached state, it would lay no points and destroy its object once
  // empty.
  EXPECT_FALSE(copy->isDetached());
  EXPECT_EQ(copy->pointCount(), 0u);
  EXPECT_FLOAT_EQ(copy->time(), 0.25f);
  Frames(5);
  EXPECT_GT(copy->pointCount(), 3u);
  // Exact equality holds only if the point is laid after the ball has moved in the same frame.
  EXPECT_EQ(copy->GetPoint(copy->pointCount() - 1), ball->transform().position());
}

TEST_F(TrailRendererTest, ReenabledTrailStartsAfresh) {
  Frames(10);
  trailObject->SetActive(false);
  ball->transform().SetPosition({0.5f, 0});
  trailObject->SetActive(true);
  EXPECT_EQ(trail->pointCount(), 0u);
  EXPECT_FALSE(Painted(Step(), 0, 200));
}

TEST_F(TrailRendererTest, ABadTimeIsReportedAndKept) {
  log::TakeCaptured();
  trail->SetTime(-1.0f);
  trail->SetTime(0.0f);
  EXPECT_FLOAT_EQ(trail->time(), 0.25f);
  const auto lines = log::TakeCaptured();
  // Zero is refused as well as a negative time, with one line for each call.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].text.find("Ball/Trail"), std::string::npos) << lines[0].text;
}

TEST_F(TrailRendererTest, TheRingNeverHoldsMoreThanItsCapacity) {
  // Ten seconds, so nothing expires within the 40 frames and only the capacity limits the count.
  trail->SetTime(10.0f);
  trail->SetCapacity(8);
  Frames(40);
  ASSERT_EQ(trail->pointCount(), 8u);
  EXPECT_EQ(trail->GetPoint(7), ball->transform().position()) << "the newest points are kept";
}

TEST(TrailPoints, RingKeepsTheNewestPointsOldestFirst) {
  TrailPoints ring(3);
  // Pushes 0 to 4 into three places: 3 overwrites 0 and 4 overwrites 1, which leaves 2, 3, 4.
  for (int i = 0; i < 5; ++i) ring.Push({static_cast<float>(i), 0}, i);
  ASSERT_EQ(ring.size(), 3u);
  EXPECT_FLOAT_EQ(ring.oldest().at.x, 2.0f);
  EXPECT_FLOAT_EQ(ring.newest().at.x, 4.0f);
  ring.SetCapacity(2);
  ASSERT_EQ(ring.size(), 2u);
  EXPECT_FLOAT_EQ(ring[0].at.x, 3.0f);
  // Growing must keep the order by age even when the oldest point is not in the first slot. After
  // the push the ring reads 3, 4, 5.
  ring.SetCapacity(6);
  ring.Push({5, 0}, 5);
  EXPECT_FLOAT_EQ(ring[0].at.x, 3.0f);
  EXPECT_FLOAT_EQ(ring[2].at.x, 5.0f);
  ring.Expire(7.5, 3.0);  // born 3 and 4 are older than 3 s at 7.5
  ASSERT_EQ(ring.size(), 1u);
  EXPECT_FLOAT_EQ(ring.oldest().at.x, 5.0f);
  // A copy takes the capacity but no points, which suits a copied trail that must not draw the
  // path of its original.
  const TrailPoints copy(ring);
  EXPECT_EQ(copy.size(), 0u);
  EXPECT_EQ(copy.capacity(), 6u);
}

}  // namespace
}  // namespace engine::test
