/*
 * Checks when a vibration request reaches the host: each row stores the player's switch, makes the
 * request and compares the whole list of recorded calls, so an extra call fails as well as a
 * missing one.
 */
#include <string>
#include <vector>

#include "PlatformTest.h"
#include "data/GameDataManager.h"
#include "platform/TaziUtil.h"

namespace {

struct VibrationCase {
  const char* name;
  bool switchedOn;
  int milliseconds;
  std::vector<engine::TestHost::Call> calls;
};

class TaziUtilTest : public PlatformTest, public ::testing::WithParamInterface<VibrationCase> {};

TEST_P(TaziUtilTest, TheHostVibratesOnlyWhenThePlayerHasVibrationOn) {
  const VibrationCase& c = GetParam();
  GameDataManager::Instance().SetBoolValue(GameDataManager::DataKey::IsVibratorOn, c.switchedOn);
  TaziUtil::Vibrator(c.milliseconds);
  EXPECT_EQ(testHost->TakeCalls(), c.calls);
}

// Both conditions must hold: with the switch on, 100 gives one call carrying 100, while 0 and -5
// give none.
INSTANTIATE_TEST_SUITE_P(Settings, TaziUtilTest,
                         ::testing::Values(VibrationCase{"On", true, 100, {{"com.tazi.util.Util", "vibrator", {100}}}},
                                           VibrationCase{"Off", false, 100, {}}, VibrationCase{"NoTime", true, 0, {}},
                                           VibrationCase{"NegativeTime", true, -5, {}}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
