/*
 * Builds the playground in code: camera, background, a column of nine nodes, then the ball and the
 * controller that watches it. Build depends on its order, since the height returned by BuildNodes
 * sets the controller's restart limit and the camera can follow the ball only once the ball
 * exists. Register hands Build to the scene manager under the scene's name and builds nothing
 * itself.
 */
#include "scenes/playground/PlaygroundScene.h"

#include <map>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/MessageSystemEvents.h"
#include "data/GameDataManager.h"
#include "data/GameSkinManager.h"
#include "data/PropsType.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/Ball.h"
#include "gameplay/BallPrefab.h"
#include "gameplay/GuideCircle.h"
#include "gameplay/Node.h"
#include "gameplay/NodePrefab.h"
#include "level/BackgroundArt.h"
#include "level/GameBackgroundController.h"
#include "level/GameCamera.h"
#include "scenes/playground/PlaygroundController.h"
#include "scenes/playground/SwingTuning.h"

using engine::GameObject;
using engine::Vec2;

namespace {

// The view is 5 units wide on every screen; taller screens see more height.
constexpr float kViewWidth = 5.0f;
constexpr float kNodeSpacing = 1.9f;
constexpr float kNodeSide = 0.85f;
constexpr Vec2 kBallStart{0.0f, -2.6f};
constexpr float kFirstNodeY = -1.6f;
// The level rules' perfect sector for the first levels (twice 15 degrees).
constexpr float kPerfectAngle = 30.0f;

// The orthographic size is half the view's height, so the ratio here is height over width. A 1080
// x 1920 screen gives 2.5 x 1.78 = 4.44, a view about 8.9 units high.
engine::Camera& BuildCamera() {
  GameObject& object = GameObject::Create("Main Camera");
  auto& camera = object.AddComponent<engine::Camera>();
  const float aspect = static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
  camera.SetOrthographicSize(kViewWidth / 2.0f * aspect);
  object.AddComponent<GameCamera>();
  return camera;
}

void BuildBackground(engine::Camera& camera) {
  const BackgroundArt art = BackgroundArt::Load();
  // Colours and tiles are checked apart because front() needs a filled list; with colours alone
  // the camera still gets its clear colour.
  if (!art.colors.empty()) camera.SetBackgroundColor(art.colors.front());
  if (art.tiles.empty()) return;
  GameObject& object = GameObject::Create("Background");
  auto& controller = object.AddComponent<GameBackgroundController>();
  controller.BgColors = art.colors;
  controller.BgTextures = art.tiles;
  GameObject& tile = GameObject::Create("BgTexture");
  auto& sprite = tile.AddComponent<engine::SpriteRenderer>(art.tiles.front());
  sprite.SetSortingLayerName("Background");
  controller.BgTextureContainer = &sprite;
}

// Every kind in every size, zig-zagging upwards; returns the top node's height.
float BuildNodes() {
  const NodePrefab::Settings settings = SwingTuning::Nodes();
  // One flash effect is built and shared by all the nodes.
  NodeEffectOnConnect& flash = NodePrefab::BuildFlash(settings);
  GameObject& column = GameObject::Create("Nodes");
  const std::vector<NodeType> kinds{NodeType::Common, NodeType::Unstable, NodeType::Snipe};
  float y = kFirstNodeY;
  int index = 0;
  for (NodeType kind : kinds) {
    for (int size = 1; size <= 3; ++size, ++index) {
      // The first node stands in the middle, right above the ball's start; after it odd indices go
      // right and even ones left. Index 3 lands at x 0.85, y -1.6 + 3 x 1.9 = 4.1.
      const float x = index == 0 ? 0.0f : (index % 2 == 0 ? -kNodeSide : kNodeSide);
      y = kFirstNodeY + kNodeSpacing * static_cast<float>(index);
      NodePrefab::Build(settings, kind, size, {x, y}, &flash, &column.transform());
    }
  }
  return y;
}

// The player's skin, else the table's first; none when the tables are not loaded.
const BallSkin* ChosenSkin() {
  const auto& skins = GameSkinManager::Instance().BallSkins;
  const BallSkin* skin =
      skins.FindSkin(GameDataManager::Instance().GetStringValue(GameDataManager::DataKey::CurrentBallSkin));
  if (skin == nullptr && !skins.Skins().empty()) skin = &skins.Skins().front();
  return skin;
}

void Build() {
  // Named before the background sprite below picks its layer by name.
  engine::SortingLayers::SetOrder({"Background", "Map", "Node", "Line", "Ball", "Effect", "Text", "UI"});
  engine::Camera& camera = BuildCamera();
  BuildBackground(camera);
  const float top = BuildNodes();
  BallPrefab::Parts parts = BallPrefab::Build(SwingTuning::Ball(), kBallStart);
  // Overrides the angle BallPrefab::Build gave the first part, so it has to follow that call.
  parts.guide->GuideCircleParts.front().Angle = kPerfectAngle;
  parts.ball->EnableGuideProp = true;
  camera.gameObject().GetComponent<GameCamera>()->FollowTarget = &parts.ball->gameObject();
  auto& rules = GameObject::Create("Playground").AddComponent<PlaygroundController>();
  rules.BallRef = parts.ball;
  // The ninth node is at -1.6 + 8 x 1.9 = 13.6, so the column starts again above 17.6.
  rules.TopY = top + 4.0f;
  rules.Skin = ChosenSkin();
}

}  // namespace

void PlaygroundScene::Register() { engine::SceneManager::Register(kName, Build); }
