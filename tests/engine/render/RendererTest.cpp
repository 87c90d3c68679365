/*
 * Draws real scenes on a headless display and checks the pixels that come out, along with the
 * renderer's own counts. With the fixture's camera at the origin, world (x, y) lands on pixel (100
 * + 100x, 200 - 100y), and the probe points below follow from that. RenderFrame and RenderedPixel
 * each render a new frame, so changes made to the scene between two probes show in the second.
 * LastDrawCount then speaks of the latest of those frames.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "SceneRenderTest.h"
#include "engine/anim/Animator.h"
#include "engine/render/Draw.h"
#include "engine/scene/BuildScope.h"

namespace engine::test {
namespace {

using RendererTest = SceneRenderTest;

TEST_F(RendererTest, SpriteLandsWhereTheCameraPutsItsWorldPosition) {
  // With the camera at y = 10 the square is half a unit right of it and one unit below: x = 100 +
  // 50, y = 200 + 100. It covers 140 to 159 across and 290 to 309 down, so the red probes sit just
  // inside its corners and the black ones just past its edges. The last probe is the middle of the
  // screen, where the camera itself stands.
  cameraObject->transform().SetPosition({0.0f, 10.0f});
  AddSquare("dot", {0.5f, 9.0f}, kRed);  // 20 x 20 pixels around (150, 300)
  const Image frame = RenderFrame();
  EXPECT_EQ(PixelAt(frame, 150, 300), kRed);
  EXPECT_EQ(PixelAt(frame, 141, 291), kRed);
  EXPECT_EQ(PixelAt(frame, 158, 308), kRed);
  EXPECT_EQ(PixelAt(frame, 150, 312), kBlack);
  EXPECT_EQ(PixelAt(frame, 162, 300), kBlack);
  EXPECT_EQ(PixelAt(frame, 100, 200), kBlack);
  EXPECT_EQ(Renderer::LastDrawCount(), 1u);
}

TEST_F(RendererTest, ClearsToTheCameraBackground) {
  camera->SetBackgroundColor(Color{0, 1, 0, 1});
  EXPECT_EQ(RenderedPixel(5, 5), kGreen);
}

TEST_F(RendererTest, WithoutACameraTheFrameIsBlackAndThatIsReportedOnce) {
  AddSquare("dot", {0, 0}, kRed);
  camera->SetEnabled(false);
  // Drops the lines logged so far, so the count below covers just the two frames without a camera.
  log::TakeCaptured();
  EXPECT_EQ(RenderedPixel(100, 200), kBlack);
  // A second frame in the same state: it must add no further line to the log.
  RenderFrame();
  EXPECT_EQ(log::TakeCaptured().size(), 1u);
  EXPECT_EQ(Renderer::LastDrawCount(), 0u);
}

TEST_F(RendererTest, WorldRotationAndScaleOfTheHierarchyApply) {
  GameObject& parent = GameObject::Create("parent");
  parent.transform().SetPosition({0.5f, 0.0f});
  parent.transform().SetLocalScale(2.0f);
  GameObject& child = GameObject::Create("child", &parent.transform());
  child.transform().SetLocalPosition({0.0f, 0.5f});  // world (0.5, 1): pixel (150, 100)
  child.transform().SetLocalRotation(90.0f);
  // 20 x 10 pixels, left red and right blue; doubled to 40 x 20, turned so blue is on top.
  child.AddComponent<SpriteRenderer>(Sprite(SplitImage(20, 10, kRed, kBlue)));
  // Turned by 90 degrees the picture is 20 wide and 40 high, from 140 to 160 across and 80 to 120
  // down. The coloured probes lie 5 pixels in from the top and bottom ends, the black ones 3
  // pixels outside. A positive angle turns counterclockwise, which carries the right, blue half to
  // the top.
  const Image frame = RenderFrame();
  EXPECT_TRUE(Near(PixelAt(frame, 150, 85), kBlue)) << PixelAt(frame, 150, 85);
  EXPECT_TRUE(Near(PixelAt(frame, 150, 115), kRed)) << PixelAt(frame, 150, 115);
  EXPECT_EQ(PixelAt(frame, 150, 123), kBlack);
  EXPECT_EQ(PixelAt(frame, 163, 100), kBlack);
}

// Two overlapping squares, red made first; which colour shows where they overlap.
TEST_F(RendererTest, DrawOrderIsLayerThenOrderThenDepthThenCreation) {
  struct Side {
    std::string layer;
    int order = 0;
    float z = 0.0f;
  };
  struct Case {
    std::string name;
    Side red, blue;
    Rgba onTop;
  };
  // Makes the named layers known in this order, back to front. "Nowhere" is left out on purpose,
  // for the unknown layer case.
  SortingLayers::SetOrder({"Background", "Default", "Ball", "UI"});
  // Red is made first and so loses a tie. A case that expects red therefore shows that its layer,
  // order or depth decided, while blue with equal keys shows the tie itself. In the last case blue
  // is farther away and still wins by its order.
  const std::vector<Case> cases = {
      {"all equal: made later is on top", {}, {}, kBlue},
      {"higher order wins", {"", 1}, {"", 0}, kRed},
      {"negative order goes behind", {"", 0}, {"", -5}, kRed},
      {"later layer beats higher order", {"Ball", -100}, {"Default", 100}, kRed},
      {"Background is behind Default", {"Default"}, {"Background", 50}, kRed},
      {"empty layer name is Default", {""}, {"Default"}, kBlue},
      {"unknown layer draws as Default", {"Nowhere", 1}, {"Default", 0}, kRed},
      {"farther z goes behind", {"", 0, -1.0f}, {"", 0, 2.0f}, kRed},
      {"order beats depth", {"", 0, -1.0f}, {"", 1, 2.0f}, kBlue},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SpriteRenderer& red = AddSquare("red", {0, 0}, kRed);
    SpriteRenderer& blue = AddSquare("blue", {0.1f, 0}, kBlue);
    // Applied after both renderers exist, so creation order stays the same in every case and just
    // the sort keys differ.
    const auto apply = [](SpriteRenderer& r, const Side& side) {
      r.SetSortingLayerName(side.layer);
      r.SetSortingOrder(side.order);
      r.transform().SetLocalZ(side.z);
    };
    apply(red, c.red);
    apply(blue, c.blue);
    const Image frame = RenderFrame();
    // Red covers 90 to 110 across and blue, 0.1 units further right, 100 to 120. Pixel 105 lies in
    // both, 92 in red alone and 118 in blue alone; the outer two show that both squares were drawn
    // at all.
    EXPECT_EQ(PixelAt(frame, 105, 200), c.onTop);
    EXPECT_EQ(PixelAt(frame, 92, 200), kRed) << "red outside the overlap";
    EXPECT_EQ(PixelAt(frame, 118, 200), kBlue) << "blue outside the overlap";
    // Both squares must go before the next case, or they would cover the same pixels as its pair.
    Destroy(red.gameObject());
    Destroy(blue.gameObject());
  }
}

TEST_F(RendererTest, ChangingTheLayerOrderResortsExistingRenderers) {
  SortingLayers::SetOrder({"Default", "Ball"});
  SpriteRenderer& red = AddSquare("red", {0, 0}, kRed);
  red.SetSortingLayerName("Ball");
  AddSquare("blue", {0.1f, 0}, kBlue);
  EXPECT_EQ(RenderedPixel(105, 200), kRed);
  // No renderer is touched between the two frames, so just the new ranks can swap the colours; a
  // sort kept from the first frame would still show red.
  SortingLayers::SetOrder({"Ball", "Default"});
  EXPECT_EQ(RenderedPixel(105, 200), kBlue);
}

TEST_F(RendererTest, TintAlphaBlendsOverWhatIsBehind) {
  camera->SetBackgroundColor(Color{0, 0, 1, 1});
  SpriteRenderer& square = AddSquare("white", {0, 0}, kWhite);
  square.SetColor(Color{1, 0, 0, 0.5f});
  // The tint multiplies the white picture to pure red, and half alpha mixes it evenly with the
  // blue behind: 255 * 0.5 = 127.5 in each of the two channels, hence the small tolerance.
  EXPECT_TRUE(Near(RenderedPixel(100, 200), Rgba{128, 0, 127, 255}, 2)) << RenderedPixel(100, 200);
  // At alpha 0 the background must come through exactly, so this check allows no tolerance.
  square.SetColor(Color{1, 1, 1, 0});
  EXPECT_EQ(RenderedPixel(100, 200), kBlue);
}

TEST_F(RendererTest, AnimatorAlphaTrackFadesTheSprite) {
  camera->SetBackgroundColor(Color{0, 0, 1, 1});
  SpriteRenderer& square = AddSquare("white", {0, 0}, kWhite);
  square.SetColor(Color{1, 0, 0, 1});
  auto& animator = square.gameObject().AddComponent<Animator>();
  animator.AddClip("FadeOut", AnimationClip("FadeOut").Alpha({{0, 0.5f}, {1, 0}}));
  animator.SetTrigger("FadeOut");
  // A step of zero time still has to start the triggered clip and apply its first key, alpha 0.5.
  // The full second after it reaches the last key, alpha 0.
  animator.Advance(0.0f);
  EXPECT_TRUE(Near(RenderedPixel(100, 200), Rgba{128, 0, 127, 255}, 2)) << RenderedPixel(100, 200);
  animator.Advance(1.0f);
  EXPECT_EQ(RenderedPixel(100, 200), kBlue);
  EXPECT_FLOAT_EQ(square.color().r, 1.0f) << "alpha tracks leave the colour alone";
}

TEST_F(RendererTest, OnlyEnabledRenderersOnActiveObjectsDraw) {
  struct Case {
    std::string name;
    std::function<void(SpriteRenderer&)> change;
    bool drawn;
  };
  const std::vector<Case> cases = {
      {"enabled and active", [](SpriteRenderer&) {}, true},
      {"renderer disabled", [](SpriteRenderer& r) { r.SetEnabled(false); }, false},
      {"disabled and enabled again",
       [](SpriteRenderer& r) {
         r.SetEnabled(false);
         r.SetEnabled(true);
       },
       true},
      {"object inactive", [](SpriteRenderer& r) { r.gameObject().SetActive(false); }, false},
      {"parent inactive",
       [](SpriteRenderer& r) {
         GameObject& parent = GameObject::Create("parent");
         r.transform().SetParent(&parent.transform());
         parent.SetActive(false);
       },
       false},
      {"object destroyed this frame", [](SpriteRenderer& r) { Destroy(r.gameObject()); }, false},
      {"renderer destroyed this frame", [](SpriteRenderer& r) { Destroy(r); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SpriteRenderer& square = AddSquare("square", {0, 0}, kRed);
    c.change(square);
    // The frame comes before the count, so the count is read once the renderer has dealt with
    // objects destroyed in this case.
    EXPECT_EQ(RenderedPixel(100, 200), c.drawn ? kRed : kBlack);
    EXPECT_EQ(Renderer::RegisteredCount(), c.drawn ? 1u : 0u);
    // Unloading takes the fixture's camera along with the square, so both pointers are set to a
    // new one with the same view and background before the next case renders. The display stays.
    SceneManager::UnloadAll();
    cameraObject = &GameObject::Create("Main Camera");
    camera = &cameraObject->AddComponent<Camera>();
    camera->SetOrthographicSize(2.0f);
    camera->SetBackgroundColor(Color::Black());
  }
}

TEST_F(RendererTest, TemplatesDrawNothingAndTheirCopiesDraw) {
  GameObject& prefab = GameObject::CreateTemplate("prefab");
  prefab.AddComponent<SpriteRenderer>(Sprite(SolidImage(20, 20, kRed)));
  EXPECT_EQ(RenderedPixel(100, 200), kBlack);
  GameObject& copy = Instantiate(prefab);
  // Moved away from the template's place at the origin, so pixel 150 can only be the copy and
  // pixel 100 would give the template away.
  copy.transform().SetPosition({0.5f, 0.0f});
  const Image frame = RenderFrame();
  EXPECT_EQ(PixelAt(frame, 150, 200), kRed);
  EXPECT_EQ(PixelAt(frame, 100, 200), kBlack);
}

TEST_F(RendererTest, ObjectsBuiltTogetherDrawOnceAwake) {
  {
    // Objects made while this lives stay asleep; they wake when the inner block ends, which is why
    // the count inside is 0 and the frame after it shows the square.
    BuildScope build;
    GameObject& object = GameObject::Create("built");
    object.AddComponent<SpriteRenderer>(Sprite(SolidImage(20, 20, kRed)));
    EXPECT_EQ(Renderer::RegisteredCount(), 0u) << "not awake inside the build";
  }
  EXPECT_EQ(RenderedPixel(100, 200), kRed);
}

// A renderable of its own: each starts from the camera's mapping even when one before it
// switched to pixels.
class PixelDot : public Cloneable<PixelDot, Renderable> {
 public:
  void Render(Draw& draw) override {
    // The mapping is left switched when this returns, which is what the renderable drawn next must
    // not notice.
    draw.SetMapping(ScreenMapping::Pixels());
    draw.RoundedRect({10, 10}, {6, 6}, 0, Color{0, 1, 0, 1});
  }
};

class WorldDot : public Cloneable<WorldDot, Renderable> {
 public:
  // Draws in world units: the radius of 0.05 is 5 pixels under the camera's mapping. Under a
  // left-over pixel mapping the dot would land near the top left corner instead.
  void Render(Draw& draw) override { draw.Circle(transform().position(), 0.05f, Color{1, 0, 0, 1}); }
};

TEST_F(RendererTest, CustomRenderablesJoinTheSortedPassWithTheCameraMapping) {
  GameObject& object = GameObject::Create("dots");
  object.transform().SetPosition({-0.5f, 1.0f});  // pixel (50, 100)
  // Added before WorldDot, so with equal sort keys it draws first and its change of mapping comes
  // ahead of the other dot.
  object.AddComponent<PixelDot>();
  object.AddComponent<WorldDot>();
  const Image frame = RenderFrame();
  EXPECT_EQ(PixelAt(frame, 10, 10), kGreen);
  EXPECT_EQ(PixelAt(frame, 50, 100), kRed);
  EXPECT_EQ(Renderer::LastDrawCount(), 2u);
}

// The interface overlay paints the whole screen green; only the layer over the interface
// shows through it.
TEST_F(RendererTest, TheLayerOverTheInterfaceIsDrawnAfterIt) {
  SortingLayers::SetOrder({"Default", "UI", std::string(SortingLayers::kOverInterface)});
  AddSquare("under", {-0.5f, 0.0f}, kRed).SetSortingLayerName("UI");
  AddSquare("over", {0.5f, 0.0f}, kBlue).SetSortingLayerName(std::string(SortingLayers::kOverInterface));
  Renderer::SetOverlay([](Draw& draw) {
    // Goes straight to SDL, and a null rectangle means the whole target, so the "under" square is
    // covered completely.
    SDL_SetRenderDrawColor(draw.sdl(), 0, 255, 0, 255);
    SDL_RenderFillRect(draw.sdl(), nullptr);
  });
  const Image frame = RenderFrame();
  // The overlay belongs to the renderer and not to this fixture, so it has to be taken off or
  // later tests would get green frames too.
  Renderer::SetOverlay(nullptr);
  EXPECT_EQ(PixelAt(frame, 50, 200), kGreen) << "under the interface";
  EXPECT_EQ(PixelAt(frame, 150, 200), kBlue) << "over it";
  // Just the two squares count; the overlay does not.
  EXPECT_EQ(Renderer::LastDrawCount(), 2u);
}

TEST_F(RendererTest, ObjectsStillAliveAtExitAreFreedCleanly) {
  // The scene's objects are freed by static destructors at exit, after nothing else runs:
  // the renderers and cameras among them must still find their registries.
  AddSquare("left alive", {0, 0}, kRed);
  Renderer::Render(*display);
  // Runs in a child process. std::exit does not unwind the stack, so the fixture's TearDown never
  // unloads the scene there and the objects are left to the static destructors.
  EXPECT_EXIT(std::exit(0), ::testing::ExitedWithCode(0), "");
}

TEST_F(RendererTest, RenderedFrameScreenshotHasTheDisplaySize) {
  AddSquare("dot", {0, 0}, kRed);
  Renderer::Render(*display);
  // The process id in the name keeps test runs at the same time from overwriting each other's
  // picture.
  const auto file =
      std::filesystem::temp_directory_path() / ("hookline-render-frame-" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(display->Screenshot(file));
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->w, kWidth);
  EXPECT_EQ(loaded->h, kHeight);
  // The surface from IMG_Load belongs to the caller.
  SDL_FreeSurface(loaded);
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace engine::test
