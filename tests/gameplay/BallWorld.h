#pragma once
// A small level for the ball's and nodes' tests: a camera at the origin showing 5 units
// above and below, the ball and nodes built as the scenes build them, real physics run by
// the main loop on the virtual 60 Hz clock, and a record of every bus publication.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/MessageSystemEvents.h"
#include "data/CustomConfig.h"
#include "data/GameSceneConfig.h"
#include "engine/app/MainLoop.h"
#include "engine/app/VirtualFrameSource.h"
#include "engine/input/Input.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/BuildScope.h"
#include "engine/scene/FrameHooks.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"
#include "gameplay/Ball.h"
#include "gameplay/BallLine.h"
#include "gameplay/BallPrefab.h"
#include "gameplay/Node.h"
#include "gameplay/NodePrefab.h"
#include "scenes/playground/SwingTuning.h"
#include "support/EngineReset.h"

namespace gameplaytest {

struct Published {
  std::string name;
  std::int64_t frame;
  std::any payload;
};

class BallWorld : public ::testing::Test {
 protected:
  static constexpr float kHalfHeight = 5.0f;

  void SetUp() override {
    engine::log::SetConsole(false);
    engine::log::SetCapture(true);
    engine::log::TakeCaptured();
    Reset();
    CustomConfig::Instance().AdjustedValue = 0.0f;
    GameSceneConfig::Instance().Mode = GameMode::LevelMode;
    loop = std::make_unique<engine::MainLoop>(std::make_unique<engine::VirtualFrameSource>());
    camera = &engine::GameObject::Create("Main Camera").AddComponent<engine::Camera>();
    camera->SetOrthographicSize(kHalfHeight);
    EventManager::instance().SetPublishObserver([this](std::string_view name, const EventMessage* msg) {
      if (name == MessageSystemEvents::Ball::UpdatePosition.str()) return;  // every frame: kept out of the way
      published.push_back({std::string(name), engine::Time::frameCount(), msg ? msg->param : std::any{}});
    });
  }
  void TearDown() override {
    EventManager::instance().SetPublishObserver(nullptr);
    Reset();
    engine::log::TakeCaptured();
    engine::log::SetCapture(false);
  }
  static void Reset() {
    testsupport::ResetEngine();
    engine::Input::Reset();
    engine::Physics2D::SetGravity(engine::Physics2D::kDefaultGravity);
  }

  // The scene's ball; `floating` switches its gravity off so that it stays where it is put.
  Ball& MakeBall(engine::Vec2 position, bool floating = true) {
    engine::BuildScope build;
    BallPrefab::Settings settings = SwingTuning::Ball();
    if (floating) {
      settings.gravityScale = 0.0f;
      settings.drag = 0.0f;
    }
    parts = BallPrefab::Build(settings, position);
    return *parts.ball;
  }
  static Node& MakeNode(engine::Vec2 position, NodeType type = NodeType::Common, int size = 2) {
    engine::BuildScope build;
    return NodePrefab::Build(SwingTuning::Nodes(), type, size, position, nullptr);
  }
  // A ball hooked to a node at `offset` from it (the node at the origin), after one frame.
  Node& Hook(engine::Vec2 offset, NodeType type = NodeType::Common) {
    Node& node = MakeNode({0, 0}, type);
    Ball& ball = MakeBall(offset);
    loop->Frame();  // Start: the ball registers, the line sizes its circle
    Publish(MessageSystemEvents::Ball::FindAndConnectTarget);
    loop->Frame();  // the line reaches the node
    EXPECT_TRUE(ball.Connected());
    return node;
  }

  int Count(std::string_view name) const {
    return static_cast<int>(
        std::count_if(published.begin(), published.end(), [&](const Published& p) { return p.name == name; }));
  }
  const Published* Last(std::string_view name) const {
    for (auto it = published.rbegin(); it != published.rend(); ++it) {
      if (it->name == name) return &*it;
    }
    return nullptr;
  }
  static bool Logged(std::string_view fragment) {
    for (const auto& line : engine::log::TakeCaptured()) {
      if (line.text.find(fragment) != std::string::npos) return true;
    }
    return false;
  }

  Ball& ball() { return *parts.ball; }
  BallLine& line() { return *parts.line; }
  engine::Rigidbody2D& body() { return *ball().BallRigidbody; }
  // The ball's direction from its node, in degrees anticlockwise from the right.
  float AngleAround(const Node& node) {
    const engine::Vec2 d = ball().transform().position() - node.transform().position();
    return std::atan2(d.y, d.x) * engine::kRadToDeg;
  }

  std::unique_ptr<engine::MainLoop> loop;
  engine::Camera* camera = nullptr;
  BallPrefab::Parts parts;
  std::vector<Published> published;
};

}  // namespace gameplaytest
