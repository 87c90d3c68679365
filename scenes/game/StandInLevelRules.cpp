/*
 * Runs a level through messages on the event bus. Awake registers the handlers, Start fits the
 * view and then asks for the map, and the map's announcement places the destination and the
 * confetti. Update polls the touch input, whose callback becomes the ball's action, and the
 * arrival message ends in confetti. The order matters: handlers must be registered before the map
 * is requested, and the camera fitted before the confetti reads the view width.
 */
#include "scenes/game/StandInLevelRules.h"

#include <string>

#include "core/CoroutineHelper.h"
#include "core/EventHandler.h"
#include "core/EventManager.h"
#include "core/Log.h"
#include "core/MessageSystemEvents.h"
#include "data/GameSceneConfig.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "gameplay/Ball.h"

using Events = MessageSystemEvents;

namespace {

// Both sizes become floats before the division, as whole numbers would give 0 on a portrait
// screen. A 750 wide, 1624 high screen gives about 0.462.
float ScreenWidthOverHeight() {
  return static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
}

void Publish(const EventName& name) { EventManager::instance().notify(name); }

template <class T>
void Publish(const EventName& name, const T& payload) {
  // The message is a local that ends with this call, so a handler that needs the payload later
  // must copy it, as OnMapInitFinish does.
  const EventMessage msg(payload);
  EventManager::instance().notify(name, msg);
}

}  // namespace

// Scene settings are listed by hand, so a new one must be added here too. The map, the two flags
// and the input helper start fresh; a copied touch callback would still point at the original
// object.
StandInLevelRules::StandInLevelRules(const StandInLevelRules& other)
    : engine::Cloneable<StandInLevelRules, MessageSystemBehaviour>(other), BallRef(other.BallRef),
      LeftEdge(other.LeftEdge), RightEdge(other.RightEdge), BottomEdge(other.BottomEdge),
      Destination(other.Destination), ConfettiLeft(other.ConfettiLeft), ConfettiRight(other.ConfettiRight),
      CameraSizeAtReference(other.CameraSizeAtReference), Skin(other.Skin) {}

void StandInLevelRules::Awake() {
  playerInput_.onTouchDown = [this](engine::Vec2) { OnPlayerTouchDown(); };
  RegisterEvent(Events::Map::MapInitFinish, EventHandler::Of<&StandInLevelRules::OnMapInitFinish>(this));
  RegisterEvent(Events::Map::ArriveDes, EventHandler::Of<&StandInLevelRules::OnBallArriveDes>(this));
}

void StandInLevelRules::Start() {
  FitCameraAndEdges();
  if (Skin != nullptr) Publish(Events::Ball::InitSkin, Skin);
  // The map, destination and confetti are in place when this returns, before any touch.
  RequestMap();
  StartRoutine(CoroutineHelper::CoroutineDelay(kFirstHookDelay, [] { Publish(Events::Ball::FindAndConnectTarget); }));
}

void StandInLevelRules::Update() { playerInput_.touchInput(); }

void StandInLevelRules::RemapReferences(const engine::CloneMap& map) {
  map.Remap(BallRef);
  map.Remap(LeftEdge);
  map.Remap(RightEdge);
  map.Remap(BottomEdge);
  map.Remap(Destination);
  map.Remap(ConfettiLeft);
  map.Remap(ConfettiRight);
}

float StandInLevelRules::HalfViewWidth() {
  const engine::Camera* camera = engine::Camera::main();
  return camera == nullptr ? 0.0f : camera->orthographicSize() * ScreenWidthOverHeight();
}

void StandInLevelRules::FitCameraAndEdges() const {
  engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) {
    Log::e("The game scene has no camera; the view and edges keep their scene places");
    return;
  }
  // The same visible width on every screen; taller screens see more height.
  camera->SetOrthographicSize(CameraSizeAtReference / ScreenWidthOverHeight() / kReferenceAspect);
  const float side = HalfViewWidth() + kEdgeOutside;
  if (RightEdge != nullptr) RightEdge->transform().SetPosition({side, 0.0f});
  if (LeftEdge != nullptr) LeftEdge->transform().SetPosition({-side, 0.0f});
  if (BottomEdge != nullptr) BottomEdge->transform().SetLocalPosition({0.0f, -camera->orthographicSize()});
}

void StandInLevelRules::RequestMap() const {
  const GameSceneConfig& config = GameSceneConfig::Instance();
  if (config.Mode == GameMode::ChallengeMode) {
    Publish(Events::Map::InitChallengeModeMap, config.ChallengeLevelConfig);
    Publish(Events::Game::RandomGameBg);
    return;
  }
  Publish(Events::Game::InitTutorials, config.LevelIndex);
  Publish(Events::Map::InitLevelModeMap, config.LevelConfig);
  // Levels up to 5 get no random background; level 6 is the first that does.
  if (config.LevelIndex > 5) Publish(Events::Game::RandomGameBg);
}

void StandInLevelRules::OnMapInitFinish(const EventMessage* msg) {
  // The type must be exactly Map. On a mismatch nothing changes, so HasMap and the destination
  // stay as they were.
  if (msg == nullptr || msg->param.type() != typeid(Map)) {
    Log::e("Map.MapInitFinish without its Map; the destination stays hidden");
    return;
  }
  CurrentMap = msg->getParam<Map>();
  HasMap = true;
  // InitConfetti reads the destination's position, so the destination has to be placed first.
  PlaceDestination();
  InitConfetti();
}

void StandInLevelRules::PlaceDestination() const {
  if (Destination == nullptr) return;
  engine::Transform& at = Destination->transform();
  at.SetLocalPosition({at.position().x, CurrentMap.MapLength});
  Destination->SetActive(true);
}

void StandInLevelRules::InitConfetti() const {
  if (Destination == nullptr) return;
  const engine::Vec2 top = Destination->transform().position();
  const float w = HalfViewWidth();
  if (ConfettiLeft != nullptr) ConfettiLeft->transform().SetPosition({-w, top.y});
  if (ConfettiRight != nullptr) ConfettiRight->transform().SetPosition({w, top.y});
}

void StandInLevelRules::PlayConfetti() const {
  if (ConfettiLeft != nullptr) ConfettiLeft->SetActive(true);
  if (ConfettiRight != nullptr) ConfettiRight->SetActive(true);
}

void StandInLevelRules::OnBallArriveDes(const EventMessage* /*msg*/) {
  // A repeated arrival message is ignored, so the log line and the confetti happen once.
  if (Arrived) return;
  Arrived = true;
  Log::i("The ball reached the destination at " + std::to_string(CurrentMap.MapLength));
  PlayConfetti();
}

void StandInLevelRules::OnPlayerTouchDown() { Publish(Events::Ball::OnAction); }
