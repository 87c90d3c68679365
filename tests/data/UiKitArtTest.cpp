// The shipped interface kit (resources/Res/UI/UiKit.json, written by tools/gen_ui_art.py):
// every listed picture is there at its listed size, its 9-slice borders leave a middle that
// stretches without distorting, nothing in the folder is left unlisted, and the palette the
// scene builders colour the interface with is complete and readable.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class ShippedUiKit : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Resources::ResetRoots();
    const auto text = engine::Resources::LoadText("Res/UI/UiKit.json");
    ASSERT_TRUE(text.has_value()) << "Res/UI/UiKit.json is missing";
    kit = json::parse(*text, nullptr, false);
    ASSERT_FALSE(kit.is_discarded()) << "Res/UI/UiKit.json is not JSON";
    ASSERT_TRUE(kit.contains("sprites") && kit["sprites"].is_array());
    ASSERT_FALSE(kit["sprites"].empty());
  }

  json kit;
};

// "#RRGGBB" only: the scenes read colours from here, so a typo must not pass as black.
bool IsHexColour(const std::string& text) {
  if (text.size() != 7 || text[0] != '#') return false;
  return text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
}

TEST_F(ShippedUiKit, PaletteNamesEveryInterfaceColourOnce) {
  ASSERT_TRUE(kit.contains("palette") && kit["palette"].is_object());
  const json& palette = kit["palette"];
  for (const char* name : {"background", "panel", "text_dark", "text_light", "primary", "accent", "success", "danger",
                           "coin_gold", "disabled"}) {
    ASSERT_TRUE(palette.contains(name)) << name;
    ASSERT_TRUE(palette[name].is_string()) << name;
    EXPECT_TRUE(IsHexColour(palette[name].get<std::string>())) << name << " = " << palette[name];
  }
  // Text must stand out from the surfaces it sits on.
  EXPECT_NE(palette["text_dark"], palette["panel"]);
  EXPECT_NE(palette["text_light"], palette["primary"]);
}

TEST_F(ShippedUiKit, EverySpriteLoadsAtItsListedSize) {
  std::set<std::string> names;
  for (const json& sprite : kit["sprites"]) {
    ASSERT_TRUE(sprite.contains("name") && sprite["name"].is_string()) << sprite;
    const std::string name = sprite["name"];
    SCOPED_TRACE(name);
    EXPECT_TRUE(names.insert(name).second) << "listed twice";
    ASSERT_TRUE(sprite.contains("resource") && sprite["resource"].is_string());
    ASSERT_TRUE(sprite.contains("file") && sprite["file"].is_string());
    const std::string resource = sprite["resource"];
    EXPECT_EQ("Res/" + sprite["file"].get<std::string>(), resource + ".png");
    ASSERT_TRUE(sprite.contains("size") && sprite["size"].is_array() && sprite["size"].size() == 2);
    const auto image = engine::Resources::LoadImage(resource);
    ASSERT_NE(image, nullptr) << resource;
    EXPECT_EQ(image->width, sprite["size"][0].get<int>());
    EXPECT_EQ(image->height, sprite["size"][1].get<int>());
    EXPECT_TRUE(sprite.contains("use") && !sprite["use"].get<std::string>().empty()) << "say what it is for";
  }
}

// A file in the folder that the catalogue does not list is art the scenes cannot find by
// its documented name; regenerate after adding a picture.
TEST_F(ShippedUiKit, ListsEveryPictureOfTheFolder) {
  std::set<std::string> listed;
  for (const json& sprite : kit["sprites"]) listed.insert(sprite.value("file", ""));
  const fs::path root = engine::Resources::BuiltInRoot() / "Res";
  for (const char* folder : {"UI", "Effects"}) {
    for (const auto& entry : fs::directory_iterator(root / folder)) {
      if (entry.path().extension() != ".png") continue;
      const std::string file = std::string(folder) + "/" + entry.path().filename().string();
      EXPECT_TRUE(listed.count(file)) << file << " is not in UiKit.json";
    }
  }
}

struct Slices {
  int left, top, right, bottom;
};

// Every row of the stretched middle columns, and every column of the stretched middle rows,
// is one colour: otherwise stretching smears a corner or a gradient.
void ExpectStretchesCleanly(const engine::Image& image, const Slices& s) {
  auto pixel = [&](int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(y) * image.width + x) * 4;
    return std::vector<std::uint8_t>(image.rgba.begin() + i, image.rgba.begin() + i + 4);
  };
  for (int y = 0; y < image.height; ++y) {
    for (int x = s.left + 1; x < image.width - s.right; ++x) {
      ASSERT_EQ(pixel(x, y), pixel(s.left, y)) << "middle columns differ at x " << x << ", y " << y;
    }
  }
  for (int x = 0; x < image.width; ++x) {
    for (int y = s.top + 1; y < image.height - s.bottom; ++y) {
      ASSERT_EQ(pixel(x, y), pixel(x, s.top)) << "middle rows differ at x " << x << ", y " << y;
    }
  }
}

TEST_F(ShippedUiKit, NineSliceBordersFitAndLeaveAStretchableMiddle) {
  int sliced = 0;
  for (const json& sprite : kit["sprites"]) {
    if (!sprite.contains("border")) continue;
    const std::string name = sprite.value("name", "?");
    SCOPED_TRACE(name);
    const json& border = sprite["border"];
    ASSERT_TRUE(border.is_array() && border.size() == 4) << "border must be [left, top, right, bottom]";
    for (const json& b : border) ASSERT_TRUE(b.is_number_integer() && b.get<int>() >= 0) << border;
    const Slices s{border[0].get<int>(), border[1].get<int>(), border[2].get<int>(), border[3].get<int>()};
    const auto image = engine::Resources::LoadImage(sprite.value("resource", ""));
    ASSERT_NE(image, nullptr);
    EXPECT_LT(s.left + s.right, image->width) << "no middle column left to stretch";
    EXPECT_LT(s.top + s.bottom, image->height) << "no middle row left to stretch";
    if (s.left + s.right >= image->width || s.top + s.bottom >= image->height) continue;
    ExpectStretchesCleanly(*image, s);
    ++sliced;
  }
  // Panels, the header panel, the shadow, the message box, four buttons, four cards, the dim.
  EXPECT_EQ(sliced, 13);
}

}  // namespace
