#pragma once
// Levels of a panel scenario's own, on the launch-pad part: its first hook swings the ball
// into a booster orb without a tap, which fires it about 12.5 units up. "Pad" alone puts the
// destination at 10, so the ball arrives (a win, or on a key level a failure for want of
// keys); "PadTall" adds an empty part above, so the ball falls back from high up (a counted
// restart in level mode, a lost challenge). The same run every time, no bot and no timed taps.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/app/scenarios/ScenarioRunner.h"
#include "tests/app/scenarios/TiledPart.h"

namespace hookline::scenarios {

struct PanelLevel {
  const char* kind;   // level_mode: "0" common, "1" reward, "2" boss, "3" key level
  const char* extra;  // level_extra_data
  bool tall;          // PadTall instead of Pad
};

class PanelLevels {
 public:
  // Writes the parts and both tables into the runner's resource folder; returns the
  // --resources option. `levels[i]` is level i + 1; challenge 1 is Pad, challenge 2 PadTall.
  static std::string Install(const ScenarioRunner& runner, const std::vector<PanelLevel>& levels) {
    using nlohmann::json;
    runner.Resource("MapParts/901.json", TiledPart(10, LaunchPadObjects(10)));
    runner.Resource("MapParts/902.json", TiledPart(12, json::array({TiledPoint(1, "Node", 2.2, 11.0, 12)})));
    std::string table = "level_index,level_mode,level_extra_data,mapparts_config\r\n";
    for (std::size_t i = 0; i < levels.size(); ++i) {
      table += std::to_string(i + 1) + "," + levels[i].kind + "," + levels[i].extra + "," +
               (levels[i].tall ? "901|902" : "901") + "\r\n";
    }
    runner.Resource("Data/CSV/BrivolCSV - LevelModeLevelsConfig.csv", table);
    return runner.Resource("Data/CSV/BrivolCSV - ChallengeModeLevelsConfig.csv",
                           "level_index,mapparts_config\r\n1,901\r\n2,901|902\r\n");
  }
};

}  // namespace hookline::scenarios
