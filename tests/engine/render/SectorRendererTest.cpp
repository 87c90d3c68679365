/*
 * Puts one yellow sector into the headless scene and checks the rendered pixels for its angles,
 * radius, soft rim, blending and invalid values. The fixture builds on the scene fixture, which
 * supplies the display and the camera, and leaves the sweep for each test to set. A test changes
 * settings or the transform, renders a fresh frame, then probes it at a polar position or counts
 * the painted pixels.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "FrameRenderTest.h"
#include "engine/render/SectorRenderer.h"

namespace engine::test {
namespace {

// 100 pixels to a unit, world (0, 0) at pixel (100, 200); the sector has radius 0.9.
class SectorRendererTest : public SceneRenderTest {
 protected:
  void SetUp() override {
    // The base class must run first: it creates the display and the camera that the rendered
    // frames depend on.
    SceneRenderTest::SetUp();
    GameObject& object = GameObject::Create("GuideCircle");
    sector = &object.AddComponent<SectorRenderer>();
    sector->SetRadius(0.9f);
    sector->SetColor(Color{1, 1, 0, 1});
  }
  // The pixel at a world angle (degrees, counter-clockwise from +x) and distance from the origin.
  static Rgba At(const Image& frame, float degrees, float distance) {
    // World y points up and pixel y points down, so the sine is subtracted: 90 degrees at distance
    // 0.5 gives pixel (100, 150).
    const float t = degrees * kDegToRad;
    return PixelAt(frame, static_cast<int>(std::lround(100 + std::cos(t) * distance * 100)),
                   static_cast<int>(std::lround(200 - std::sin(t) * distance * 100)));
  }
  int PaintedCount() {
    const Image frame = RenderFrame();
    int count = 0;
    for (int y = 0; y < frame.height; ++y) {
      for (int x = 0; x < frame.width; ++x) count += Painted(frame, x, y) ? 1 : 0;
    }
    return count;
  }
  SectorRenderer* sector = nullptr;
};

TEST_F(SectorRendererTest, ItsWidthFollowsTheSweep) {
  for (const float sweep : {20.0f, 90.0f, 135.0f, 180.0f, 250.0f, 359.0f, 360.0f}) {
    SCOPED_TRACE("sweep " + std::to_string(sweep));
    sector->SetSweepAngle(sweep);
    const Image frame = RenderFrame();
    // Probes sit at 2.5, 7.5 and so on up to 357.5 degrees. Those within 3 degrees of the sweep
    // are skipped, so a sweep of 20 leaves out 17.5 and 22.5, and a sweep of 360 leaves out 357.5.
    for (float angle = 2.5f; angle < 360.0f; angle += 5.0f) {
      if (std::abs(angle - sweep) < 3.0f) continue;  // the soft edge itself
      SCOPED_TRACE("at " + std::to_string(angle));
      EXPECT_EQ(!(At(frame, angle, 0.6f) == kBlack), angle < sweep);
      EXPECT_EQ(At(frame, angle, 0.97f), kBlack) << "nothing beyond the radius";
    }
  }
}

TEST_F(SectorRendererTest, StartAngleTurnAndMirroringPlaceIt) {
  struct Case {
    std::string name;
    float start;
    float turn;
    Vec2 scale;
    float inside, outside;  // world angles of two probes
  };
  // The last case fixes the order of the transform: mirroring moves the sector from 0..90 to
  // 90..180, and the turn then takes it to 180..270, where 225 lies. Turning before mirroring
  // would bring it back to 0..90.
  const std::vector<Case> cases = {
      {"start 90", 90, 0, {1, 1}, 135, 45},
      {"start -45", -45, 0, {1, 1}, 0, 60},
      {"object turned 180", 0, 180, {1, 1}, 225, 45},
      // The guidance display is mirrored for clockwise swings with a negative x scale.
      {"mirrored", 0, 0, {-1, 1}, 135, 45},
      {"mirrored, then turned 90", 0, 90, {-1, 1}, 225, 45},
  };
  sector->SetSweepAngle(90.0f);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    sector->SetStartAngle(c.start);
    sector->transform().SetLocalRotation(c.turn);
    sector->transform().SetLocalScale(c.scale);
    const Image frame = RenderFrame();
    EXPECT_EQ(At(frame, c.inside, 0.5f), (Rgba{255, 255, 0, 255}));
    EXPECT_EQ(At(frame, c.outside, 0.5f), kBlack);
  }
}

TEST_F(SectorRendererTest, ScaleSetsTheRadiusOnScreen) {
  sector->SetSweepAngle(360.0f);
  // The radius becomes 0.9 * 0.5 = 0.45 units, or 45 pixels, so the probe 40 pixels from the
  // centre is painted while those at 50 and 47 are not.
  sector->transform().SetLocalScale(0.5f);
  const Image frame = RenderFrame();
  EXPECT_TRUE(Painted(frame, 140, 200));
  EXPECT_FALSE(Painted(frame, 150, 200));
  EXPECT_FALSE(Painted(frame, 100, 153));
}

TEST_F(SectorRendererTest, SoftEdgeFadesTheRimInwards) {
  sector->SetSweepAngle(360.0f);
  sector->SetColor(Color{1, 1, 1, 1});
  // Each call renders again, so a softness set between two calls shows in the next reading.
  const auto brightness = [&](float distance) { return At(RenderFrame(), 30.0f, distance).r; };
  EXPECT_EQ(brightness(0.85f), 255);
  sector->SetEdgeSoftness(0.3f);
  EXPECT_EQ(brightness(0.5f), 255);
  // The rim stays at 0.9 and the fade runs inwards from it: full at 0.5, about half at 0.75,
  // nearly gone at 0.88.
  EXPECT_NEAR(brightness(0.75f), 128, 20);
  EXPECT_LT(brightness(0.88f), 30);
}

TEST_F(SectorRendererTest, TintBlendsOverWhatIsBehind) {
  camera->SetBackgroundColor(Color{0, 0, 1, 1});
  sector->SetSweepAngle(360.0f);
  sector->SetTint(Color{1, 0, 0, 0.5f});
  // Half of red over half of blue gives about 128 and 127, and green stays at zero.
  EXPECT_TRUE(Near(RenderedPixel(100, 200), Rgba{128, 0, 127, 255}, 2)) << RenderedPixel(100, 200);
}

TEST_F(SectorRendererTest, BrokenValuesDrawNothing) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    std::string name;
    float radius, start, sweep;
  };
  // Each case sets all three values, so nothing carries over from the case before it.
  for (const auto& c : std::vector<Case>{{"nan sweep", 0.9f, 0, nan},
                                         {"infinite start", 0.9f, inf, 90},
                                         {"negative radius", -1, 0, 90},
                                         {"zero sweep", 0.9f, 0, 0},
                                         {"negative sweep", 0.9f, 0, -40}}) {
    SCOPED_TRACE(c.name);
    sector->SetRadius(c.radius);
    sector->SetStartAngle(c.start);
    sector->SetSweepAngle(c.sweep);
    EXPECT_EQ(PaintedCount(), 0);
  }
}

}  // namespace
}  // namespace engine::test
