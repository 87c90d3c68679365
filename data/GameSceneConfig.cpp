/*
 * Sets both props to off, creating their map entries when absent.
 */
#include "data/GameSceneConfig.h"

GameSceneConfig::GameSceneConfig() { ResetPropsStatus(); }

void GameSceneConfig::ResetPropsStatus() {
  PropsStatus[PropsType::Guide] = false;
  PropsStatus[PropsType::Slow] = false;
}
