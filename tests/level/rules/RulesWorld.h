/*
 * Builds a small but working level scene for the rule tests and records what it publishes. SetUp
 * resets the engine and the shared configuration; a test then adjusts the configuration, calls
 * Build, which runs the first frame, and drives the scene by moving the ball and camera,
 * publishing events and running frames. An observer on the event bus copies the publications into
 * one list, and the counting and payload helpers read from it. The configuration objects outlive a
 * test, so changes to them belong between SetUp and Build. TearDown removes the observer and
 * handlers before it resets the engine.
 */
#pragma once
// A compact game scene for the level rules: the camera with its bottom edge, the side edges,
// the destination and confetti, the real ball (floating unless asked, so it stays where a
// case puts it), the rules, the reward manager and the interface's continue; a map of fixed
// length answers the map request, as the map manager would. Saved data lives in memory, the
// host is a test host, and every bus publication but the per-frame ones is recorded.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/EventManager.h"
#include "core/MessageSystemEvents.h"
#include "data/CustomConfig.h"
#include "data/GameDataManager.h"
#include "data/GameSceneConfig.h"
#include "data/GlobalConfig.h"
#include "data/LevelsManager.h"
#include "engine/app/MainLoop.h"
#include "engine/app/VirtualFrameSource.h"
#include "engine/host/TestHost.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/BuildScope.h"
#include "engine/scene/FrameHooks.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"
#include "gameplay/Ball.h"
#include "gameplay/BallPrefab.h"
#include "gameplay/GuideCircle.h"
#include "gameplay/Node.h"
#include "gameplay/NodePrefab.h"
#include "level/GameController.h"
#include "level/GameRewardManager.h"
#include "level/Map.h"
#include "scenes/playground/SwingTuning.h"
#include "support/EngineReset.h"
#include "ui/game/GameUIController.h"

