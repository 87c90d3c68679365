// The camera and the background together, as the game scene wires them with the shipped
// art: the tiles cover the view all the way up, and steady climbing allocates nothing and
// reads no file.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

#include "CaseName.h"
#include "LevelFixture.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/system/Time.h"
#include "level/BackgroundArt.h"
#include "level/GameBackgroundController.h"
#include "level/GameCamera.h"
#include "support/CountingNew.h"

namespace leveltest {
namespace {
using hookline_tests::CaseName;
using hookline_tests::NumberName;

namespace fs = std::filesystem;

// Moves the ball straight up, as a long run of good swings would.
class Climber : public engine::Cloneable<Climber> {
 public:
  void Update() override { transform().Translate({0.0f, speed * engine::Time::deltaTime()}); }
  float speed = 9.0f;
};

class BackgroundRig : public LevelTest {
 protected:
  // The game's view: 5 units wide on a screen of the given height-to-width ratio.
  void FitView(float ratio) {
    engine::Screen::SetSize(450, static_cast<int>(450.0f * ratio));
    camera->SetOrthographicSize(2.5f * ratio);
  }
  void Wire(const BackgroundArt& art) {
    auto& follow = cameraObject->AddComponent<GameCamera>();
    follow.FollowTarget = ball;
    ball->AddComponent<Climber>();
    camera->SetBackgroundColor(art.colors.front());
    engine::GameObject& background = engine::GameObject::Create("Background");
    engine::GameObject& tileObject = engine::GameObject::Create("Tile", &background.transform());
    auto& tile = tileObject.AddComponent<engine::SpriteRenderer>(art.tiles.front());
    tile.SetSortingLayerName("Background");
    controller = &background.AddComponent<GameBackgroundController>();
    controller->BgColors = art.colors;
    controller->BgTextures = art.tiles;
    controller->BgTextureContainer = &tile;
  }
  // The part of the view's height no tile covers (the tiles are as wide as the view).
  float UncoveredHeight() const {
    const engine::WorldRect view = camera->ViewRect();
    float covered = 0.0f;
    for (engine::GameObject* tile : controller->BgTextureContainers) {
      const engine::Vec2 size = tile->GetComponent<engine::SpriteRenderer>()->worldSize();
      const float centre = tile->transform().position().y;
      covered += std::max(0.0f, std::min(view.max.y, centre + size.y / 2) - std::max(view.min.y, centre - size.y / 2));
    }
    return view.size().y - covered;
  }

  GameBackgroundController* controller = nullptr;
};

// Screens from 16:9 to the tallest phones (21.6:9): taller screens see more height.
class ShippedArtOnScreen : public BackgroundRig, public ::testing::WithParamInterface<float> {};

TEST_P(ShippedArtOnScreen, TilesCoverTheViewAllTheWayUp) {
  FitView(GetParam());
  const BackgroundArt art = BackgroundArt::Load();
  ASSERT_FALSE(art.tiles.empty());
  Wire(art);
  float worst = 0.0f;
  for (int frame = 0; frame < 600; ++frame) {  // ten seconds of climbing, about 90 units
    Frames(1);
    worst = std::max(worst, UncoveredHeight());
  }
  EXPECT_GT(controller->CurrentUseBgTextureIndex, 5);
  EXPECT_LT(worst, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Ratios, ShippedArtOnScreen, ::testing::Values(16.0f / 9.0f, 2.1653333f, 2.4f),
                         [](const auto& p) { return "ratio_" + NumberName(p.param); });

TEST_F(BackgroundRig, SteadyClimbingAllocatesNothingAndReadsNoFile) {
  // The art comes from a folder of its own under a name nothing else has; once it is gone,
  // any per-frame load would miss and say so.
  const fs::path dir = fs::temp_directory_path() / ("hookline-rig-" + std::to_string(std::random_device{}()));
  fs::create_directories(dir / "Res" / "Background");
  fs::copy_file(engine::Resources::BuiltInRoot() / "Res" / "Background" / "Waves.png",
                dir / "Res" / "Background" / "RigOnly.png");
  {
    std::ofstream(dir / "Res" / "Background" / "RigBackgrounds.json")
        << R"({"colors": ["3B8FD9", "7657D1"], "tiles": ["RigOnly"]})";
  }
  engine::Resources::AddRoot(dir);
  FitView(2.1653333f);
  const BackgroundArt art = BackgroundArt::Load("Res/Background/RigBackgrounds");
  ASSERT_EQ(art.tiles.size(), 1u);
  Wire(art);
  Frames(10);  // the first frames: starts, the tile's copy
  fs::remove_all(dir);
  engine::Resources::ResetRoots();
  engine::Resources::ClearCache();
  Complaints();

  const int leapfrogs = controller->CurrentUseBgTextureIndex;
  long allocations = 0;
  {
    counting_new::Scope scope;
    Frames(600);
    allocations = scope.Allocations();
  }
  EXPECT_EQ(allocations, 0);
  EXPECT_GT(controller->CurrentUseBgTextureIndex, leapfrogs + 5);  // the steady path includes leapfrogs
  EXPECT_TRUE(Complaints().empty());
}

}  // namespace
}  // namespace leveltest
