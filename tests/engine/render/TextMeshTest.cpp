/*
 * Renders labels on the headless display and judges them by the pixels they paint, by their
 * reported size and by how often they were rasterised. Most checks use loose limits on painted
 * areas and colour counts, since exact letter shapes depend on the fonts. The tests change a mesh,
 * render, and then read its count or size, because size() is empty until a frame has been drawn.
 * FontLibrary is shared state, so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FrameRenderTest.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextMesh.h"

namespace engine::test {
namespace {

// Starts inside out, so the first painted pixel sets all four edges, which are inclusive. With
// nothing painted the edges mean nothing; ask empty() first.
struct Box {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  int painted = 0;
  bool empty() const { return painted == 0; }
};

// Scans the whole frame and cannot tell labels apart, so tests that use it in a loop destroy each
// label before making the next.
Box PaintedBox(const Image& frame) {
  Box box;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      if (!Painted(frame, x, y)) continue;
      ++box.painted;
      box.left = std::min(box.left, x);
      box.right = std::max(box.right, x);
      box.top = std::min(box.top, y);
      box.bottom = std::max(box.bottom, y);
    }
  }
  return box;
}

// Takes a plain function pointer, so the lambdas handed in cannot capture anything.
int CountWhere(const Image& frame, bool (*test)(Rgba)) {
  int count = 0;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) count += test(PixelAt(frame, x, y)) ? 1 : 0;
  }
  return count;
}

// 100 pixels to a unit, world (0, 0) at pixel (100, 200); text 0.3 units (30 pixels) high.
class TextMeshTest : public SceneRenderTest {
 protected:
  void SetUp() override {
    FontLibrary::Reset();
    SceneRenderTest::SetUp();
  }
  void TearDown() override {
    // The scene goes first, so no text mesh is left when the fonts are reset.
    SceneRenderTest::TearDown();
    FontLibrary::Reset();
  }
  TextMesh& AddText(const std::string& text, Vec2 at = {0, 0}) {
    GameObject& object = GameObject::Create("label");
    object.transform().SetPosition(at);
    auto& mesh = object.AddComponent<TextMesh>(text);
    mesh.SetCharacterSize(0.3f);
    return mesh;
  }
  // True when some captured line holds the fragment, whatever its level.
  static bool Logged(const std::vector<log::CapturedLine>& lines, const std::string& fragment) {
    for (const auto& line : lines) {
      if (line.text.find(fragment) != std::string::npos) return true;
    }
    return false;
  }
};

TEST_F(TextMeshTest, LatinPortugueseAndChineseTextDrawLetters) {
  struct Case {
    std::string name, text;
    std::string_view font;
  };
  const std::vector<Case> cases = {
      {"Latin", "Hookline", FontLibrary::kSans},
      {"Portuguese", "Ação", FontLibrary::kSans},
      {"bold", "Perfect", FontLibrary::kSansBold},
      {"Chinese", "完美", FontLibrary::kChinese},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TextMesh& mesh = AddText(c.text);
    // Set before the first frame, so the change of font costs no extra rasterisation and the count
    // below stays 1.
    mesh.SetFont(std::string(c.font));
    const Box box = PaintedBox(RenderFrame());
    ASSERT_FALSE(box.empty());
    EXPECT_GT(box.painted, 150);
    // Both edges are inclusive, hence the + 1. In a box of 100 x 30 pixels fewer than 1800 may be
    // painted; a filled block would paint all 3000.
    EXPECT_LT(box.painted, 0.6 * (box.right - box.left + 1) * (box.bottom - box.top + 1)) << "letters, not a block";
    EXPECT_NEAR((box.top + box.bottom) / 2, 200, 6) << "centred on its object";
    EXPECT_NEAR((box.left + box.right) / 2, 100, 6);
    EXPECT_EQ(mesh.rasterizationCount(), 1);
    Destroy(mesh.gameObject());
  }
}

TEST_F(TextMeshTest, CharactersTheFontLacksComeFromTheFallbackFamily) {
  TextMesh& mesh = AddText("完美");
  mesh.SetFont(std::string(FontLibrary::kChinese));
  const Image direct = RenderFrame();
  mesh.SetFont(std::string(FontLibrary::kSans));
  const Image fallen = RenderFrame();
  // Byte for byte the same frame, so the characters came from the same font at the same size and
  // place.
  EXPECT_EQ(direct.rgba, fallen.rgba);
  FontLibrary::SetFallbackFamily("");
  // Setting the text a mesh already has counts as no change, so it goes to other text and back to
  // be rasterised again, this time without a fallback.
  mesh.SetText("美完");
  mesh.SetText("完美");
  EXPECT_NE(RenderFrame().rgba, direct.rgba) << "without a fallback the Latin font draws its boxes";
}

TEST_F(TextMeshTest, TextIsRasterisedOnlyWhenWhatItLooksLikeChanges) {
  struct Step {
    std::string name;
    std::function<void(TextMesh&, Camera&)> change;
    int rasterisations;  // after the change and three frames
  };
  // The steps run in order on one mesh and the counts add up, so a step that expects the number
  // before it must not have rasterised. The screen shows 400 / (2 * size) pixels to a unit: 100 at
  // first, about 91 at the slight zoom, which reuses the picture, and 200 at the last step, which
  // needs a sharper one.
  const std::vector<Step> steps = {
      {"first frames", [](TextMesh&, Camera&) {}, 1},
      {"colour",
       [](TextMesh& t, Camera&) {
         t.SetColor(Color{1, 0, 0, 1});
       },
       1},
      {"alpha fade",
       [](TextMesh& t, Camera&) {
         t.SetTint(Color{1, 0, 0, 0.3f});
       },
       1},
      {"moved, turned and scaled",
       [](TextMesh& t, Camera&) {
         t.transform().SetPosition({0.2f, 0.1f});
         t.transform().SetLocalRotation(20.0f);
         // Position, turn and scale stay on the mesh for the steps after this one.
         t.transform().SetLocalScale(1.4f);
       },
       1},
      {"the same text again", [](TextMesh& t, Camera&) { t.SetText("Hookline"); }, 1},
      {"outline colour only",
       [](TextMesh& t, Camera&) {
         t.SetOutline(0.0f, Color{0, 0, 1, 1});
       },
       1},
      {"shadow",
       [](TextMesh& t, Camera&) {
         t.SetShadow({0.03f, -0.03f}, Color{0, 0, 0, 0.5f});
       },
       1},
      {"new text", [](TextMesh& t, Camera&) { t.SetText("+5"); }, 2},
      {"outline width",
       [](TextMesh& t, Camera&) {
         t.SetOutline(0.02f, Color{0, 0, 1, 1});
       },
       3},
      {"character size", [](TextMesh& t, Camera&) { t.SetCharacterSize(0.4f); }, 4},
      {"font", [](TextMesh& t, Camera&) { t.SetFont(std::string(FontLibrary::kSansBold)); }, 5},
      {"alignment", [](TextMesh& t, Camera&) { t.SetAlignment(TextAlignment::Left); }, 6},
      {"slight zoom", [](TextMesh&, Camera& c) { c.SetOrthographicSize(2.2f); }, 6},
      {"zoomed in twice as close", [](TextMesh&, Camera& c) { c.SetOrthographicSize(1.0f); }, 7},
  };
  TextMesh& mesh = AddText("Hookline");
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    step.change(mesh, *camera);
    // Three frames, so a mesh that rasterised on every frame would overshoot the expected count.
    for (int i = 0; i < 3; ++i) RenderFrame();
    EXPECT_EQ(mesh.rasterizationCount(), step.rasterisations);
  }
}

TEST_F(TextMeshTest, ColourAndAlphaTintTheLetters) {
  camera->SetBackgroundColor(Color{0, 0, 1, 1});
  TextMesh& mesh = AddText("HHHH");
  // Letters twice the usual size have strokes wide enough for many fully covered pixels; those on
  // the soft edges match neither test.
  mesh.SetCharacterSize(0.6f);
  const auto isRed = [](Rgba c) { return c.r > 240 && c.g < 15 && c.b < 15; };
  // Half red over the blue background gives about 128 red and 127 blue.
  const auto isHalfRed = [](Rgba c) { return std::abs(c.r - 128) < 6 && std::abs(c.b - 127) < 6 && c.g < 5; };
  mesh.SetColor(Color{1, 0, 0, 1});
  const Image opaque = RenderFrame();
  mesh.SetTint(Color{1, 0, 0, 0.5f});
  const Image half = RenderFrame();
  EXPECT_GT(CountWhere(opaque, isRed), 200);
  EXPECT_GT(CountWhere(half, isHalfRed), 200);
  // The tint has to reach every part of the letters: not one pixel may stay at full red.
  EXPECT_EQ(CountWhere(half, isRed), 0);
  mesh.SetTint(Color{1, 0, 0, 0});
  // At alpha 0 no pixel may differ from the background, even by one step.
  EXPECT_EQ(CountWhere(RenderFrame(), [](Rgba c) { return !(c == kBlue); }), 0);
}

TEST_F(TextMeshTest, OutlineAndShadowAreDrawnInTheirOwnColours) {
  TextMesh& mesh = AddText("HH");
  mesh.SetCharacterSize(0.6f);
  const auto isRed = [](Rgba c) { return c.r > 200 && c.g < 40 && c.b < 40; };
  const auto isGreen = [](Rgba c) { return c.g > 200 && c.r < 40 && c.b < 40; };
  // A baseline: the plain letters have no red of their own, so red counted later comes from the
  // outline.
  EXPECT_EQ(CountWhere(RenderFrame(), isRed), 0);
  mesh.SetOutline(0.03f, Color{1, 0, 0, 1});
  const Image outlined = RenderFrame();
  EXPECT_GT(CountWhere(outlined, isRed), 100);
  EXPECT_GT(CountWhere(outlined, [](Rgba c) { return c == kWhite; }), 100) << "the letters stay on top";
  // Width 0 switches the outline off although its colour is still red, which the last check
  // confirms.
  mesh.SetOutline(0.0f, Color{1, 0, 0, 1});
  // World y points up, so this offset moves the shadow 5 pixels right and 5 down.
  mesh.SetShadow({0.05f, -0.05f}, Color{0, 1, 0, 1});
  const Image shadowed = RenderFrame();
  EXPECT_GT(CountWhere(shadowed, isGreen), 100);
  EXPECT_EQ(CountWhere(shadowed, isRed), 0);
}

TEST_F(TextMeshTest, TheAnchorPutsThatPointOfTheTextOnTheObject) {
  struct Case {
    TextAnchor anchor;
    int dx, dy;  // where the text lies from the object: -1 before, 0 across, 1 after (pixels, y down)
  };
  // The anchor names the point of the text that sits on the object, so the text lies on the other
  // side: UpperLeft puts it to the right and below, 1 and 1.
  const std::vector<Case> cases = {
      {TextAnchor::UpperLeft, 1, 1},  {TextAnchor::UpperCenter, 0, 1},  {TextAnchor::MiddleRight, -1, 0},
      {TextAnchor::LowerLeft, 1, -1}, {TextAnchor::LowerRight, -1, -1}, {TextAnchor::MiddleCenter, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.anchor));
    TextMesh& mesh = AddText("Hook");
    mesh.SetAnchor(c.anchor);
    const Box box = PaintedBox(RenderFrame());
    ASSERT_FALSE(box.empty());
    // For an object at 100, text from 101 to 160 gives 1, from 40 to 99 gives -1, and from 70 to
    // 130 gives 0. The 3 pixels of slack allow for space or soft edges around the letters.
    const auto side = [](int low, int high, int at) { return low >= at - 3 ? 1 : high <= at + 3 ? -1 : 0; };
    EXPECT_EQ(side(box.left, box.right, 100), c.dx) << box.left << ".." << box.right;
    EXPECT_EQ(side(box.top, box.bottom, 200), c.dy) << box.top << ".." << box.bottom;
    Destroy(mesh.gameObject());
  }
}

TEST_F(TextMeshTest, SizeFollowsTheTextAndCharacterSizeNotTheCamera) {
  TextMesh& mesh = AddText("Hook");
  EXPECT_EQ(mesh.size(), Vec2{}) << "nothing known before the first draw";
  RenderFrame();
  const Vec2 four = mesh.size();
  EXPECT_GT(four.y, 0.3f);
  EXPECT_LT(four.y, 0.45f);
  mesh.SetText("Hook\nline");
  RenderFrame();
  EXPECT_NEAR(mesh.size().y, 2 * four.y, 0.05f) << "two lines";
  // Twice the letters at twice the character size make the text four times as wide as "Hook" was.
  mesh.SetText("HookHook");
  mesh.SetCharacterSize(0.6f);
  RenderFrame();
  EXPECT_NEAR(mesh.size().x, 4 * four.x, 0.1f);
  // Zooming in changes the pixels on screen and not the size, which is in world units.
  camera->SetOrthographicSize(1.0f);
  RenderFrame();
  EXPECT_NEAR(mesh.size().x, 4 * four.x, 0.1f);
}

// Rules read the measured size: known before any draw, and what the draw then shows.
TEST_F(TextMeshTest, TheMeasuredSizeIsKnownBeforeDrawingAndMatchesTheDrawnOne) {
  for (const char* text : {"Perfect x3", "Hook\nline", "完美"}) {
    TextMesh& mesh = AddText(text);
    const Vec2 measured = mesh.MeasuredSize();
    EXPECT_GT(measured.x, 0.0f) << text;
    RenderFrame();
    // Allows 5 percent and 0.02 units on top: for a text one unit wide the two may differ by 0.07.
    EXPECT_NEAR(measured.x, mesh.size().x, 0.05f * mesh.size().x + 0.02f) << text;
    EXPECT_NEAR(measured.y, mesh.size().y, 0.05f * mesh.size().y + 0.02f) << text;
    Destroy(mesh.gameObject());
  }
  EXPECT_EQ(AddText("").MeasuredSize(), Vec2{});
}

TEST_F(TextMeshTest, AMissingFontFileIsReportedOnceByNameAndDrawsNothing) {
  TextMesh& mesh = AddText("Hookline");
  log::TakeCaptured();
  // No frame was drawn before this, so the missing file is the first font the mesh has to load.
  mesh.SetFont("/no/such/folder/Missing.ttf");
  // Each frame finds the font missing again, and the log must still hold just one line afterwards.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(PaintedBox(RenderFrame()).empty());
  const auto lines = log::TakeCaptured();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].level, log::Level::Error);
  EXPECT_NE(lines[0].text.find("/no/such/folder/Missing.ttf"), std::string::npos) << lines[0].text;
  mesh.SetFont(std::string(FontLibrary::kSans));
  EXPECT_FALSE(PaintedBox(RenderFrame()).empty()) << "a good font mends it";
}

TEST_F(TextMeshTest, AFamilyWhoseFileIsMissingNamesTheFile) {
  // With the system lookup on, a machine might supply another font for this family and the text
  // would be drawn.
  FontLibrary::SetSystemLookup(false);
  FontLibrary::SetFamilyFile("Hookline Rounded", "/no/such/HooklineRounded.ttf");
  TextMesh& mesh = AddText("Hookline");
  mesh.SetFont("Hookline Rounded");
  log::TakeCaptured();
  EXPECT_TRUE(PaintedBox(RenderFrame()).empty());
  const auto lines = log::TakeCaptured();
  EXPECT_TRUE(Logged(lines, "/no/such/HooklineRounded.ttf"));
  EXPECT_TRUE(Logged(lines, "Hookline Rounded"));
}

TEST_F(TextMeshTest, AMissingFamilyFileIsLookedUpWithFontconfig) {
  // The lookup needs this tool, so a machine without it skips the test instead of failing.
  if (!std::filesystem::exists("/usr/bin/fc-match")) GTEST_SKIP() << "no fontconfig here";
  // Points a family that normally works at a missing file, so a font can only be found by the
  // lookup.
  FontLibrary::SetFamilyFile(std::string(FontLibrary::kSans), "/no/such/DejaVuSans.ttf");
  const auto found = FontLibrary::Locate(FontLibrary::kSans);
  ASSERT_TRUE(found.has_value());
  EXPECT_TRUE(std::filesystem::exists(*found));
  TextMesh& mesh = AddText("Hookline");
  EXPECT_FALSE(PaintedBox(RenderFrame()).empty());
  EXPECT_EQ(mesh.rasterizationCount(), 1);
}

TEST_F(TextMeshTest, FontsAreOpenedOncePerFileAndSize) {
  // The total keeps running, so the checks compare differences.
  const std::size_t before = FontLibrary::OpenedTotal();
  // The labels stand at y = -1.5, -0.5, 0.5 and 1.5, all within the 2 units the camera shows each
  // way, so all four are drawn and share one opened font.
  for (int i = 0; i < 4; ++i) AddText("Hook" + std::to_string(i), {0, -1.5f + static_cast<float>(i)});
  RenderFrame();
  EXPECT_EQ(FontLibrary::OpenedTotal() - before, 1u);
  // Same file at another size, which counts as a second font to open.
  AddText("big").SetCharacterSize(0.6f);
  RenderFrame();
  EXPECT_EQ(FontLibrary::OpenedTotal() - before, 2u);
}

TEST_F(TextMeshTest, BrokenUtf8IsReportedAndStillDrawn) {
  // The byte C3 begins a two-byte character, but the bracket after it cannot continue one.
  TextMesh& mesh = AddText("ok\xC3(");
  log::TakeCaptured();
  EXPECT_FALSE(PaintedBox(RenderFrame()).empty());
  EXPECT_TRUE(Logged(log::TakeCaptured(), "not valid UTF-8"));
  EXPECT_FALSE(FontLibrary::IsValidUtf8("\xED\xA0\x80"));  // a lone surrogate
  EXPECT_FALSE(FontLibrary::IsValidUtf8("\xC0\xAF"));      // an overlong slash
  EXPECT_TRUE(FontLibrary::IsValidUtf8("Ação 完美"));
  EXPECT_EQ(mesh.rasterizationCount(), 1);
}

}  // namespace
}  // namespace engine::test
