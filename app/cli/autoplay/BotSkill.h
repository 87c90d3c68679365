#pragma once
// How well the bot plays. The defaults play like a decent human: a reaction of 150 to 300 ms,
// a frame or two of jitter on top, and a hand that knows it is that unsure, so it only goes
// for moments that still work whenever within that spread its tap lands.
#include <cstdint>

struct BotSkill {
  // A decision lands as a tap after a delay drawn from this range (seconds of real time).
  float minReactionSeconds = 0.15f;
  float maxReactionSeconds = 0.30f;
  // Up to this many frames more, drawn per tap: the hand is never frame-exact.
  int jitterFrames = 2;
  // A throw is only tried when the node is within this share of the line's reach.
  float aimTolerance = 0.04f;
  // A moment is taken when at least this share of the possible landing times work, and no
  // better moment comes within the turn (or the flight) ahead.
  float sureShare = 0.95f;
  // When no sure moment comes, the best one is taken if at least this share of it works.
  float hopefulShare = 0.5f;
  // Releases this close to the rising side (degrees) are preferred among equally sure ones.
  float perfectAim = 12.0f;
  // A node counts as "above" down to this far below the ball (world units).
  float belowAllowance = 0.15f;
  // The next node must be at least this much higher than the one the ball hangs on.
  float minClimb = 0.3f;
  // Right after a hook the bot watches the swing this long before it judges a release.
  float settleSeconds = 0.25f;
  // ... and until its speed grows by less than this in a tenth of a second (units a second):
  // a strong hook's push doubles the speed within half a second, a weak one's hardly shows
  // within the look-ahead.
  float settledChange = 0.5f;
  // After this long on one node a hopeful release will do.
  float patienceSeconds = 1.5f;
  // On an unstable node (it drops away 3.5 s after the hook) patience is shorter.
  float unstablePatienceSeconds = 1.2f;
  // After this long on one node with no release that reaches anything, let go straight up
  // anyway: what the eye cannot plan for (a speed lane, a booster) may carry the ball on.
  float stuckSeconds = 5.0f;
  // After this long on one node a player tries anything: the let-go nearest the rising side
  // the swing offers this turn (with no swing left, any moment), rather than hang on forever.
  float giveUpSeconds = 7.0f;
  // On an unstable node: when it starts shaking (2.5 s after the hook; it drops 1 s later).
  float unstableStuckSeconds = 2.5f;
  // A falling ball this close above the bottom of the view throws at whatever is in reach.
  float rescueMargin = 1.2f;
  // How long a predicted flight is followed (seconds).
  float flightSeconds = 1.6f;
};
