// The gamepad's focus orders name real interface objects: every button's name is one a scene
// builder gives an object, so a misspelt path cannot leave a button out of reach unseen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/cli/GamepadControls.h"

namespace {

namespace fs = std::filesystem;

// Every source file of the scene builders and the interface, as one text.
std::string BuilderSources() {
  const fs::path source = fs::path(HOOKLINE_RESOURCE_DIR).parent_path();
  std::string all;
  for (const char* folder : {"scenes", "ui"}) {
    for (const auto& entry : fs::recursive_directory_iterator(source / folder)) {
      if (entry.path().extension() != ".cpp") continue;
      std::ifstream in(entry.path());
      std::ostringstream text;
      text << in.rdbuf();
      all += text.str();
    }
  }
  return all;
}

TEST(GamepadControlsTest, EveryButtonInAFocusOrderIsNamedByABuilder) {
  const std::string sources = BuilderSources();
  ASSERT_FALSE(sources.empty());
  std::size_t buttons = 0;
  for (const GamepadControls::FocusOrder& order : GamepadControls::Orders()) {
    ASSERT_FALSE(order.empty());
    for (const std::string_view path : order) {
      const std::string name(path.substr(path.rfind('/') + 1));
      // Numbered objects ("Star4") are named by their stem and an index.
      const std::size_t stem = name.find_last_not_of("0123456789") + 1;
      const std::string quoted = "\"" + name.substr(0, stem) + (stem == name.size() ? "\"" : "");
      EXPECT_NE(sources.find(quoted), std::string::npos) << path << ": no builder names " << quoted;
      ++buttons;
    }
  }
  EXPECT_GT(buttons, 40u);
}

}  // namespace
