// Any text as a map part: it becomes a part or a list of problems that name the file, never
// both; and a part that loads builds its template with the game's own object builders.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/scene/SceneManager.h"
#include "engine/system/Log.h"
#include "level/map/MapPartFile.h"
#include "level/map/MapPartTemplates.h"
#include "scenes/game/GameScene.h"

namespace {

constexpr const char* kScene = "Fuzz.MapPart";
constexpr int kTemplatesPerScene = 64;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Lines are still built from the input; only their stamping and writing is skipped.
  engine::log::SetConsole(false);
  engine::log::SetLevel(engine::log::Level::Error);
  GameScene::RegisterMapBuilders();
  engine::SceneManager::Register(kScene, [] {});
  engine::SceneManager::LoadScene(kScene);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static int built = 0;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const MapPartFile::Result result = MapPartFile::Parse(text, "fuzzed.json");
  if (result.Part.has_value() == !result.Problems.empty()) std::abort();
  for (const MapPartProblem& problem : result.Problems) {
    if (problem.file != "fuzzed.json" || problem.message.empty()) std::abort();
  }
  if (!result.Part) return 0;

  // Templates go with their scene; a fresh scene now and then keeps the memory flat.
  if (++built % kTemplatesPerScene == 0) engine::SceneManager::LoadScene(kScene);
  MapPartTemplates::Current().Build(*result.Part, "fuzzed" + std::to_string(built));
  return 0;
}
