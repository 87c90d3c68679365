#pragma once
// The numbers of the level rules (GameController): delays, the helps, the clock in and out of
// slow motion, and the levels that unlock extras. The numbers the rules name (GlobalConfig)
// stay there; these are the controller's own.

struct GameRulesTuning {
  // From the level's start to the ball's first hook (seconds of game time): the player sees
  // the level for a moment before the ball takes hold.
  float firstHookDelay = 0.1f;
  // A fall that restarts the level on the spot waits this long before the ball comes back
  // (seconds of game time), so that the fall is seen.
  float restartDelay = 0.5f;
  // A continue waits this long before the ball comes back (seconds of game time).
  float continueDelay = 0.1f;
  // Every teleport of the ball switches the side edges off this long (seconds of game time),
  // so that a ball placed across one is not wrapped around.
  float edgesOffSeconds = 0.1f;
  // Below this camera height (world units) a fall is forgiven; above it a restart counts a
  // failure: the first swings of a level are practice.
  float earlyCameraY = 2.0f;
  // A hook buzzes the phone this long (milliseconds), when vibration is on.
  int vibrateMilliseconds = 100;
  // The beginner's wrong-direction help stops the game when the ball, below this height (world
  // units), flies farther than this from the node it could hook (world units).
  float helpNodeDistance = 0.66f;
  float helpBallY = 0.25f;
  // The line-range reminder waits for a free ball above this height (world units).
  float remindBallY = 1.5f;
  // Levels up to this one report their win as a basic level's (analytics).
  int basicLevelCount = 10;
  // Levels up to this one keep the scene's background; later ones draw a random one.
  int plainBackgroundLevels = 5;
  // Reaching this level marks the skin store's button with a dot, once.
  int skinStoreHintLevel = 4;
  // Frames a second the loop aims at in normal play ...
  int frameRate = 60;
  // ... and in slow motion: above any display's rate, so the display sets the pace.
  int slowMotionFrameRate = 399;
  // Physics steps a second of real time, in and out of slow motion: the step shrinks with the
  // time scale so that a slowed swing keeps its shape.
  float physicsStepsPerSecond = 60.0f;
};
