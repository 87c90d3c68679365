// The ghost of a challenge's best run: its path survives the saved data (a real store file,
// closed and opened again) to within a hundredth of a unit, any damage to the stored text
// makes the level play without a ghost and says so, and no run is too long for its 64 KB.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "data/GameDataManager.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/system/Log.h"
#include "level/ChallengeGhostStore.h"
#include "level/GhostPath.h"

namespace {

using engine::Vec2;

// A ball swinging up a level for `seconds` seconds, with a wrap from one side to the other.
GhostPath Swing(float seconds) {
  GhostPath path;
  const int samples = static_cast<int>(seconds * GhostPath::kSamplesPerSecond) + 1;
  for (int i = 0; i < samples; ++i) {
    const float t = static_cast<float>(i) / GhostPath::kSamplesPerSecond;
    float x = 1.8f * std::sin(t * 2.1f);
    if (i > samples / 2) x = -x;  // the wrap
    EXPECT_TRUE(path.Add({x, 0.6f * t + 0.4f * std::cos(t * 3.0f)}));
  }
  return path;
}

class ChallengeGhostStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::log::SetConsole(false);
    engine::log::SetCapture(true);
    dir = std::filesystem::temp_directory_path() /
          ("hookline-ghost-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(engine::PlayerPrefs::Open(dir / "prefs.db"));
  }
  void TearDown() override {
    engine::PlayerPrefs::Close();
    std::filesystem::remove_all(dir);
    engine::log::TakeCaptured();
    engine::log::SetCapture(false);
    engine::log::SetConsole(true);
  }
  void Reopen() {
    engine::PlayerPrefs::Close();
    ASSERT_TRUE(engine::PlayerPrefs::Open(dir / "prefs.db"));
  }
  // The warnings logged since the last call.
  static std::vector<std::string> Warnings() {
    std::vector<std::string> texts;
    for (auto& line : engine::log::TakeCaptured()) {
      if (line.level >= engine::log::Level::Warn) texts.push_back(std::move(line.text));
    }
    return texts;
  }
  std::filesystem::path dir;
};

TEST_F(ChallengeGhostStoreTest, ABestRunsPathComesBackFromTheSavedData) {
  const GhostPath run = Swing(40.0f);
  ChallengeGhostStore::Save("3", run, 40.004f);
  Reopen();
  const auto back = ChallengeGhostStore::Load("3", 40.0f);
  ASSERT_TRUE(back.has_value()) << ::testing::PrintToString(Warnings());
  EXPECT_EQ(back->Steps(), run.Steps());
  EXPECT_FLOAT_EQ(back->Duration(), 40.0f);
  // Between the samples the ghost flies the line between them; across the wrap it jumps.
  for (float t : {0.0f, 0.05f, 7.31f, 39.99f}) {
    const float place = t * GhostPath::kSamplesPerSecond;
    const auto i = static_cast<std::size_t>(place);
    const Vec2 a{run.Steps()[i].x * 0.01f, run.Steps()[i].y * 0.01f};
    const Vec2 b{run.Steps()[i + 1].x * 0.01f, run.Steps()[i + 1].y * 0.01f};
    const Vec2 expected = Vec2::Lerp(a, b, place - static_cast<float>(i));
    EXPECT_LT(Vec2::Distance(*back->At(t), expected), 1e-4f) << "at " << t;
  }
  const float wrap = static_cast<float>(run.Size() / 2) / GhostPath::kSamplesPerSecond;
  const GhostPath::Step before = run.Steps()[run.Size() / 2];
  EXPECT_EQ(*back->At(wrap + 0.02f), (Vec2{before.x * 0.01f, before.y * 0.01f}));
  EXPECT_FALSE(back->At(40.1f).has_value()) << "the ghost has finished";
  // Under a key of its own, beside the best time; another level has none.
  EXPECT_TRUE(engine::PlayerPrefs::HasKey("GameDataManager.ChallengeGhostPre-3"));
  EXPECT_FALSE(ChallengeGhostStore::Load("4", 40.0f).has_value());
  EXPECT_TRUE(Warnings().empty()) << "a missing ghost is only information";
}

TEST_F(ChallengeGhostStoreTest, ADamagedOrForeignGhostIsLeftOutWithAWarning) {
  const std::string good = Swing(5.0f).Encode("5.00");
  std::string flipped = good;
  flipped[flipped.size() - 10] = flipped[flipped.size() - 10] == 'A' ? 'B' : 'A';
  std::string header = good;
  header.replace(good.find(' ', 7) + 1, 3, "999");
  struct Case {
    const char* what;
    std::string text;
    const char* said;
  };
  const std::vector<Case> cases{
      {"cut short", good.substr(0, good.size() / 2), "damaged"},
      {"a changed sample", flipped, "check sum"},
      {"another count", header, "damaged"},
      {"not base64", good.substr(0, good.rfind(' ') + 1) + "!!!!", "base64"},
      {"no header", "12.34", "does not begin"},
      {"only a header", "ghost1 5.00 3 00000000 ", "damaged"},
      {"a huge count", "ghost1 5.00 99999999999 00000000 AAAA", "damaged"},
      {"bytes of nothing", std::string("ghost1 5.00 2 811c9dc5 ") + "\xff\xfe", "damaged"},
      {"of another best time", Swing(5.0f).Encode("6.00"), "not of the best time 5.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameDataManager::Instance().SetStringValue(ChallengeGhostStore::Key("7"), c.text);
    EXPECT_FALSE(ChallengeGhostStore::Load("7", 5.0f).has_value());
    const auto warnings = Warnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("GameDataManager.ChallengeGhostPre-7"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find(c.said), std::string::npos) << warnings[0];
  }
  GameDataManager::Instance().SetStringValue(ChallengeGhostStore::Key("7"), good);
  EXPECT_FALSE(ChallengeGhostStore::Load("7", std::nullopt).has_value()) << "a ghost without a best time";
  EXPECT_TRUE(ChallengeGhostStore::Load("7", 5.0f).has_value());
}

// The worst path for the code: every sample far from the last (five bytes a coordinate).
TEST(GhostPathSize, NoRunTakesMoreThan64KB) {
  GhostPath wild;
  wild.Reserve();
  std::size_t added = 0;
  while (wild.Add({(added % 2 == 0 ? 1.0f : -1.0f) * 2.0e6f, static_cast<float>(added) * 7919.0f})) ++added;
  EXPECT_EQ(added, GhostPath::kMaxSamples) << "a recording stops when full";
  const std::string text = wild.Encode("999.99");
  EXPECT_LE(text.size(), GhostPath::kMaxTextBytes);
  const GhostPath::Decoded back = GhostPath::Decode(text);
  ASSERT_TRUE(back.path.has_value()) << back.problem;
  ASSERT_GT(back.path->Size(), 1000u);
  EXPECT_TRUE(std::equal(back.path->Steps().begin(), back.path->Steps().end(), wild.Steps().begin()))
      << "the beginning is kept";

  // A calm run of the longest recording fits whole.
  GhostPath calm;
  for (std::size_t i = 0; i < GhostPath::kMaxSamples; ++i) calm.Add({0.01f * static_cast<float>(i % 50), 0.0f});
  const std::string calmText = calm.Encode("999.99");
  EXPECT_LE(calmText.size(), GhostPath::kMaxTextBytes);
  EXPECT_EQ(GhostPath::Decode(calmText).path->Size(), GhostPath::kMaxSamples);
  EXPECT_GE(GhostPath::kMaxSamples / GhostPath::kSamplesPerSecond, 600.0f) << "ten minutes of play at the least";
}

}  // namespace
