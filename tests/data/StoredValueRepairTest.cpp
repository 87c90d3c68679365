/*
 * Plants values straight into PlayerPrefs, runs StoredValueRepair::Run and compares three results:
 * the count it returns, the value left under the key and the text of the warning. One table covers
 * values that have to change, the next test covers sound values, text settings and absent keys,
 * and the last bounds the length of the warning. The log is read through the helpers of the
 * DataTest fixture, so the checks depend on what has been logged up to that point.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <variant>

#include "DataTestSupport.h"
#include "data/GameDataManager.h"
#include "data/StoredValueRepair.h"

namespace {

using Key = GameDataManager::DataKey;
using engine::PlayerPrefs;

struct RepairCase {
  const char* key;
  PlayerPrefs::Value stored;
  int repaired;
  const char* shown;  // how the warning names the stored value
};

class StoredValueRepairTest : public DataTest {};

TEST_F(StoredValueRepairTest, ValuesTheGameNeverWritesAreBroughtToTheNearestSoundOne) {
  // Numbers outside a key's range move to its nearer bound: 3000000000 is above INT_MAX
  // (2147483647) and becomes it, while 250 for CurrentAdjustedValue becomes 100. Text that is no
  // number, or is empty, falls to the lower bound, which is 1 for NextLevel and 0 for the others
  // here. The warning shows text in quotes and ints bare.
  const RepairCase cases[] = {
      {Key::Coins, -5, 0, "-5"},
      {Key::Coins, std::string("3000000000"), INT_MAX, "\"3000000000\""},
      {Key::Coins, std::string("-99999999999999999999"), 0, "\"-99999999999999999999\""},
      {Key::Coins, std::string("250"), 250, "\"250\""},
      {Key::Coins, std::string("lots"), 0, "\"lots\""},
      {Key::NextLevel, 0, 1, "0"},
      {Key::NextLevel, INT_MIN, 1, "-2147483648"},
      {Key::NextLevel, std::string("twelve"), 1, "\"twelve\""},
      {Key::CurrentLevelFailCount, -1, 0, "-1"},
      {Key::LevelStartCount, std::string(""), 0, "\"\""},
      {Key::CurrentAdjustedValue, 250, 100, "250"},
      {Key::CurrentAdjustedValue, std::string("-3"), 0, "\"-3\""},
  };
  for (const RepairCase& c : cases) {
    PlayerPrefs::OpenInMemory();
    if (const int* number = std::get_if<int>(&c.stored)) {
      PlayerPrefs::SetInt(c.key, *number);
    } else {
      PlayerPrefs::SetString(c.key, std::get<std::string>(c.stored));
    }
    EXPECT_EQ(StoredValueRepair::Run(), 1) << c.key << " " << c.shown;
    const PlayerPrefs::Value* now = PlayerPrefs::Find(c.key);
    ASSERT_NE(now, nullptr);
    // The type counts as well as the number: the text "250" is a repair although 250 itself is in
    // range.
    ASSERT_TRUE(std::holds_alternative<int>(*now)) << c.key << " " << c.shown << ": saved back as an int";
    EXPECT_EQ(std::get<int>(*now), c.repaired) << c.key << " " << c.shown;
    const auto warnings = Warnings();
    // Exactly one, so Warnings() must not still hold the lines of earlier cases.
    ASSERT_EQ(warnings.size(), 1u) << c.key << " " << c.shown;
    EXPECT_EQ(warnings[0], std::string("Saved data: \"") + c.key + "\" held " + c.shown +
                               ", which the game never writes; repaired to " + std::to_string(c.repaired));
    EXPECT_EQ(StoredValueRepair::Run(), 0) << "repaired once, sound afterwards";
  }
}

TEST_F(StoredValueRepairTest, SoundValuesAndMissingKeysAreLeftAlone) {
  PlayerPrefs::SetInt(Key::Coins, INT_MAX);
  PlayerPrefs::SetInt(Key::NextLevel, 1);
  PlayerPrefs::SetInt(Key::CurrentAdjustedValue, 100);
  PlayerPrefs::SetInt(Key::SpinTimes, 0);
  PlayerPrefs::SetString(Key::CurrentBallSkin, "-5");
  EXPECT_EQ(StoredValueRepair::Run(), 0);
  EXPECT_TRUE(Complaints().empty());
  EXPECT_FALSE(PlayerPrefs::HasKey(Key::OpenChestCount)) << "a missing key stays missing";
  EXPECT_EQ(PlayerPrefs::GetString(Key::CurrentBallSkin), "-5") << "strings of their own are not the rules' business";
}

TEST_F(StoredValueRepairTest, AHugeTextIsCutInTheWarning) {
  PlayerPrefs::SetString(Key::Coins, std::string(1 << 20, 'x'));
  EXPECT_EQ(StoredValueRepair::Run(), 1);
  const auto warnings = Warnings();
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_LT(warnings[0].size(), 300u);
  EXPECT_NE(warnings[0].find("(1048576 bytes)"), std::string::npos) << warnings[0];
}

}  // namespace
