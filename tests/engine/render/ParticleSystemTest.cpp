/*
 * Checks particle emission, motion, lifetime and drawing by stepping a virtual clock, then
 * counting particles, reading their positions or probing pixels. Most tests start from AddSystem,
 * whose fixed lifetime and speed and zero rate make the outcome computable, and change a few
 * settings. They then call Emit for an immediate batch or Play for a timed run. Frames advances
 * the simulation; Step does so and then draws.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameRenderTest.h"
#include "engine/render/ParticleSystem.h"
#include "engine/system/Random.h"

namespace engine::test {
namespace {

// A system at the origin that does not start by itself and emits only when told.
// 100 pixels to a unit, world (0, 0) at pixel (100, 200); frames of 1/60 s.
class ParticleSystemTest : public FrameRenderTest {
 protected:
  // The settings are changed while the object is inactive, because activating it is what starts a
  // system with playOnAwake. The returned reference must not be used once the object has been
  // destroyed and freed.
  ParticleSystem& AddSystem(const std::string& name = "FireWave", Vec2 at = {0, 0}) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetPosition(at);
    object.SetActive(false);  // woken once set up, as a scene builder's objects are
    auto& system = object.AddComponent<ParticleSystem>();
    ParticleSettings& s = system.settings();
    s.playOnAwake = false;
    s.rate = 0.0f;
    s.lifetime = {0.5f, 0.5f};
    s.speed = {1.0f, 1.0f};
    s.spread = 0.0f;
    s.startSize = s.endSize = 0.2f;
    object.SetActive(true);
    return system;
  }
  // Keeps index order, so comparing two results checks the order of the particles as well as their
  // exact positions.
  static std::vector<Vec2> Positions(const ParticleSystem& system) {
    std::vector<Vec2> out;
    for (int i = 0; i < system.particleCount(); ++i) out.push_back(system.ParticlePosition(i));
    return out;
  }
};

TEST_F(ParticleSystemTest, ABurstLivesForItsLifetime) {
  struct Case {
    std::string name;
    FloatRange lifetime;
    int aliveAtFrame15, aliveAtFrame33;
  };
  // 15 frames are 0.25 s and 33 are 0.55 s, so half-second particles are checked three frames past
  // their end and rounding in the summed frame time cannot tip the result.
  const std::vector<Case> cases = {
      {"all half a second", {0.5f, 0.5f}, 25, 0},
      {"all a second", {1.0f, 1.0f}, 25, 25},
      {"all a tenth", {0.1f, 0.1f}, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ParticleSystem& system = AddSystem();
    system.settings().lifetime = c.lifetime;
    system.Emit(25);
    EXPECT_EQ(system.particleCount(), 25);
    Frames(15);
    EXPECT_EQ(system.particleCount(), c.aliveAtFrame15);
    Frames(18);
    EXPECT_EQ(system.particleCount(), c.aliveAtFrame33);
    Destroy(system.gameObject());
  }
}

TEST_F(ParticleSystemTest, LifetimesSpreadBetweenTheirBounds) {
  ParticleSystem& system = AddSystem();
  // The fixed seed makes the count at 0.5 s repeat from run to run; 25 and 75 are wide bounds
  // around the 50 expected halfway between 0.2 and 0.8.
  system.SetRandomSeed(3);
  system.settings().lifetime = {0.2f, 0.8f};
  system.Emit(100);
  Frames(6);  // 0.1 s
  EXPECT_EQ(system.particleCount(), 100);
  Frames(24);  // 0.5 s: about half have died
  EXPECT_GT(system.particleCount(), 25);
  EXPECT_LT(system.particleCount(), 75);
  Frames(20);  // 0.83 s
  EXPECT_EQ(system.particleCount(), 0);
}

TEST_F(ParticleSystemTest, ThePoolNeverGrowsPastItsMaximum) {
  ParticleSystem& system = AddSystem();
  system.SetMaxParticles(10);
  system.Emit(50);
  EXPECT_EQ(system.particleCount(), 10);
  // Nearly 17 new particles a frame ask for room in a full pool, while the first ten, with 0.5 s
  // to live, do not die within the 10 frames below.
  system.settings().rate = 1000.0f;
  system.settings().lifetime = {5, 5};
  system.Play();
  for (int i = 0; i < 10; ++i) {
    Frames(1);
    EXPECT_EQ(system.particleCount(), 10);
  }
  // A lower maximum drops the surplus at once, without a frame. Zero is refused with one log entry
  // and the old maximum stays.
  system.SetMaxParticles(4);
  EXPECT_EQ(system.particleCount(), 4);
  log::TakeCaptured();
  system.SetMaxParticles(0);
  EXPECT_EQ(system.maxParticles(), 4);
  EXPECT_EQ(log::TakeCaptured().size(), 1u);
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
  const auto run = [&](std::uint32_t seed, bool fixed) {
    // The shared generator is seeded before the system is made, so whatever the system draws from
    // it, at creation or on emission, repeats.
    if (!fixed) Random::Default().Seed(seed);
    ParticleSystem& system = AddSystem();
    if (fixed) system.SetRandomSeed(seed);
    ParticleSettings& s = system.settings();
    s.spread = 360.0f;
    s.speed = {0.5f, 2.0f};
    s.lifetime = {1.0f, 2.0f};
    system.Emit(20);
    Frames(10);
    const auto positions = Positions(system);
    Destroy(system.gameObject());
    return positions;
  };
  EXPECT_EQ(run(7, true), run(7, true));
  EXPECT_NE(run(7, true), run(8, true));
  EXPECT_EQ(run(42, false), run(42, false)) << "--seed makes runs repeat";
  EXPECT_NE(run(42, false), run(43, false));
}

TEST_F(ParticleSystemTest, AFixedSeedRepeatsEveryPlay) {
  ParticleSystem& system = AddSystem();
  system.SetRandomSeed(11);
  system.settings().spread = 180.0f;
  system.settings().burst = 5;
  system.Play();
  Frames(3);
  const auto first = Positions(system);
  system.Stop();
  // Stop leaves the five particles flying, so without Clear they would be listed along with the
  // second burst. Play has to restart the random sequence, not continue it, for the positions to
  // match.
  system.Clear();
  system.Play();
  Frames(3);
  EXPECT_EQ(Positions(system), first);
}

TEST_F(ParticleSystemTest, ParticlesFlyInTheirConeUnderGravity) {
  ParticleSystem& system = AddSystem("Spray", {0.5f, 0.0f});
  system.transform().SetLocalRotation(90.0f);  // the cone's 0 degrees now points up
  ParticleSettings& s = system.settings();
  s.direction = 0.0f;
  s.speed = {2.0f, 2.0f};
  s.lifetime = {5, 5};
  // Gravity is in world axes: if it turned with the object, (0, -4) would become (4, 0) and x
  // would leave 0.5.
  s.gravity = {0.0f, -4.0f};
  system.Emit(3);
  Frames(15);  // 0.25 s: up 2 * 0.25 - 4 * 0.25^2 / 2, give or take the step
  for (const Vec2 p : Positions(system)) {
    EXPECT_NEAR(p.x, 0.5f, 1e-4f);
    EXPECT_NEAR(p.y, 0.5f - 0.125f, 0.01f);
  }
  // 1.5 s: fallen back below where they started (a frame step errs by up to g dt t / 2 = 0.05).
  Frames(75);
  for (const Vec2 p : Positions(system)) EXPECT_NEAR(p.y, 2.0f * 1.5f - 2.0f * 1.5f * 1.5f, 0.06f);
}

TEST_F(ParticleSystemTest, SpreadKeepsThemInsideTheCone) {
  ParticleSystem& system = AddSystem();
  system.settings().direction = 90.0f;
  // The spread is the full angle, half to each side: 90 - 30 to 90 + 30. The particles start at
  // the origin, so the angle of a position is the angle of flight.
  system.settings().spread = 60.0f;
  system.Emit(100);
  Frames(6);
  for (const Vec2 p : Positions(system)) {
    const float angle = std::atan2(p.y, p.x) * kRadToDeg;
    EXPECT_GE(angle, 60.0f - 0.01f);
    EXPECT_LE(angle, 120.0f + 0.01f);
  }
}

TEST_F(ParticleSystemTest, WorldParticlesStayLocalOnesFollowTheObject) {
  struct Case {
    ParticleSpace space;
    float expectedX;
  };
  for (const Case& c : {Case{ParticleSpace::World, 0.0f}, Case{ParticleSpace::Local, 1.0f}}) {
    SCOPED_TRACE(c.space == ParticleSpace::World ? "world" : "local");
    ParticleSystem& system = AddSystem();
    system.settings().space = c.space;
    system.settings().speed = {0, 0};
    // Emitted before the move and without speed, the particle shows by its x alone whether it
    // follows the object; ParticlePosition gives world coordinates for both spaces.
    system.Emit(1);
    system.transform().SetPosition({1.0f, 0.0f});
    Frames(1);
    EXPECT_NEAR(system.ParticlePosition(0).x, c.expectedX, 1e-5f);
    Destroy(system.gameObject());
  }
}

TEST_F(ParticleSystemTest, APlayBurstsEmitsForItsDurationAndLoops) {
  ParticleSystem& system = AddSystem();
  ParticleSettings& s = system.settings();
  s.burst = 5;
  s.rate = 60.0f;
  s.duration = 0.5f;
  s.looping = false;
  s.lifetime = {10, 10};
  system.Play();
  EXPECT_TRUE(system.isPlaying());
  EXPECT_EQ(system.particleCount(), 5);
  Frames(30);
  EXPECT_FALSE(system.isPlaying());
  // A burst of 5 plus 60 per second for 0.5 s makes 35; one either way allows for rounding where
  // the play ends. With 10 s to live, none has died.
  EXPECT_NEAR(system.particleCount(), 35, 1);
  Frames(10);
  EXPECT_NEAR(system.particleCount(), 35, 1) << "no emission after the play";
  EXPECT_TRUE(system.IsAlive());

  system.Clear();
  s.looping = true;
  s.rate = 0.0f;
  system.Play();
  // A cycle is 30 frames, so frame 31 falls in the second one: 5 + 5 particles. The zero rate
  // keeps steady emission out of the count.
  Frames(31);
  EXPECT_TRUE(system.isPlaying());
  EXPECT_EQ(system.particleCount(), 10) << "a new burst each cycle";
}

TEST_F(ParticleSystemTest, StopLetsParticlesFinishClearRemovesThem) {
  ParticleSystem& system = AddSystem();
  system.settings().rate = 120.0f;
  system.settings().lifetime = {1, 1};
  system.Play();
  Frames(10);
  system.Stop();
  const int live = system.particleCount();
  // 120 per second over 10 frames is about 20. The next 10 frames end at 0.33 s, well before the 1
  // s lifetime, so a changed count would mean late emission.
  EXPECT_GT(live, 15);
  Frames(10);
  EXPECT_EQ(system.particleCount(), live);
  EXPECT_TRUE(system.IsAlive());
  system.Clear();
  EXPECT_EQ(system.particleCount(), 0);
  EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticleSystemTest, StopActionsRunWhenTheLastParticleHasDied) {
  struct Case {
    std::string name;
    ParticleStopAction action;
    // The second flag is what GameObject::Find should see, and it passes over disabled objects. A
    // disabled effect is told from a destroyed one by the search below that includes inactive
    // objects.
    bool destroyed, active;
  };
  for (const auto& c : std::vector<Case>{{"none", ParticleStopAction::None, false, true},
                                         {"disable", ParticleStopAction::Disable, false, false},
                                         {"destroy", ParticleStopAction::Destroy, true, false}}) {
    SCOPED_TRACE(c.name);
    // Looked up by name: a destroyed object is freed at the end of its frame.
    const std::string name = "Effect-" + c.name;
    ParticleSystem& system = AddSystem(name);
    system.settings().stopAction = c.action;
    system.settings().burst = 8;
    system.settings().duration = 0.1f;
    system.settings().looping = false;
    Frames(5);
    EXPECT_NE(GameObject::Find(name), nullptr) << "a system never played does not finish";
    system.Play();
    // The play ends at about frame 6 and the burst dies at about frame 30. Frame 20 lies between
    // the two and frame 32 just past the second, so the action is seen to wait for the particles,
    // not for the end of the play.
    Frames(20);
    EXPECT_NE(GameObject::Find(name), nullptr) << "particles still alive";
    Frames(12);
    EXPECT_EQ(GameObject::Find(name) != nullptr, c.active);
    const bool anywhere = !FindObjectsOfType<ParticleSystem>(true).empty();
    EXPECT_EQ(anywhere, !c.destroyed);
    // The reference is usable only while the object exists, hence the condition. The extra frame
    // frees the object before the next case searches for systems.
    if (anywhere) Destroy(system.gameObject());
    Frames(1);
  }
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsWhenTheObjectIsActivated) {
  GameObject& confetti = GameObject::Create("ConfettiLeft");
  confetti.SetActive(false);
  auto& system = confetti.AddComponent<ParticleSystem>();
  // Set before activation, because the burst is emitted during SetActive(true) and a later change
  // would miss it. playOnAwake keeps its default here, which is on.
  system.settings().burst = 30;
  EXPECT_FALSE(system.isPlaying());
  confetti.SetActive(true);
  EXPECT_TRUE(system.isPlaying());
  EXPECT_EQ(system.particleCount(), 30);
  confetti.SetActive(false);
  EXPECT_EQ(system.particleCount(), 0) << "an inactive effect shows nothing";
}

TEST_F(ParticleSystemTest, ACopyHasTheSettingsAndNoParticles) {
  ParticleSystem& system = AddSystem();
  system.settings().startColor = Color{1, 0, 0, 1};
  system.SetMaxParticles(7);
  system.Emit(5);
  ParticleSystem& copy = Instantiate(system);
  EXPECT_EQ(copy.particleCount(), 0);
  EXPECT_EQ(copy.maxParticles(), 7);
  EXPECT_EQ(copy.settings().startColor, (Color{1, 0, 0, 1}));
}

TEST_F(ParticleSystemTest, CirclesAreDrawnWhereTheParticlesAreInTheirColourOverLife) {
  ParticleSystem& system = AddSystem();
  ParticleSettings& s = system.settings();
  s.speed = {0, 0};
  s.lifetime = {1, 1};
  s.startColor = Color{1, 0, 0, 1};
  s.endColor = Color{0, 0, 1, 1};
  s.softness = 0.0f;
  system.Emit(1);
  Image frame = RenderFrame();
  EXPECT_EQ(PixelAt(frame, 100, 200), kRed);
  // A size of 0.2 is a diameter of 20 pixels: 8 from the centre is inside, 12 is outside. Zero
  // softness keeps the full colour up to the rim.
  EXPECT_EQ(PixelAt(frame, 108, 200), kRed);
  EXPECT_EQ(PixelAt(frame, 112, 200), kBlack);
  // 30 frames are half of the 1 s life, so the colour is halfway from red to blue.
  frame = Step(30);
  EXPECT_TRUE(Near(PixelAt(frame, 100, 200), Rgba{128, 0, 128, 255}, 4)) << PixelAt(frame, 100, 200);
}

TEST_F(ParticleSystemTest, SoftCirclesFadeTowardsTheirRim) {
  ParticleSystem& system = AddSystem();
  system.settings().speed = {0, 0};
  system.settings().startSize = system.settings().endSize = 0.4f;
  system.settings().softness = 1.0f;
  system.Emit(1);
  const Image frame = RenderFrame();
  EXPECT_GT(PixelAt(frame, 100, 200).r, 240);
  // The radius is 20 pixels: 10 out is about half brightness, 19 out is nearly gone.
  EXPECT_NEAR(PixelAt(frame, 110, 200).r, 128, 20);
  EXPECT_LT(PixelAt(frame, 119, 200).r, 25);
}

TEST_F(ParticleSystemTest, SpriteParticlesUseTheObjectsSprite) {
  SpriteRenderer& sprite = AddSquare("Confetti", {0.5f, 0.5f}, kGreen, 0.2f);
  sprite.SetEnabled(false);  // only the particles show it
  auto& system = sprite.gameObject().AddComponent<ParticleSystem>();
  system.settings().shape = ParticleShape::Sprite;
  system.settings().speed = {0, 0};
  system.settings().startSize = system.settings().endSize = 0.3f;
  // The object was already active when the component was added, so the system may have begun to
  // play with its default settings. Stopping and clearing leaves just the particle emitted below.
  system.Stop();
  system.Clear();
  EXPECT_EQ(RenderedPixel(150, 150), kBlack);
  system.Emit(1);
  const Image frame = RenderFrame();
  EXPECT_EQ(PixelAt(frame, 150, 150), kGreen);
  // This corner is 13 pixels out each way, beyond both a circle of radius 15 and the 20-pixel
  // square of the sprite renderer, so it proves the shape and the particle's own size.
  EXPECT_EQ(PixelAt(frame, 163, 137), kGreen) << "30 pixels wide";
  EXPECT_EQ(PixelAt(frame, 168, 150), kBlack);
}

TEST_F(ParticleSystemTest, StreaksTurnAlongTheirFlightWhenAskedToElseBySpin) {
  struct Case {
    const char* what;
    bool align;
    float rotation;
    bool tall;  // the 3:1 picture drawn upright
  };
  // Unturned, the picture lies flat. Alignment stands it up along the upward flight and ignores
  // the rotation; without alignment the rotation alone decides.
  const Case cases[] = {
      {"flying up, aligned", true, 0.0f, true},
      {"flying up, by its own turn", false, 0.0f, false},
      {"flying up, aligned whatever its turn", true, 90.0f, true},
      {"flying up, turned a quarter", false, 90.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject& object = GameObject::Create("Sparks");
    auto& picture = object.AddComponent<SpriteRenderer>(Sprite(SolidImage(30, 10, kGreen, "test/streak")));
    picture.SetEnabled(false);
    auto& system = object.AddComponent<ParticleSystem>();
    ParticleSettings& s = system.settings();
    s.playOnAwake = false;
    s.rate = 0.0f;
    s.shape = ParticleShape::Sprite;
    s.direction = 90.0f;
    s.spread = 0.0f;
    s.speed = {1.0f, 1.0f};
    s.rotation = {c.rotation, c.rotation};
    s.startSize = s.endSize = 0.3f;
    s.alignToVelocity = c.align;
    system.Emit(1);
    // No frame is stepped, so the particle is still at the origin. 12 pixels from the centre is
    // inside the half length of 15 and outside the half width of 5, so exactly one of the two
    // probes should be painted.
    const Image frame = RenderFrame();
    // 30 pixels long and 10 across, centred on world (0, 0) at pixel (100, 200).
    EXPECT_EQ(Painted(frame, 100, 188), c.tall) << "along the flight";
    EXPECT_EQ(Painted(frame, 112, 200), !c.tall) << "across it";
    Destroy(object);
    Frames(1);
  }
}

}  // namespace
}  // namespace engine::test
