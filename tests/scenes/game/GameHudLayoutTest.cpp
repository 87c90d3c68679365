// The HUD's top bar on every kind of level: whatever the level shows there (the key counter
// of a key level, the coin counter of a reward level, the ball's height at the end of the
// progress bar), no two of its parts cover each other.
#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "scenes/game/PanelFixture.h"

namespace assemblytest {
namespace {

class GameHudLayout : public PanelScene {
 protected:
  struct Part {
    std::string path;
    engine::ui::UIRect rect;
  };
  static std::vector<Part> ShownTopBar() {
    static const char* const kParts[] = {"PauseButton", "LevelTitle", "CoinCounter",     "ProgressBar",
                                         "BallHeight",  "KeyCounter", "LevelCoinCounter"};
    std::vector<Part> shown;
    for (const char* name : kParts) {
      const std::string path = std::string("Canvas/HUD/") + name;
      engine::GameObject* object = engine::ui::EventSystem::FindByPath(path);
      if (object == nullptr || !object->activeInHierarchy()) continue;
      shown.push_back({path, object->GetComponent<engine::ui::RectTransform>()->ScreenRect()});
    }
    return shown;
  }
};

TEST_F(GameHudLayout, NoTwoPartsOfTheTopBarCoverEachOther) {
  // Level 5 is a reward level here, 14 a key level, 3 a common one.
  for (const int level : {3, 5, 14}) {
    SCOPED_TRACE("level " + std::to_string(level));
    PlayLevel(level, level);
    const std::vector<Part> parts = ShownTopBar();
    ASSERT_GE(parts.size(), 5u) << "the top bar's parts are found by their paths";
    for (std::size_t i = 0; i < parts.size(); ++i) {
      for (std::size_t j = i + 1; j < parts.size(); ++j) {
        const engine::ui::UIRect common = parts[i].rect.Intersect(parts[j].rect);
        EXPECT_LE(common.width * common.height, 1.0f) << parts[i].path << " covers " << parts[j].path;
      }
    }
  }
}

}  // namespace
}  // namespace assemblytest
