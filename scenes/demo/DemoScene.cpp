/*
 * Registers a builder under the demo's name; when run, it creates the camera and a swinging ball
 * that gets its path as a list of points.
 */
#include "scenes/demo/DemoScene.h"

#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "scenes/demo/DemoSwing.h"

namespace {

void Build() {
  auto& camera = engine::GameObject::Create("Main Camera");
  auto& view = camera.AddComponent<engine::Camera>();
  view.SetOrthographicSize(5.4f);
  view.SetBackgroundColor({0.16f, 0.24f, 0.42f, 1.0f});
  camera.transform().SetPosition({0.0f, 1.5f});

  // A zig-zag column of nodes, one every 2.2 units, climbing out of view.
  constexpr int kNodes = 12;
  std::vector<engine::Vec2> nodes;
  nodes.reserve(kNodes);
  // Even nodes go left, odd ones right: (-0.9, 1.0), (0.9, 3.2), up to (0.9, 25.2) for the
  // twelfth.
  for (int i = 0; i < kNodes; ++i) nodes.push_back({i % 2 == 0 ? -0.9f : 0.9f, 1.0f + 2.2f * static_cast<float>(i)});
  engine::GameObject::Create("Ball").AddComponent<DemoSwing>(nodes);
}

}  // namespace

void DemoScene::Register() { engine::SceneManager::Register(kName, Build); }
