// The layer registry: names to indices, a symmetric matrix, bad layers refused.
#include <gtest/gtest.h>

#include "engine/physics/PhysicsLayers.h"
#include "engine/system/Log.h"

namespace physicstest {
namespace {

using engine::PhysicsLayers;

// The registry is static, so it is reset on both sides of a test; otherwise layers registered in
// one test would shift the indices expected in the next.
class Layers : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::log::SetConsole(false);
    engine::log::SetCapture(true);
    engine::log::TakeCaptured();
    PhysicsLayers::Reset();
  }
  void TearDown() override {
    PhysicsLayers::Reset();
    engine::log::SetCapture(false);
  }
  static bool LoggedError(std::string_view fragment) {
    for (const auto& line : engine::log::TakeCaptured()) {
      // Warnings count here as well as errors. A line below Warn is passed over even when its text
      // matches.
      if (line.level >= engine::log::Level::Warn && line.text.find(fragment) != std::string::npos) return true;
    }
    return false;
  }
};

TEST_F(Layers, NamesGetStableIndices) {
  // Default already holds index 0 after a reset, so the first name registered gets 1.
  EXPECT_EQ(PhysicsLayers::NameToLayer("Default"), 0);
  const int falling = PhysicsLayers::Register("FallingObstacle");
  EXPECT_EQ(falling, 1);
  EXPECT_EQ(PhysicsLayers::Register("FallingObstacle"), falling);  // every obstacle asks again
  EXPECT_EQ(PhysicsLayers::NameToLayer("FallingObstacle"), falling);
  EXPECT_EQ(PhysicsLayers::LayerToName(falling), "FallingObstacle");
  EXPECT_EQ(PhysicsLayers::NameToLayer("Nowhere"), -1);
  EXPECT_EQ(PhysicsLayers::LayerToName(99), "");
}

TEST_F(Layers, FullRegistryRefusesWithAMessage) {
  // The loop starts at 1 because Default has 0. It fills the registry to its last index, so the
  // next name finds no room.
  for (int i = 1; i < PhysicsLayers::kMaxLayers; ++i) {
    EXPECT_EQ(PhysicsLayers::Register("L" + std::to_string(i)), i);
  }
  EXPECT_EQ(PhysicsLayers::Register("OneTooMany"), -1);
  EXPECT_TRUE(LoggedError("OneTooMany"));
  EXPECT_EQ(PhysicsLayers::Register(""), -1);
  EXPECT_TRUE(LoggedError("needs a name"));
}

TEST_F(Layers, IgnoringIsSymmetricAndReversible) {
  const int a = PhysicsLayers::Register("Ball");
  const int b = PhysicsLayers::Register("FallingObstacle");
  const std::uint64_t before = PhysicsLayers::version();
  PhysicsLayers::IgnoreLayerCollision(a, b);
  EXPECT_GT(PhysicsLayers::version(), before);
  EXPECT_TRUE(PhysicsLayers::GetIgnoreLayerCollision(a, b));
  EXPECT_TRUE(PhysicsLayers::GetIgnoreLayerCollision(b, a));
  // Ball is 1 and FallingObstacle is 2 here. One call with (a, b) must clear the bit in both
  // masks, whichever side is asked.
  EXPECT_EQ(PhysicsLayers::CollisionMask(a) & PhysicsLayers::CategoryBit(b), 0);
  EXPECT_EQ(PhysicsLayers::CollisionMask(b) & PhysicsLayers::CategoryBit(a), 0);
  EXPECT_NE(PhysicsLayers::CollisionMask(a) & PhysicsLayers::CategoryBit(0), 0);  // others untouched
  PhysicsLayers::IgnoreLayerCollision(a, b, false);
  EXPECT_FALSE(PhysicsLayers::GetIgnoreLayerCollision(a, b));
  EXPECT_NE(PhysicsLayers::CollisionMask(b) & PhysicsLayers::CategoryBit(a), 0);
}

TEST_F(Layers, OutOfRangeLayersAreRefused) {
  const std::uint16_t mask = PhysicsLayers::CollisionMask(0);
  // 16 is one past the last layer and -1 one before the first. Each is paired with the valid layer
  // 0, whose mask must come through unchanged.
  PhysicsLayers::IgnoreLayerCollision(0, 16);
  EXPECT_TRUE(LoggedError("0..15"));
  PhysicsLayers::IgnoreLayerCollision(-1, 0);
  EXPECT_TRUE(LoggedError("0..15"));
  EXPECT_EQ(PhysicsLayers::CollisionMask(0), mask);
  // An index out of range falls back to the bit of layer 0.
  EXPECT_EQ(PhysicsLayers::CategoryBit(40), PhysicsLayers::CategoryBit(0));
}

TEST_F(Layers, MaskOfNamesLeavesOutUnknownOnes) {
  const int ball = PhysicsLayers::Register("Ball");
  // Ball is layer 1, so the mask is 1 | 2 = 3. Ghost adds no bit and is named in the log.
  EXPECT_EQ(PhysicsLayers::GetMask({"Default", "Ball", "Ghost"}), 1u | (1u << ball));
  EXPECT_TRUE(LoggedError("Ghost"));
}

}  // namespace
}  // namespace physicstest
