// Steady play draws without touching the heap: once a line, a trail, a text, a sector and
// particle systems have grown their buffers, frames of updating and drawing allocate nothing.
#include <gtest/gtest.h>

#include <cmath>

#include "FrameRenderTest.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SectorRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "support/CountingNew.h"

namespace engine::test {
namespace {

// Swings round the origin and changes what the renderers show, every frame.
class Animate : public Cloneable<Animate> {
 public:
  // Keeps plain pointers and owns none of the three, so the components must live as long as this
  // keeps updating.
  Animate(LineRenderer* line, TextMesh* text, SectorRenderer* sector) : line_(line), text_(text), sector_(sector) {}
  void Update() override {
    const float t = Time::time();
    // A circle of radius 0.8 at 3 radians a second moves 2.4 units a second, which keeps the trail
    // laying new points.
    transform().SetPosition({std::cos(t * 3.0f) * 0.8f, std::sin(t * 3.0f) * 0.8f});
    // Index 1 exists because the test sets the line's position count to 2.
    line_->SetPosition(1, transform().position());
    text_->SetTint(Color{1, 1, 1, 0.5f + 0.5f * std::sin(t)});
    // Sweeps between 20 and 320 degrees, so the sector's shape changes as well as its place.
    sector_->SetSweepAngle(20.0f + 300.0f * (0.5f + 0.5f * std::sin(t * 2.0f)));
  }

 private:
  LineRenderer* line_;
  TextMesh* text_;
  SectorRenderer* sector_;
};

using SteadyRenderTest = FrameRenderTest;

TEST_F(SteadyRenderTest, FramesAllocateNothingOnceBuffersHaveGrown) {
  GameObject& lineObject = GameObject::Create("Line");
  auto& line = lineObject.AddComponent<LineRenderer>();
  line.SetPositionCount(2);
  line.SetStartWidth(0.1f);
  line.SetEndWidth(0.03f);
  line.SetRoundCaps(true);

  GameObject& label = GameObject::Create("Label");
  auto& text = label.AddComponent<TextMesh>("Perfect x3");
  text.SetOutline(0.02f, Color::Black());

  GameObject& guide = GameObject::Create("GuideCircle");
  auto& sector = guide.AddComponent<SectorRenderer>();

  GameObject& ball = GameObject::Create("Ball");
  GameObject& trailObject = GameObject::Create("Trail", &ball.transform());
  auto& trail = trailObject.AddComponent<TrailRenderer>();
  trail.SetMinVertexDistance(0.01f);
  ball.AddComponent<Animate>(&line, &text, &sector);

  auto& sparks = ball.AddComponent<ParticleSystem>();
  sparks.settings().rate = 150.0f;
  sparks.settings().spread = 360.0f;
  GameObject& confetti = GameObject::Create("Confetti");
  // The disabled renderer does not draw, so this object shows nothing but its particles.
  confetti.AddComponent<SpriteRenderer>(Sprite(SolidImage(8, 4, kRed))).SetEnabled(false);
  auto& pieces = confetti.AddComponent<ParticleSystem>();
  pieces.settings().shape = ParticleShape::Sprite;
  pieces.settings().rate = 80.0f;
  pieces.settings().spin = {-200.0f, 200.0f};

  // Warm-up: two kinds of growth, in the buffers and in the number of live particles and trail
  // points, should be over before counting starts.
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    Renderer::Render(*display);
  }
  // These guard the result: zero allocations would mean little if the trail and the sparks were
  // empty. The text must have been rasterised once, although its tint changed every frame.
  ASSERT_GT(trail.pointCount(), 10u);
  ASSERT_GT(sparks.particleCount(), 100);
  ASSERT_EQ(text.rasterizationCount(), 1);
  long allocations = 0;
  {
    counting_new::Scope scope;
    for (int i = 0; i < 60; ++i) {
      Frames(1);
      Renderer::Render(*display);  // no capture: reading pixels back allocates, drawing must not
    }
    // Read inside the block, while the scope is still there to ask.
    allocations = scope.Allocations();
  }
  EXPECT_EQ(allocations, 0);
  // Line, text, sector, trail and the two particle systems make six.
  EXPECT_EQ(Renderer::LastDrawCount(), 6u);
}

}  // namespace
}  // namespace engine::test
