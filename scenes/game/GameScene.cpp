#include "scenes/game/GameScene.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/Ball.h"
#include "gameplay/BallEffectPrefab.h"
#include "gameplay/BallPrefab.h"
#include "gameplay/BottomEdge.h"
#include "gameplay/Destination.h"
#include "gameplay/Edge.h"
#include "level/BackgroundArt.h"
#include "level/GameBackgroundController.h"
#include "level/GameCamera.h"
#include "level/GameController.h"
#include "level/GameRewardManager.h"
#include "level/MapManager.h"
#include "level/map/builders/NodeBuilder.h"
#include "level/map/builders/RegisterMapObjectBuilders.h"
#include "scenes/game/ChallengeGhostBuilder.h"
#include "scenes/game/ChestBuilder.h"
#include "scenes/game/FailPanelBuilder.h"
#include "scenes/game/FeedbackBuilder.h"
#include "scenes/game/GameHudBuilder.h"
#include "scenes/game/PropsDialogBuilder.h"
#include "scenes/game/TurntableBuilder.h"
#include "scenes/game/TutorialsBuilder.h"
#include "scenes/game/WinPanelBuilder.h"
#include "scenes/playground/SwingTuning.h"
#include "ui/game/GameUIController.h"

using engine::GameObject;
using engine::Vec2;

