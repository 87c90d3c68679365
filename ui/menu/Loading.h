#pragma once
// Every change between the start and game scenes after the boot goes through LoadScene. While
// no real Loading component exists (CanPlayAni false) the scene is loaded directly; the
// covering transition belongs to the component the menus add.
#include <string>
#include <string_view>

#include "engine/scene/Cloneable.h"

class Loading : public engine::Cloneable<Loading> {
 public:
  static Loading* Instance;
  static bool CanPlayAni;

  std::string TargetSceneName;
  int CurrentGameDesIndex = 0;

  static void LoadScene(std::string_view sceneName);

  void Awake() override;
  void OnDestroy() override;
};
