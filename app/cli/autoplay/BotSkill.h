#pragma once
// How well the bot plays. The defaults play like a decent human: a reaction of 150 to 300 ms
// that it roughly allows for, a frame or two of jitter on top, and releases that aim for the
// middle of a window rather than its edge.
#include <cstdint>

struct BotSkill {
  // A decision lands as a tap after a delay drawn from this range (seconds of real time).
  float minReactionSeconds = 0.15f;
  float maxReactionSeconds = 0.30f;
  // Up to this many frames more, drawn per tap: the hand is never frame-exact.
  int jitterFrames = 2;
  // How far ahead the bot looks when it decides: its own idea of its reaction time.
  float anticipationSeconds = 0.22f;
  // A throw is only tried when the node is within this share of the line's reach.
  float aimTolerance = 0.12f;
  // A release window counts as safe when this many frames either side of it also work.
  int marginFrames = 2;
  // Releases this close to the rising side (degrees) are taken at once when they work.
  float perfectAim = 12.0f;
  // A node counts as "above" down to this far below the ball (world units).
  float belowAllowance = 0.15f;
  // The next node must be at least this much higher than the one the ball hangs on.
  float minClimb = 0.3f;
  // After this long on one node any working release will do, safe or not.
  float patienceSeconds = 2.5f;
  // On an unstable node (it drops away 3.5 s after the hook) patience is shorter.
  float unstablePatienceSeconds = 1.2f;
  // After this long on one node with no release that reaches anything, let go straight up
  // anyway: what the eye cannot plan for (a speed lane, a booster) may carry the ball on.
  float stuckSeconds = 5.0f;
  // A falling ball this close above the bottom of the view throws at whatever is in reach.
  float rescueMargin = 1.2f;
  // How long a predicted flight is followed (seconds).
  float flightSeconds = 1.6f;
};