namespace rulestest {

using Events = MessageSystemEvents;
using Key = GameDataManager::DataKey;

// One recorded publication. Name and payload are copies, so they stay valid after the publishing
// call has returned.
struct Published {
  std::string name;
  std::any payload;
};

// Tests derive their numbers from this length: a ball at height 20 is at progress 0.5, and the
// finish stands at 40.
inline constexpr float kMapLength = 40.0f;

// Stands in for the map manager: every request is answered with a plain map.
struct MapAnswer {
  // The answer is sent from inside the request itself, so the map is there before the requesting
  // call returns.
  void Answer() { EventManager::instance().notify(Events::Map::MapInitFinish, Map{kMapLength}); }
};
// A single object for all tests: the handlers hold its address, and unregistering needs that same
// address.
inline MapAnswer mapAnswer;

class RulesWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::log::SetConsole(false);
    engine::log::SetCapture(true);
    // The reset comes before the in-memory store, the host and the handlers, so that it cannot
    // undo them.
    Reset();
    engine::PlayerPrefs::OpenInMemory();
    auto made = std::make_unique<engine::TestHost>();
    // HostChannel takes ownership on the next line; this plain pointer is kept so that tests can
    // read the recorded calls.
    host = made.get();
    engine::HostChannel::Install(std::move(made));
    CustomConfig::Instance().AdjustedValue = 0.0f;
    LevelsManager::Instance().ChallengeModeUnlockLevel = 20;
    auto& config = GameSceneConfig::Instance();
    config.Mode = GameMode::LevelMode;
    config.LevelIndex = 3;  // no pop-ups: play starts at once
    // Cleared because an earlier test may have left a kind or key count in the shared object.
    config.LevelConfig = {};
    config.ChallengeLevelConfig = {"7", {}};
    EventManager::instance().register_(Events::Map::InitLevelModeMap, EventHandler::Of<&MapAnswer::Answer>(&mapAnswer));
    EventManager::instance().register_(Events::Map::InitChallengeModeMap,
                                       EventHandler::Of<&MapAnswer::Answer>(&mapAnswer));
    // The observer captures this fixture, so TearDown has to remove it before the fixture is
    // destroyed. A publication without a message is stored with an empty payload.
    EventManager::instance().SetPublishObserver([this](std::string_view name, const EventMessage* msg) {
      // These come with the running frames and would flood the list, so Count gives 0 for them
      // even when they were sent.
      if (name == Events::Ball::UpdatePosition.str() || name == Events::Game::UpdateUsedTime.str() ||
          name == Events::Game::UpdateProgress.str()) {
        return;
      }
      published.push_back({std::string(name), msg ? msg->param : std::any{}});
    });
  }
  void TearDown() override {
    // Removed first, so that nothing published during the clean-up is recorded.
    EventManager::instance().SetPublishObserver(nullptr);
    EventManager::instance().unregister(Events::Map::InitLevelModeMap,
                                        EventHandler::Of<&MapAnswer::Answer>(&mapAnswer));
    EventManager::instance().unregister(Events::Map::InitChallengeModeMap,
                                        EventHandler::Of<&MapAnswer::Answer>(&mapAnswer));
    // The engine is reset while the host and the store are still in place; they go only
    // afterwards.
    Reset();
    engine::HostChannel::Install(nullptr);
    engine::PlayerPrefs::Close();
    // Lines left over from this test are thrown away, so the next one does not find them.
    engine::log::TakeCaptured();
    engine::log::SetCapture(false);
  }
  static void Reset() {
    testsupport::ResetEngine();
    engine::Input::Reset();
    engine::Physics2D::SetGravity(engine::Physics2D::kDefaultGravity);
  }

  // The scene, woken together, then its first frame (the level start).
  void Build(engine::Vec2 ballAt = {0.0f, 0.0f}, bool floating = true) {
    loop = std::make_unique<engine::MainLoop>(std::make_unique<engine::VirtualFrameSource>());
    engine::FrameHooks::AddFrameBegin([] { engine::Input::BeginFrame(); });
    {
      // Objects made in this scope wake when it ends. By then the controller has all its
      // references, which it would lack if it woke as soon as it was added.
      engine::BuildScope scope;
      engine::GameObject& cam = engine::GameObject::Create("Main Camera");
      camera = &cam.AddComponent<engine::Camera>();
      bottomEdge = &engine::GameObject::Create("BottomEdge", &cam.transform());
      leftEdge = &engine::GameObject::Create("LeftEdge");
      rightEdge = &engine::GameObject::Create("RightEdge");
      destination = &engine::GameObject::Create("Destination");
      destination->SetActive(false);
      confettiLeft = &engine::GameObject::Create("ConfettiLeft");
      confettiLeft->SetActive(false);
      confettiRight = &engine::GameObject::Create("ConfettiRight");
      confettiRight->SetActive(false);
      BallPrefab::Settings settings = SwingTuning::Ball();
      // Without gravity and drag the ball keeps the place and speed a test gives it, so the time
      // out of view depends only on the frames run.
      if (floating) {
        settings.gravityScale = 0.0f;
        settings.drag = 0.0f;
      }
      parts = BallPrefab::Build(settings, ballAt);
      engine::GameObject& rules = engine::GameObject::Create("Game");
      controller = &rules.AddComponent<GameController>();
      controller->LeftEdge = leftEdge;
      controller->RightEdge = rightEdge;
      controller->BottomEdge = bottomEdge;
      controller->Destination = destination;
      controller->ConfettiLeft = confettiLeft;
      controller->ConfettiRight = confettiRight;
      controller->GuideCircleRef = parts.guide;
      rewards = &rules.AddComponent<GameRewardManager>();
      ui = &engine::GameObject::Create("GameUI").AddComponent<GameUIController>();
    }
    loop->Frame();
  }

  static Node& MakeNode(engine::Vec2 at, NodeType type = NodeType::Common) {
    // Nodes have a scope of their own, so they can be made before Build, when there is no loop
    // yet.
    engine::BuildScope scope;
    return NodePrefab::Build(SwingTuning::Nodes(), type, 2, at, nullptr);
  }

  void Frames(int count) { loop->RunFrames(count); }
  // Rounds to whole frames at 60 per second: 0.9 gives 54 and 0.15 gives 9. These are seconds of
  // frames, so under slow motion less game time passes.
  void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }

  void SetCameraY(float y) { camera->transform().SetPosition({0.0f, y}); }
  float BottomY() const { return bottomEdge->transform().position().y; }
  // Sets the velocity too, to zero by default, so a ball moved by a test does not keep its old
  // speed.
  void PutBall(engine::Vec2 at, engine::Vec2 velocity = {}) {
    ball().transform().SetPosition(at);
    ball().BallRigidbody->SetVelocity(velocity);
  }
  // The ball half a unit below the bottom edge, still, not hooked.
  void DropBallOut() { PutBall({0.0f, BottomY() - 0.5f}); }

  // Counts from SetUp on, so events published while Build runs are included.
  int Count(std::string_view name) const {
    return static_cast<int>(
        std::count_if(published.begin(), published.end(), [&](const Published& p) { return p.name == name; }));
  }
  // Searches from the newest entry back. The pointer leads into the vector, so the next
  // publication may invalidate it.
  const Published* Last(std::string_view name) const {
    for (auto it = published.rbegin(); it != published.rend(); ++it) {
      if (it->name == name) return &*it;
    }
    return nullptr;
  }
  // T has to be the exact type that was published, or any_cast throws. If the event never came, a
  // failure is recorded and an empty T returned, so the test goes on to its other checks.
  template <class T>
  T LastPayload(std::string_view name) const {
    const Published* p = Last(name);
    if (p == nullptr) {
      ADD_FAILURE() << name << " was not published";
      return T{};
    }
    return std::any_cast<T>(p->payload);
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const Published& p : published) {
      if (p.name == Events::Ball::GenerateRewardTextOnBall.str())
        texts.push_back(std::any_cast<std::string>(p.payload));
    }
    return texts;
  }
  static int Saved(const char* key) { return GameDataManager::Instance().GetIntValue(key); }
  static void Save(const char* key, int value) { GameDataManager::Instance().SetIntValue(key, value); }

  // Usable only after Build, like the controller behind status(): before that there is no ball to
  // refer to.
  Ball& ball() { return *parts.ball; }
  GameStatus status() const { return controller->CurrentGameStatus; }

  // Created by Build and still alive during TearDown. The plain pointers below own nothing; except
  // for host, they are null until Build fills them in.
  std::unique_ptr<engine::MainLoop> loop;
  engine::TestHost* host = nullptr;
  engine::Camera* camera = nullptr;
  engine::GameObject* bottomEdge = nullptr;
  engine::GameObject* leftEdge = nullptr;
  engine::GameObject* rightEdge = nullptr;
  engine::GameObject* destination = nullptr;
  engine::GameObject* confettiLeft = nullptr;
  engine::GameObject* confettiRight = nullptr;
  BallPrefab::Parts parts;
  GameController* controller = nullptr;
  GameRewardManager* rewards = nullptr;
  GameUIController* ui = nullptr;
  // In order of publication, which Last and Texts rely on.
  std::vector<Published> published;
};

}  // namespace rulestest
