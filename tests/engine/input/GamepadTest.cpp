// Gamepads through SDL's virtual joystick, without a window: hot-plug, the buttons the game
// reads, and the stick's presses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Gamepad.h"
#include "engine/input/VirtualGamepad.h"
#include "engine/system/Log.h"

namespace {

using engine::Gamepad;
using engine::GamepadButton;
using engine::VirtualGamepad;

// Every test starts with one virtual pad attached and ends with none, because the calls are static
// and their state would otherwise carry over into the next test.
class GamepadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::log::SetConsole(false);
    std::string error;
    ASSERT_TRUE(VirtualGamepad::Attach(error)) << error;
    // Takes the attach event, so a test begins with the pad already counted.
    Frame();
  }
  void TearDown() override {
    VirtualGamepad::Detach();
    Gamepad::Stop();
    engine::log::SetConsole(true);
  }
  // One frame: SDL's events taken, then this frame's presses.
  static std::vector<GamepadButton> Frame() {
    Gamepad::PumpControllerEvents();
    Gamepad::BeginFrame();
    // Copied into a vector, so one frame's presses can be kept while Push runs the next frame.
    const auto pressed = Gamepad::Pressed();
    return {pressed.begin(), pressed.end()};
  }
  // Holds the button for one frame and lets it go in the next, returning what the first frame
  // reported. The button ends up released, so pushes can follow each other.
  static std::vector<GamepadButton> Push(SDL_GameControllerButton button) {
    VirtualGamepad::SetButton(button, true);
    auto pressed = Frame();
    VirtualGamepad::SetButton(button, false);
    const auto released = Frame();
    EXPECT_TRUE(released.empty()) << "a release is not a press";
    return pressed;
  }
};

TEST_F(GamepadTest, PluggingInAndOutIsSeenWhileRunning) {
  EXPECT_EQ(Gamepad::ConnectedCount(), 1u);
  VirtualGamepad::Detach();
  Frame();
  EXPECT_EQ(Gamepad::ConnectedCount(), 0u);
  std::string error;
  ASSERT_TRUE(VirtualGamepad::Attach(error)) << error;
  Frame();
  EXPECT_EQ(Gamepad::ConnectedCount(), 1u);
  // The count alone would not show that buttons of the newly attached device are read.
  EXPECT_EQ(Push(SDL_CONTROLLER_BUTTON_A), std::vector{GamepadButton::South}) << "the pad plugged in again works";
}

TEST_F(GamepadTest, TheButtonsTheGameReadsAreReportedByPlace) {
  const std::pair<SDL_GameControllerButton, GamepadButton> cases[] = {
      {SDL_CONTROLLER_BUTTON_A, GamepadButton::South},          {SDL_CONTROLLER_BUTTON_B, GamepadButton::East},
      {SDL_CONTROLLER_BUTTON_START, GamepadButton::Start},      {SDL_CONTROLLER_BUTTON_DPAD_UP, GamepadButton::Up},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, GamepadButton::Down},   {SDL_CONTROLLER_BUTTON_DPAD_LEFT, GamepadButton::Left},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, GamepadButton::Right},
  };
  for (const auto& [button, expected] : cases) {
    EXPECT_EQ(Push(button), std::vector{expected}) << SDL_GameControllerGetStringForButton(button);
  }
  EXPECT_TRUE(Push(SDL_CONTROLLER_BUTTON_Y).empty()) << "buttons the game does not use are not reported";
}

TEST_F(GamepadTest, AHeldStickPressesOnceUntilItComesBackToTheMiddle) {
  // SDL axes run from -32768 to 32767 with positive Y pointing down, so 30000 is a nearly full
  // push down.
  VirtualGamepad::SetAxis(SDL_CONTROLLER_AXIS_LEFTY, 30000);
  EXPECT_EQ(Frame(), std::vector{GamepadButton::Down});
  VirtualGamepad::SetAxis(SDL_CONTROLLER_AXIS_LEFTY, 32767);
  EXPECT_TRUE(Frame().empty()) << "held down: no second press";
  // About 37 % of full travel: well short of the push, yet too far out to allow a new press.
  VirtualGamepad::SetAxis(SDL_CONTROLLER_AXIS_LEFTY, 12000);
  EXPECT_TRUE(Frame().empty()) << "half back is not back";
  VirtualGamepad::SetAxis(SDL_CONTROLLER_AXIS_LEFTY, 30000);
  EXPECT_TRUE(Frame().empty()) << "never came back to the middle";
  // Back at zero the stick may press again; the next push uses the other axis, where negative
  // means left.
  VirtualGamepad::SetAxis(SDL_CONTROLLER_AXIS_LEFTY, 0);
  Frame();
  VirtualGamepad::SetAxis(SDL_CONTROLLER_AXIS_LEFTX, -30000);
  EXPECT_EQ(Frame(), std::vector{GamepadButton::Left});
}

TEST_F(GamepadTest, PressesBetweenTwoFramesAllCountInOrder) {
  // Each change is pumped on its own, with no frame begun in between, so both presses must be kept
  // until Frame hands them over, oldest first. The empty frame afterwards shows they are handed
  // over once.
  for (auto button : {SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_A}) {
    VirtualGamepad::SetButton(button, true);
    Gamepad::PumpControllerEvents();
    VirtualGamepad::SetButton(button, false);
    Gamepad::PumpControllerEvents();
  }
  EXPECT_EQ(Frame(), (std::vector{GamepadButton::Down, GamepadButton::South}));
  EXPECT_TRUE(Frame().empty());
}

}  // namespace
