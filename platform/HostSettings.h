#pragma once
// What the game and the host application agree on: the host's bridge class (whose static
// onEvent receives the game's messages), the name of the object that receives the host's
// messages, the host's utility class, and the application identifier. Read from the resource
// "Data/host.json" on first use; a key that is absent keeps its default below.
#include <string>
#include <string_view>

#include "platform/TaziUtil.h"

struct HostSettings {
  static constexpr const char* ResourcePath = "Data/host.json";

  std::string BridgeClassName = "com.hookline.host.Bridge";
  std::string ReceiverName = "HostMessageManager";
  std::string UtilClassName = TaziUtil::AndroidClassName;
  // Empty: the engine's own default identifier stays.
  std::string ApplicationIdentifier;

  // Settings from JSON text; whatever is wrong is logged against `where` and that key keeps
  // its default (garbled text: every default).
  static HostSettings FromJson(std::string_view text, std::string_view where);

  // The settings of this run: the resource on first use (the defaults without it), whose
  // identifier then becomes the application's.
  static const HostSettings& Current();
  // Replace the settings of this run (tests, tools); applies the identifier as Current does.
  static void Use(HostSettings settings);
};
