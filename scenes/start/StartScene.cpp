/*
 * Registers the start scene and builds it on demand. Build sets the layer order and camera,
 * creates the controller, then lets BuildDecoration and StartMenuBuilder store their objects in
 * it. Labels from the cross-scene canvas are linked next, and the optional hook runs last, when
 * the whole scene is in place. The hook is kept outside the scene, so it applies to later builds
 * too.
 */
#include "scenes/start/StartScene.h"

#include <string>

#include "data/GameDataManager.h"
#include "data/GameSkinManager.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "scenes/game/UiStyle.h"
#include "scenes/start/StartMenuBuilder.h"
#include "ui/menu/ChinesePublishingVersionHelper.h"
#include "ui/menu/GlobalCanvas.h"
#include "ui/menu/MultilingualForStartScene.h"
#include "ui/menu/StartUIController.h"

using engine::GameObject;
using engine::Vec2;

namespace {

// A local static is created on first use, so a hook can be set even while other globals are still
// being initialised.
StartScene::BuildHook& Hook() {
  static StartScene::BuildHook hook;
  return hook;
}

constexpr float kPixelsPerUnit = 100.0f;
constexpr float kBallScale = 0.45f;
constexpr float kNodeScale = 1.2f;
constexpr float kLineWidth = 0.05f;
const engine::Color kLineColor{1.0f, 0.97f, 0.88f, 1.0f};
// Where the ball starts: beside the node at the rope's length, so it swings from the first step.
constexpr Vec2 kBallOffset{StartUIController::kFalseBallRope, 0.0f};

// The worn skin's picture, or the first look while none is stored.
std::string BallSprite() {
  // The stored value is a skin's ID, while the picture is found by the skin's name, hence the
  // search.
  const std::string worn = GameDataManager::Instance().GetStringValue(GameDataManager::DataKey::CurrentBallSkin);
  for (const BallSkin& skin : GameSkinManager::Instance().BallSkins.Skins()) {
    if (skin.ID == worn) return "Res/BallSkin/" + skin.Name;
  }
  // Also reached when the stored ID matches none of the listed skins.
  return "Res/Ball/Starter";
}

void BuildDecoration(StartUIController& ui) {
  GameObject& node = GameObject::Create("FalseNode");
  node.transform().SetLocalScale({kNodeScale, kNodeScale});
  auto& nodeLook = node.AddComponent<engine::SpriteRenderer>(engine::Sprite::Load("Res/Nodes/Node-1", kPixelsPerUnit));
  nodeLook.SetSortingLayerName("Node");
  auto& nodeBody = node.AddComponent<engine::Rigidbody2D>();
  // A static body does not move, so it holds the rope's end while the ball swings.
  nodeBody.SetBodyType(engine::RigidbodyType2D::Static);

  GameObject& ball = GameObject::Create("FalseBall");
  ball.transform().SetPosition(kBallOffset);
  ball.transform().SetLocalScale({kBallScale, kBallScale});
  ball.AddComponent<engine::SpriteRenderer>(engine::Sprite::Load(BallSprite(), kPixelsPerUnit))
      .SetSortingLayerName("Ball");
  ball.AddComponent<engine::Rigidbody2D>();
  auto& joint = ball.AddComponent<engine::DistanceJoint2D>();
  joint.SetConnectedBody(&nodeBody);
  // The same constant sets the ball's starting offset, so the joint begins at its exact length and
  // does not pull the ball into place.
  joint.SetDistance(StartUIController::kFalseBallRope);

  GameObject& line = GameObject::Create("Line");
  auto& rope = line.AddComponent<engine::LineRenderer>();
  // Two points, one for each end of the rope. Their positions are not set here; the controller
  // receives the line below.
  rope.SetPositionCount(2);
  rope.SetWidth(kLineWidth);
  rope.SetColor(kLineColor);
  rope.SetRoundCaps(true);
  rope.SetSortingLayerName("Line");

  ui.FalseNode = &node;
  ui.FalseBall = &ball;
  ui.Line = &rope;
}

// The store lives on the cross-scene canvas, but two of its labels belong to this scene's
// binding: the store's title and its free-coins text.
void WireStoreLabels(MultilingualForStartScene& texts) {
  // Without the cross-scene canvas the two labels stay unlinked and the scene still builds.
  if (GlobalCanvas::Instance == nullptr) return;
  // The binding is new with each build while the canvas lives on, so the links are made again
  // every time.
  texts.BallStyleDialogTitle = GlobalCanvas::Instance->BallSkinStoreTitle;
  texts.FreeCoinsInBuyBallStyleDialog = GlobalCanvas::Instance->FreeCoinsTextInBallSkinStore;
}

void Build() {
  // Comes first because the decoration refers to these layers by name. The order puts the rope
  // over the node and under the ball.
  engine::SortingLayers::SetOrder({"Background", "Map", "Node", "Line", "Ball", "Effect", "Text", "UI"});
  GameObject& cameraObject = GameObject::Create("Main Camera");
  cameraObject.AddComponent<engine::Camera>().SetBackgroundColor(UiStyle::Get().background);

  // Created before the decoration and menu, since both write into it.
  auto& ui = GameObject::Create("StartUIController").AddComponent<StartUIController>();
  BuildDecoration(ui);
  GameObject& canvas = StartMenuBuilder::Build(ui);
  // Nothing is hidden in this build; a market's build lists what it must not show.
  GameObject::Create("ChinesePublishingVersionHelper").AddComponent<ChinesePublishingVersionHelper>();
  auto& texts = *canvas.GetComponent<MultilingualForStartScene>();
  WireStoreLabels(texts);
  // Calling an empty std::function throws, so an unset hook is skipped. Running after
  // WireStoreLabels, a hook can replace the links made there.
  if (Hook()) Hook()(canvas, texts);
}

}  // namespace

// Replaces the earlier hook, and an empty one switches it off. A scene already built is not
// affected.
void StartScene::SetBuildHook(BuildHook hook) { Hook() = std::move(hook); }

// Only hands over the function; nothing is created until the scene is built.
void StartScene::Register() { engine::SceneManager::Register(kName, Build); }
