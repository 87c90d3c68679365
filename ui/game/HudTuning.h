#pragma once
// The numbers of the game scene's interface (GameUIController and its panels): how long its
// prompts wait and show, and the coins its panels pay. The numbers the rules name
// (GlobalConfig) stay there; these are the interface's own.

struct HudTuning {
  // After a continue the finger hint comes back this late (seconds of game time), once the
  // ball is on its way again.
  float fingerHintDelay = 0.5f;
  // A toast stays this long (seconds of real time).
  float toastSeconds = 2.0f;
  // The fail panel's continue-for-a-video offer counts down from this (seconds of game time,
  // shown in whole seconds).
  float continueCountdownSeconds = 3.0f;
  // The fail panel's "replay" text appears this late (seconds of game time), so that the
  // offer is read first.
  float replayDelay = 2.0f;
  // A chest's coin prize (coins).
  int chestCoins = 300;
  // A chest's content grows in over this long (seconds).
  float chestShowSeconds = 0.5f;
  // The prize wheel's result dialog comes this late after the wheel stops (seconds of game
  // time).
  float wheelResultDelay = 0.5f;
  // A coin count-up takes about this many steps (one a frame), whatever the prize.
  int coinCountSteps = 40;
  // A boss level's win pays this (coins), without a video.
  int bossRewardCoins = 200;
};
