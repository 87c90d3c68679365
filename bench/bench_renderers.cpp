// What the effect renderers cost on the software renderer at 450 x 975: a frame (update and
// draw) of an empty scene, of twenty sprites, and of the ball's effects together (rope, trail,
// outlined text, guidance sector, 200 glowing sparks and 100 confetti sprites); and a text
// drawn from its cached raster against one rasterised again every frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/app/MainLoop.h"
#include "engine/app/VirtualFrameSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SectorRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Carries the ball round a circle of radius 1.5 at 3 radians a second, one turn in about 2.1 s, so
// that a trail has movement to follow. The benchmarks here build a Stage, fill its scene with
// sprites or effects, run it in, and only then time frames or draws.
class Orbit : public engine::Cloneable<Orbit> {
 public:
  void Update() override {
    const float t = engine::Time::time();
    transform().SetPosition({std::cos(t * 3.0f) * 1.5f, std::sin(t * 3.0f) * 1.5f});
  }
};

// Every byte is 255, so the picture is opaque white; 60 x 60 takes 14,400 bytes.
std::shared_ptr<const engine::Image> Solid(int w, int h) {
  auto image = std::make_shared<engine::Image>();
  image->width = w;
  image->height = h;
  image->rgba.assign(static_cast<std::size_t>(w * h * 4), 255);
  return image;
}

// The display, loop and camera a benchmark needs, built afresh for each run. Scene objects and
// game time are shared by the whole process, so the destructor has to clear both, or the next run
// would start with this one's objects and clock.
struct Stage {
  std::unique_ptr<engine::Display> display;
  std::unique_ptr<engine::MainLoop> loop;
  Stage() {
    engine::log::SetConsole(false);
    display = engine::Display::Create({.headless = true, .width = 450, .height = 975});
    loop = std::make_unique<engine::MainLoop>(std::make_unique<engine::VirtualFrameSource>());
    GameObject::Create("Main Camera").AddComponent<engine::Camera>();
  }
  ~Stage() {
    // The destructor's body runs before the members are destroyed, so the scene's objects go while
    // the loop and display still exist.
    engine::SceneManager::UnloadAll();
    engine::Time::Reset();
  }
  // One update followed by one draw, the unit that BM_Frame times.
  void Frame() {
    loop->Frame();
    engine::Renderer::Render(*display);
  }
};

void AddSprites(int count) {
  for (int i = 0; i < count; ++i) {
    GameObject& o = GameObject::Create("Node");
    // Twenty sprites run from x = -2.0 to 1.8 in steps of 0.2, with the sine scattering them
    // between y = -3 and 3.
    o.transform().SetPosition({-2.0f + 0.2f * static_cast<float>(i), std::sin(static_cast<float>(i)) * 3.0f});
    // Each sprite gets a picture of its own; none is shared between objects.
    o.AddComponent<engine::SpriteRenderer>(engine::Sprite(Solid(60, 60)));
  }
}

// One bit for each effect, so they can be combined; kAll is their sum, 1 + 2 + 4 + 8 + 16 + 32 =
// 63.
enum Effect : unsigned { kTrail = 1, kLine = 2, kText = 4, kSector = 8, kSparks = 16, kConfetti = 32, kAll = 63 };

// The moving ball and its sprite are added whichever bits are set. A row with one effect therefore
// exceeds the sprites20 row by the cost of the ball as well as that of the effect.
void AddEffects(unsigned which) {
  GameObject& ball = GameObject::Create("Ball");
  ball.AddComponent<Orbit>();
  ball.AddComponent<engine::SpriteRenderer>(engine::Sprite(Solid(80, 80)));
  if (which & kTrail) {
    // As a child of the ball, the trail's object is carried along the orbit.
    auto& trail = GameObject::Create("Trail", &ball.transform()).AddComponent<engine::TrailRenderer>();
    // The ball covers about 4.5 units a second, or 0.075 in a sixtieth of a second, well over this
    // distance.
    trail.SetMinVertexDistance(0.02f);
  }
  if (which & kLine) {
    auto& line = GameObject::Create("Line").AddComponent<engine::LineRenderer>();
    const Vec2 rope[] = {{0, 0}, {1.2f, 0.9f}};
    line.SetPositions(rope);
    line.SetRoundCaps(true);
  }
  if (which & kText) {
    auto& text = GameObject::Create("Text").AddComponent<engine::TextMesh>("Perfect x3");
    text.SetOutline(0.04f, Color::Black());
    text.SetShadow({0.04f, -0.04f}, Color{0, 0, 0, 0.4f});
  }
  if (which & kSector) {
    auto& sector = GameObject::Create("GuideCircle").AddComponent<engine::SectorRenderer>();
    sector.SetRadius(1.2f);
    sector.SetSweepAngle(60.0f);
  }
  if (which & kSparks) {
    auto& sparks = ball.AddComponent<engine::ParticleSystem>();
    sparks.settings().rate = 200.0f;
    sparks.settings().spread = 360.0f;
    sparks.settings().startSize = 0.15f;
    sparks.settings().softness = 0.8f;
  }
  if (which & kConfetti) {
    GameObject& confetti = GameObject::Create("Confetti");
    // Switched off so that it draws no piece of its own; it holds the 16 x 8 picture, the only one
    // given to this object, whose particles have the Sprite shape.
    confetti.AddComponent<engine::SpriteRenderer>(engine::Sprite(Solid(16, 8))).SetEnabled(false);
    auto& pieces = confetti.AddComponent<engine::ParticleSystem>();
    pieces.settings().shape = engine::ParticleShape::Sprite;
    pieces.settings().rate = 100.0f;
    pieces.settings().spin = {-300.0f, 300.0f};
  }
}

void BM_Frame(benchmark::State& state, int sprites, unsigned effects) {
  Stage stage;
  AddSprites(sprites);
  // With no bits set the ball is left out too, which keeps the empty scene empty.
  if (effects != 0) AddEffects(effects);
  // Particles and the trail build up over time. These untimed frames let them fill first;
  // otherwise the early, nearly empty frames would lower the average.
  for (int i = 0; i < 120; ++i) stage.Frame();
  for (auto _ : state) stage.Frame();
}
BENCHMARK_CAPTURE(BM_Frame, empty, 0, 0u)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Frame, sprites20, 20, 0u)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Frame, sprites20_trail, 20, kTrail)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Frame, sprites20_line, 20, kLine)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Frame, sprites20_text, 20, kText)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Frame, sprites20_sector, 20, kSector)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Frame, sprites20_sparks200, 20, kSparks)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Frame, sprites20_confetti100, 20, kConfetti)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Frame, sprites20_all_effects, 20, kAll)->Unit(benchmark::kMicrosecond);

// Compares drawing an unchanged text with drawing one whose string changes before each draw.
void BM_Text(benchmark::State& state, bool changing) {
  Stage stage;
  auto& text = GameObject::Create("Text").AddComponent<engine::TextMesh>("+5");
  text.SetOutline(0.04f, Color::Black());
  // A full frame runs once before timing. The loop below only renders, so updates are not part of
  // the figure.
  stage.Frame();
  int n = 0;
  for (auto _ : state) {
    // The number runs 1 to 99, then 0, and round again, so two successive strings are never equal
    // and the text stays short.
    if (changing) text.SetText("+" + std::to_string(++n % 100));
    engine::Renderer::Render(*stage.display);
  }
  // A total for the run, not a figure per draw; it shows whether the cached case really reused its
  // raster.
  state.counters["rasterisations"] = text.rasterizationCount();
}
BENCHMARK_CAPTURE(BM_Text, cached, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Text, rasterised_every_frame, true)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
