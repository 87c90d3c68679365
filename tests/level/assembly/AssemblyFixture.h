#pragma once
// A loaded empty scene with a frame loop on the virtual clock, a resource folder of the
// test's own in front of the shipped one (parts written with WritePart), a map manager with
// its container, no map-object builders until the test registers them, the log captured
// and every bus publication recorded.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/EventManager.h"
#include "core/MessageSystemEvents.h"
#include "data/CustomConfig.h"
#include "data/GameSceneConfig.h"
#include "engine/app/MainLoop.h"
#include "engine/app/VirtualFrameSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/BuildScope.h"
#include "engine/scene/FrameHooks.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"
#include "level/Map.h"
#include "level/MapManager.h"
#include "level/MapPart.h"
#include "level/map/MapObjectBuilders.h"
#include "level/map/MapPartTestSupport.h"
#include "support/EngineReset.h"

namespace assemblytest {

namespace fs = std::filesystem;
using mapparts_test::json;

struct Published {
  std::string name;
  std::any payload;
};

class AssemblyTest : public ::testing::Test {
 protected:
  static constexpr const char* kScene = "Test.Assembly";

  void SetUp() override {
    engine::log::SetConsole(false);
    engine::log::SetCapture(true);
    Reset();
    engine::log::TakeCaptured();
    CustomConfig::Instance().AdjustedValue = 0.0f;
    GameSceneConfig::Instance().Mode = GameMode::LevelMode;
    dir = fs::temp_directory_path() / ("hookline-assembly-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir / "MapParts");
    engine::Resources::AddRoot(dir);
    engine::SceneManager::Register(kScene, [] {});
    engine::SceneManager::LoadScene(kScene);
    loop = std::make_unique<engine::MainLoop>(std::make_unique<engine::VirtualFrameSource>());
    EventManager::instance().SetPublishObserver([this](std::string_view name, const EventMessage* msg) {
      if (name == MessageSystemEvents::Ball::UpdatePosition.str()) return;  // every frame
      published.push_back({std::string(name), msg ? msg->param : std::any{}});
    });
  }
  void TearDown() override {
    EventManager::instance().SetPublishObserver(nullptr);
    loop.reset();
    Reset();
    std::error_code ignored;
    fs::remove_all(dir, ignored);
    engine::log::TakeCaptured();
    engine::log::SetCapture(false);
  }
  static void Reset() {
    testsupport::ResetEngine();
    engine::Input::Reset();
    engine::Resources::ResetRoots();
    engine::Physics2D::SetGravity(engine::Physics2D::kDefaultGravity);
    MapObjectBuilders::Clear();
  }

  // A fresh copy of the test scene: the last one's objects and templates are gone.
  static void ReloadScene() { engine::SceneManager::LoadScene(kScene); }

  // resources/MapParts/<id>.json in the test's folder.
  void WritePart(const std::string& id, const json& map) const {
    std::ofstream(dir / "MapParts" / (id + ".json")) << map.dump(2);
  }
  void WriteText(const std::string& id, const std::string& text) const {
    std::ofstream(dir / "MapParts" / (id + ".json")) << text;
  }
  // A part `height` units high (a whole number of tiles) holding these objects.
  void WritePart(const std::string& id, int height, json objects = json::array()) const {
    WritePart(id, mapparts_test::Map(height, std::move(objects)));
  }
  // A hook at game (x, y) of a part `height` tiles high, as Tiled places it.
  static json NodeAt(int id, double x, double y, int height) {
    return mapparts_test::Point(id, "Node", 250.0 + 100.0 * x, 100.0 * (height - y));
  }

  // The scene's map manager and its container at the origin, awake. Without the approach
  // unless asked: most tests count and place the level's own parts.
  MapManager& MakeManager(bool withApproach = false) {
    engine::BuildScope build;
    engine::GameObject& container = engine::GameObject::Create("Map");
    MapManager& manager = engine::GameObject::Create("MapManager").AddComponent<MapManager>();
    manager.LayApproach = withApproach;
    manager.Map = &container.transform();
    return manager;
  }
  // The map a build announced, or a negative length when none was.
  Map Announced() const {
    for (auto it = published.rbegin(); it != published.rend(); ++it) {
      if (it->name == MessageSystemEvents::Map::MapInitFinish.str()) return std::any_cast<Map>(it->payload);
    }
    return Map{-1.0f};
  }
  int Count(std::string_view name) const {
    return static_cast<int>(
        std::count_if(published.begin(), published.end(), [&](const Published& p) { return p.name == name; }));
  }

  // Warnings and errors logged since the last call.
  static std::vector<std::string> Complaints() {
    std::vector<std::string> texts;
    for (auto& line : engine::log::TakeCaptured()) {
      if (line.level >= engine::log::Level::Warn) texts.push_back(std::move(line.text));
    }
    return texts;
  }
  // How many complaints hold every fragment.
  static int Complained(const std::vector<std::string>& texts, std::initializer_list<std::string_view> fragments) {
    return static_cast<int>(std::count_if(texts.begin(), texts.end(), [&](const std::string& t) {
      return std::all_of(fragments.begin(), fragments.end(),
                         [&](std::string_view f) { return t.find(f) != std::string::npos; });
    }));
  }

  fs::path dir;
  std::unique_ptr<engine::MainLoop> loop;
  std::vector<Published> published;
};

}  // namespace assemblytest
