/*
 * Exercises resource lookup through a process-wide list of root folders: which root and which file
 * ending win, which paths are refused, and how text, binary data and pictures are loaded. Each
 * test writes real files into temporary folders, registers them as roots and reads them back by a
 * path that mostly leaves out the ending. Failures are checked through the captured log, which is
 * emptied when read, so the order of log checks matters. Roots and log settings outlive a single
 * test, so the fixture sets them before each one and puts them back afterwards.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>

#include "../system/TempFolder.h"
#include "CaseName.h"
#include "engine/resources/Resources.h"
#include "engine/system/Log.h"

namespace {
using hookline_tests::CaseName;
using hookline_tests::NumberName;

using engine::Resources;
namespace fs = std::filesystem;

class ResourcesTest : public ::testing::Test {
 protected:
  // The roots are reset before base_ is added, so each test starts with exactly base_ in front of
  // the built-in folder. Capture has to be on for ErrorMentions to see anything.
  void SetUp() override {
    engine::log::SetConsole(false);
    engine::log::SetCapture(true);
    Resources::ResetRoots();
    Resources::AddRoot(base_.Path());
  }
  // Runs before the TempFolder members are destroyed, so no root is left pointing at a folder that
  // is gone.
  void TearDown() override {
    Resources::ResetRoots();
    engine::log::SetCapture(false);
    engine::log::SetConsole(true);
  }

  // Binary mode keeps the bytes as given, which the tests on line ends and raw data need; missing
  // parent folders are made on the way.
  static void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  // Takes the captured lines out of the log, matching or not. A second call therefore sees only
  // what was logged after the first, and two checks on the same message need one call each time it
  // is logged.
  static bool ErrorMentions(const std::string& part) {
    for (const auto& line : engine::log::TakeCaptured()) {
      if (line.level == engine::log::Level::Error && line.text.find(part) != std::string::npos) return true;
    }
    return false;
  }

  TempFolder base_;
  TempFolder override_;
};

TEST_F(ResourcesTest, AddedRootsComeBeforeTheBuiltInFolderNewestFirst) {
  Resources::AddRoot(override_.Path());
  const std::vector<fs::path> expected{override_.Path(), base_.Path(), Resources::BuiltInRoot()};
  EXPECT_EQ(Resources::Roots(), expected);
  Resources::ResetRoots();
  EXPECT_EQ(Resources::Roots(), std::vector<fs::path>{Resources::BuiltInRoot()});
}

TEST_F(ResourcesTest, BuiltInFolderIsTheSourceTreeUnlessTheEnvironmentNamesOne) {
  // A variable set from outside would change the built-in folder and make the next check
  // meaningless, so the test stops before touching the environment.
  ASSERT_EQ(std::getenv("HOOKLINE_RESOURCES"), nullptr);
  EXPECT_EQ(Resources::BuiltInRoot(), fs::path(HOOKLINE_RESOURCE_DIR));
  setenv("HOOKLINE_RESOURCES", override_.Path().c_str(), 1);
  Resources::ResetRoots();
  EXPECT_EQ(Resources::Roots(), std::vector<fs::path>{override_.Path()});
  // Unset before TearDown resets the roots, so later tests in this process get the source tree
  // again. The check above is an EXPECT, so this line is reached even when it fails.
  unsetenv("HOOKLINE_RESOURCES");
}

TEST_F(ResourcesTest, AnOverrideRootWinsOverTheSameResourceBehindIt) {
  Write(base_ / "Data/CSV/Skins.csv", "base");
  Write(override_ / "Data/CSV/Skins.csv", "override");
  Write(base_ / "Data/CSV/Only.csv", "only in base");
  Resources::AddRoot(override_.Path());
  EXPECT_EQ(Resources::LoadText("Data/CSV/Skins"), "override");
  EXPECT_EQ(Resources::LoadText("Data/CSV/Only"), "only in base");
}

// An earlier root wins even when a later one has a better-ranked ending.
TEST_F(ResourcesTest, RootOrderComesBeforeEndingOrder) {
  Write(base_ / "Data/Levels.csv", "csv in base");
  Write(override_ / "Data/Levels.json", "json in override");
  Resources::AddRoot(override_.Path());
  // A search that tried .csv in every root before moving on to .json would return the file in
  // base_ here.
  EXPECT_EQ(Resources::FindText("Data/Levels"), override_ / "Data/Levels.json");
}

// One row of the ending table: the files to create, the path asked for and the file that should
// answer.
struct Probe {
  std::vector<std::string> files;  // present in the root
  const char* resourcePath;
  const char* expected;  // the file found, or "" for none
};

class ResourcesProbeTest : public ResourcesTest, public ::testing::WithParamInterface<Probe> {};

TEST_P(ResourcesProbeTest, TextEndingsAreTriedInOrder) {
  // Each file holds its own name as text; only its path matters to this test.
  for (const std::string& file : GetParam().files) Write(base_ / file, file);
  const std::optional<fs::path> found = Resources::FindText(GetParam().resourcePath);
  if (*GetParam().expected == '\0') {
    EXPECT_FALSE(found) << *found;
  } else {
    // Fatal, because the next line dereferences the optional.
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, base_ / GetParam().expected);
  }
}

// Together the rows fix the order: the exact name, then .csv, .txt and .json. With T.json and
// T.txt present, "T" gives T.txt. A .png does not count as text, and a folder named T is not taken
// for a file.
INSTANTIATE_TEST_SUITE_P(Endings, ResourcesProbeTest,
                         ::testing::Values(Probe{{"T.csv"}, "T", "T.csv"}, Probe{{"T.txt"}, "T", "T.txt"},
                                           Probe{{"T.json"}, "T", "T.json"},
                                           Probe{{"T.json", "T.txt", "T.csv"}, "T", "T.csv"},
                                           Probe{{"T.json", "T.txt"}, "T", "T.txt"}, Probe{{"T", "T.csv"}, "T", "T"},
                                           Probe{{"T.csv"}, "T.csv", "T.csv"}, Probe{{"T.png"}, "T", ""},
                                           Probe{{"T/inner.csv"}, "T", ""}, Probe{{}, "T", ""}),
                         [](const auto& p) {
                           // Joins the files and the path asked for, since gtest needs unique
                           // names: "T.csv_as_T" and "T.csv_as_T.csv" differ only in the path.
                           std::string files;
                           for (const std::string& f : p.param.files) files += f + "_";
                           return CaseName((files.empty() ? "none_" : files) + "as_" + p.param.resourcePath);
                         });

TEST_F(ResourcesTest, MissingTextIsLoggedAndGivesNothing) {
  EXPECT_FALSE(Resources::LoadText("Data/CSV/Nowhere"));
  EXPECT_TRUE(ErrorMentions("\"Data/CSV/Nowhere\""));
}

TEST_F(ResourcesTest, TextLosesItsByteOrderMarkAndKeepsEverythingElse) {
  // The last hex escape ends at "i" because that is no hex digit; a text beginning with a digit or
  // a to f would be swallowed by it.
  Write(base_ / "Data/CSV/Language.csv", "\xEF\xBB\xBFid,en\r\nhello,\"Hi, you\"\r\n");
  EXPECT_EQ(Resources::LoadText("Data/CSV/Language"), "id,en\r\nhello,\"Hi, you\"\r\n");
}

class ResourcesRefusedPathTest : public ResourcesTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ResourcesRefusedPathTest, IsRefusedAndLoggedEvenWhenTheFileExists) {
  // The root is one level down, so climbing out of it lands on a real file.
  Resources::ResetRoots();
  Resources::AddRoot(base_ / "root");
  // "../secret" and "inside/../../secret" both resolve to this file, so a lookup that merely
  // joined the paths would succeed.
  Write(base_ / "secret.csv", "outside");
  Write(base_ / "root/inside/secret.csv", "inside");
  // Shows that the root works and an ordinary path loads, so the failures below come from the path
  // itself.
  ASSERT_TRUE(Resources::LoadText("inside/secret"));
  const std::string path = GetParam();
  EXPECT_FALSE(Resources::FindText(path));
  EXPECT_TRUE(ErrorMentions("refused"));
  EXPECT_FALSE(Resources::LoadText(path));
  EXPECT_EQ(Resources::LoadImage(path), nullptr);
  EXPECT_FALSE(Resources::LoadBinary(path, {".csv"}));
}

// "inside/.." would end at the root itself and is still refused, so the rule is about the ".."
// segment and not about where the path lands. Backslashes count as separators too.
INSTANTIATE_TEST_SUITE_P(Paths, ResourcesRefusedPathTest,
                         ::testing::Values("../secret", "inside/../../secret", "inside/..", "..", "/etc/passwd",
                                           "inside\\..\\..\\secret", "C:/secret", ""),
                         [](const auto& p) {
                           // Spelled out: "..", "/" and "\\" are what these rows are about.
                           std::string text;
                           // Each pass removes two characters for ".." and one otherwise, so the
                           // loop ends. "../secret" becomes "_Up__Slash_secret".
                           for (std::string_view rest = p.param; !rest.empty();) {
                             if (rest.substr(0, 2) == "..") {
                               text += "_Up_";
                               rest.remove_prefix(2);
                               continue;
                             }
                             text += rest.front() == '/'    ? std::string("_Slash_")
                                     : rest.front() == '\\' ? std::string("_Backslash_")
                                                            : std::string(1, rest.front());
                             rest.remove_prefix(1);
                           }
                           return CaseName(text);
                         });

// A PNG header of 16 000 x 16 000 pixels (1 GiB decoded) behind which nothing follows: named and
// refused before decoding, where it used to end in std::bad_alloc.
TEST_F(ResourcesTest, APictureLargerThanAnyDecodeIsRefusedByName) {
  // The explicit length of 29 is needed because the literal contains zero bytes; without it the
  // string would end at the first one. Width and height are each 0x3e80, which is 16000.
  std::string header("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x3e\x80\0\0\x3e\x80\x08\x06\0\0\0", 29);
  Write(base_ / "Res/Huge.png", header);
  EXPECT_EQ(Resources::LoadImage("Res/Huge"), nullptr);
  EXPECT_TRUE(
      ErrorMentions("Res/Huge.png) is 16000 x 16000 pixels; an image may be at most 8192 on a side; not loaded"));
}

// Dots inside a name are not a climb: the check must compare whole segments with "..", not search
// for two dots. "a..b" also still gets its .txt appended, although it already contains dots.
TEST_F(ResourcesTest, DotsThatDoNotClimbAreFine) {
  Write(base_ / "Res/...dots/a..b.txt", "ok");
  EXPECT_EQ(Resources::LoadText("Res/...dots/a..b"), "ok");
}

TEST_F(ResourcesTest, BinaryIsReadWholeWithItsEnding) {
  // Seven bytes including a zero, so a loader that treated the data as a C string would stop after
  // "RIFF".
  const std::string bytes("RIFF\0\x01\xff", 7);
  Write(base_ / "Sounds/click.wav", bytes);
  // For binary data the caller supplies the endings; .ogg is absent, so .wav answers. With .ogg
  // alone, below, the same path finds nothing.
  const auto loaded = Resources::LoadBinary("Sounds/click", {".ogg", ".wav"});
  ASSERT_TRUE(loaded);
  EXPECT_EQ(std::string(loaded->begin(), loaded->end()), bytes);
  EXPECT_FALSE(Resources::LoadBinary("Sounds/click", {".ogg"}));
  EXPECT_TRUE(ErrorMentions("\"Sounds/click\""));
}

// A 3 x 2 picture whose every pixel differs, with alpha from clear to opaque.
constexpr std::array<std::array<std::uint8_t, 4>, 6> kPixels{
    {{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 0}, {10, 20, 30, 40}, {200, 100, 50, 1}, {255, 255, 255, 254}}};

// Returns void because gtest's ASSERT macros need it. A failed one leaves only this function, and
// the calling test goes on to its own null check.
void SavePng(const fs::path& file, bool withAlpha) {
  fs::create_directories(file.parent_path());
  // RGBA32 means the bytes lie in memory as R, G, B, A on any byte order, matching kPixels.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(surface, nullptr);
  for (int i = 0; i < 6; ++i) {
    // Rows are stepped by pitch, since SDL may pad them. Pixel 4 goes to row 1, column 1.
    auto* row = static_cast<std::uint8_t*>(surface->pixels) + (i / 3) * surface->pitch;
    std::copy(kPixels[static_cast<std::size_t>(i)].begin(), kPixels[static_cast<std::size_t>(i)].end(),
              row + (i % 3) * 4);
  }
  SDL_Surface* saved = surface;
  if (!withAlpha) saved = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0);
  ASSERT_EQ(IMG_SavePNG(saved, file.c_str()), 0) << IMG_GetError();
  // Without a conversion both pointers name one surface, which must be freed only once.
  if (saved != surface) SDL_FreeSurface(saved);
  SDL_FreeSurface(surface);
}

TEST_F(ResourcesTest, PngDecodesToRgbaRowsTopFirst) {
  SavePng(base_ / "Res/BallSkin/Apple.png", true);
  const auto image = Resources::LoadImage("Res/BallSkin/Apple");
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->width, 3);
  EXPECT_EQ(image->height, 2);
  EXPECT_EQ(image->path, "Res/BallSkin/Apple");
  // 3 x 2 pixels of 4 bytes, with no padding between rows.
  ASSERT_EQ(image->rgba.size(), 24u);
  for (std::size_t i = 0; i < 6; ++i) {
    for (std::size_t c = 0; c < 4; ++c) EXPECT_EQ(image->rgba[i * 4 + c], kPixels[i][c]) << "pixel " << i;
  }
  // AlphaAt takes x, then y: (2, 0) is pixel 2 with alpha 0, and (1, 1) is pixel 1 * 3 + 1 = 4
  // with alpha 1.
  EXPECT_EQ(image->AlphaAt(0, 0), 255);
  EXPECT_EQ(image->AlphaAt(2, 0), 0);
  EXPECT_EQ(image->AlphaAt(1, 1), 1);
}

TEST_F(ResourcesTest, PngWithoutAlphaIsOpaque) {
  SavePng(base_ / "Sprites/Flat.png", false);
  const auto image = Resources::LoadImage("Sprites/Flat");
  ASSERT_NE(image, nullptr);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) EXPECT_EQ(image->AlphaAt(x, y), 255);
  }
  EXPECT_EQ(image->rgba[4 * 3 + 0], 10);  // colours survive without their alpha
}

TEST_F(ResourcesTest, ImagesAreCachedUntilTheRootsChange) {
  SavePng(base_ / "Sprites/Node.png", true);
  const auto first = Resources::LoadImage("Sprites/Node");
  ASSERT_NE(first, nullptr);
  // With the file gone, the same pointer can only come from the cache.
  fs::remove(base_ / "Sprites/Node.png");
  EXPECT_EQ(Resources::LoadImage("Sprites/Node"), first);
  // The new root is empty; adding it still drops the cached picture, so the next load goes to the
  // disk and finds nothing.
  Resources::AddRoot(override_.Path());
  EXPECT_EQ(Resources::LoadImage("Sprites/Node"), nullptr);
}

TEST_F(ResourcesTest, MissingImageIsLoggedOnceAndStaysNull) {
  EXPECT_EQ(Resources::LoadImage("Res/BallSkin/Ghost"), nullptr);
  EXPECT_TRUE(ErrorMentions("\"Res/BallSkin/Ghost\""));
  EXPECT_EQ(Resources::LoadImage("Res/BallSkin/Ghost"), nullptr);
  // ErrorMentions has already taken the first message, so an empty log means the second failed
  // load logged nothing.
  EXPECT_TRUE(engine::log::TakeCaptured().empty());
}

TEST_F(ResourcesTest, BrokenPngIsLoggedAndGivesNull) {
  // A correct signature followed by garbage: the file is found, and the failure comes from
  // decoding.
  Write(base_ / "Res/BallSkin/Broken.png", std::string("\x89PNG\r\n\x1a\n", 8) + "not really");
  EXPECT_EQ(Resources::LoadImage("Res/BallSkin/Broken"), nullptr);
  EXPECT_TRUE(ErrorMentions("cannot be decoded"));
}

}  // namespace