namespace {

// The camera's half-height on a 1624 x 750 screen: a view 5 units wide.
constexpr float kCameraSizeAtReference = 5.4133333f;
// Where the ball waits for its first hook: the map's parts keep a hook near (0, 1).
constexpr Vec2 kBallStart{0.0f, 0.0f};
// The side zones: half a unit wide, as tall as any view and then some, so a wrap never
// misses a ball high or low on the screen.
constexpr Vec2 kSideEdgeSize{0.5f, 30.0f};
// The bottom zone hangs below the view's bottom line, wider than the view.
constexpr Vec2 kBottomEdgeSize{6.0f, 1.0f};
// The finish ribbon and the zone that counts as reaching it.
constexpr float kFinishPixelsPerUnit = 100.0f;
constexpr Vec2 kDestinationZone{6.0f, 0.6f};

engine::Camera& BuildCamera() {
  GameObject& object = GameObject::Create("Main Camera");
  auto& camera = object.AddComponent<engine::Camera>();
  camera.SetOrthographicSize(kCameraSizeAtReference);
  object.AddComponent<GameCamera>();
  return camera;
}

void BuildBackground(engine::Camera& camera) {
  const BackgroundArt art = BackgroundArt::Load();
  if (!art.colors.empty()) camera.SetBackgroundColor(art.colors.front());
  if (art.tiles.empty()) return;
  GameObject& background = GameObject::Create("Background");
  GameObject& tileObject = GameObject::Create("BgTexture", &background.transform());
  auto& tile = tileObject.AddComponent<engine::SpriteRenderer>(art.tiles.front());
  tile.SetSortingLayerName("Background");
  auto& controller = background.AddComponent<GameBackgroundController>();
  controller.BgColors = art.colors;
  controller.BgTextures = art.tiles;
  controller.BgTextureContainer = &tile;
}

engine::BoxCollider2D& AddZone(GameObject& object, Vec2 size, Vec2 offset = {}) {
  auto& zone = object.AddComponent<engine::BoxCollider2D>();
  zone.SetSize(size);
  zone.SetOffset(offset);
  zone.SetIsTrigger(true);
  return zone;
}

// The edges ride with the camera; the level rules put them at the view's sides and bottom.
GameObject& BuildSideEdge(engine::Camera& camera, const char* name, EdgePosition side) {
  GameObject& object = GameObject::Create(name, &camera.transform());
  AddZone(object, kSideEdgeSize);
  object.AddComponent<Edge>().Position = side;
  return object;
}

GameObject& BuildBottomEdge(engine::Camera& camera) {
  GameObject& object = GameObject::Create("BottomEdge", &camera.transform());
  AddZone(object, kBottomEdgeSize, {0.0f, -kBottomEdgeSize.y / 2.0f});
  object.AddComponent<BottomEdge>();
  return object;
}

MapManager& BuildMap() {
  GameObject& container = GameObject::Create("Map");
  auto& manager = GameObject::Create("MapManager").AddComponent<MapManager>();
  manager.Map = &container.transform();
  return manager;
}

GameObject& BuildDestination() {
  GameObject& object = GameObject::Create("Destination");
  auto& ribbon =
      object.AddComponent<engine::SpriteRenderer>(engine::Sprite::Load("Res/Destination/Finish", kFinishPixelsPerUnit));
  ribbon.SetSortingLayerName("Map");
  AddZone(object, kDestinationZone);
  object.AddComponent<Destination>();
  object.SetActive(false);
  return object;
}

// A burst of spinning strips, shot up and inwards from a side of the view, falling back.
GameObject& BuildConfetti(const char* name, float direction, engine::Color from, engine::Color to) {
  GameObject& object = GameObject::Create(name);
  auto& piece = object.AddComponent<engine::SpriteRenderer>(engine::Sprite::Load("Res/Destination/ConfettiPiece"));
  piece.SetEnabled(false);  // only the particles show
  auto& confetti = object.AddComponent<engine::ParticleSystem>();
  confetti.SetSortingLayerName("Effect");
  engine::ParticleSettings& s = confetti.settings();
  s.shape = engine::ParticleShape::Sprite;
  s.looping = false;
  s.duration = 1.2f;
  s.burst = 60;
  s.rate = 40.0f;
  s.lifetime = {1.6f, 2.6f};
  s.speed = {5.0f, 9.0f};
  s.direction = direction;
  s.spread = 35.0f;
  s.gravity = {0.0f, -7.0f};
  s.startSize = 0.16f;
  s.endSize = 0.1f;
  s.startColor = from;
  s.endColor = to;
  s.rotation = {0.0f, 360.0f};
  s.spin = {-540.0f, 540.0f};
  confetti.SetMaxParticles(150);
  object.SetActive(false);
  return object;
}

// One canvas: the HUD, then the panels in the order they may cover each other, the pause
// dialog over all of them.
engine::GameObject& BuildInterface(GameUIController& ui, GameController& rules) {
  GameObject& canvas = GameHudBuilder::Build(ui, rules);
  TutorialsBuilder::Build(canvas, ui, rules);
  PropsDialogBuilder::Build(canvas, ui);
  FailPanelBuilder::Build(canvas, ui);
  ChestBuilder::Build(canvas, ui);
  WinPanelBuilder::Build(canvas, ui);
  TurntableBuilder::Build(canvas, ui);
  GameHudBuilder::BuildPauseDialog(canvas, ui);
  return canvas;
}

void Build() {
  engine::SortingLayers::SetOrder({"Background", "Map", "Node", "Line", "Ball", "Effect", "Text", "UI",
                                   std::string(engine::SortingLayers::kOverInterface)});
  GameScene::RegisterMapBuilders();
  engine::Camera& camera = BuildCamera();
  BuildBackground(camera);
  // The level rules, the perfect-release rewards and the interface's continue paths.
  GameObject& rulesObject = GameObject::Create("GameController");
  auto& rules = rulesObject.AddComponent<GameController>();
  rulesObject.AddComponent<GameRewardManager>();
  auto& ui = GameObject::Create("GameUIController").AddComponent<GameUIController>();
  rules.CameraSizeAtReference = kCameraSizeAtReference;
  rules.LeftEdge = &BuildSideEdge(camera, "LeftEdge", EdgePosition::Left);
  rules.RightEdge = &BuildSideEdge(camera, "RightEdge", EdgePosition::Right);
  rules.BottomEdge = &BuildBottomEdge(camera);
  BuildMap();
  BallPrefab::Parts ball = BallPrefab::Build(SwingTuning::Ball(), kBallStart);
  camera.gameObject().GetComponent<GameCamera>()->FollowTarget = &ball.ball->gameObject();
  rules.GuideCircleRef = ball.guide;
  const BallEffectPrefab::Settings effects;
  BallEffectPrefab::Build(effects);  // follows the ball through the bus
  BallEffectPrefab::BuildHitSparks(ball.ball->gameObject(), effects);
  rules.Destination = &BuildDestination();
  rules.ConfettiLeft = &BuildConfetti("ConfettiLeft", 65.0f, {1.0f, 0.82f, 0.25f, 1.0f}, {1.0f, 0.42f, 0.42f, 0.0f});
  rules.ConfettiRight = &BuildConfetti("ConfettiRight", 115.0f, {0.72f, 0.95f, 0.36f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.0f});
  FeedbackBuilder::Build(BuildInterface(ui, rules), camera);  // its flash over everything
  ChallengeGhostBuilder::Build(rules);                        // last: a picture that nothing else waits for
}

}  // namespace

void GameScene::RegisterMapBuilders() {
  NodeBuilder::Register(SwingTuning::Nodes());
  RegisterMapObjectBuilders();
}

void GameScene::Register() { engine::SceneManager::Register(kName, Build); }
