#pragma once
// How the ball feels: its swing, its stalls, its floating texts, its revives and the perfect-tap
// prompt. The numbers the rules name (GlobalConfig, Node) stay there; these are the ball's own.

struct BallTuning {
  // Below this speed (units a second) the hooked ball is pushed harder, so that it gets going
  // from rest and out of a stall ...
  float slowSwingSpeed = 2.0f;
  // ... this many times as hard as its node's force.
  float slowSwingBoost = 6.0f;
  // At or below this speed (units a second) a hooked ball counts as standing still ...
  float stillSpeed = 0.01f;
  // ... and once it has stood this long (seconds of game time, the stops of one hook added up)
  // it swings the other way, so that it never hangs dead under its node.
  float stillSecondsToReverse = 0.5f;
  // 30 steps of 1/60 s add up to a hair under 0.5 in floats; they count as half a second (s).
  float stillTimeRounding = 1e-5f;
  // The guide circle's scale on the ball (times): 75/256, a tenth smaller.
  float guideCircleScale = 0.29296875f * 0.9f;
  // A skin's sprite of this many pixels (its larger side) at the skin's scale 1 ...
  float skinReferencePixels = 100.0f;
  // ... makes the ball this many times its scene size, whatever skins were worn before.
  float skinScale = 1.5f;
  // A floating text ("Perfect!") sits this far above the ball's centre (world units).
  float rewardTextHeight = 0.6f;
  // The text springs in to this many times its size ...
  float rewardTextPeakScale = 1.15f;
  // ... and at that size keeps this far inside the view's sides (world units).
  float rewardTextSideMargin = 0.1f;
  // Before its first drawing a text's width is guessed from its length (bold, ems a character).
  float guessedCharacterWidth = 0.6f;
  // The perfect-tap prompt freezes the game when the ball is within this angle of the rising
  // side (degrees) ...
  float perfectTapWindow = 10.0f;
  // ... after more than this much turn from its first pass there (degrees): one full swing.
  float perfectTapTurn = 360.0f;
  // A revived ball starts this far below the bottom of the view (world units) ...
  float belowView = 1.0f;
  // ... and shoots up at this speed (units a second) under the last node it was near ...
  float reviveSpeed = 5.5f;
  // ... or, restarted from the start, a little faster from the middle.
  float restartSpeed = 6.0f;
};
