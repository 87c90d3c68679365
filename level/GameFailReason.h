#pragma once
// Why a level was lost: the "FailReason" of "Game.Fail", known to the rules as
// GameController::FailReason. Its own header, so that the interface reads the reason without
// including the rules.

enum class GameFailReason : int {
  BallFarFromNode = 0,
  NotEnoughKeys = 1,
};
