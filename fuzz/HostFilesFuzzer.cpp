// Any text as one of the JSON files from outside the game: the remote settings the desktop
// host pushes (remote.json), the host settings (Data/host.json) and the simulation's options
// (desktop-host.json). Each is read or refused without a fault; every remote message it
// makes is a remote-setting message with a name and a payload.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/system/Log.h"
#include "platform/GameRemoteConfig.h"
#include "platform/HostSettings.h"
#include "platform/desktop/DesktopHostOptions.h"
#include "platform/desktop/RemoteSettingsFile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Lines are still built from the input; only their stamping and writing is skipped.
  engine::log::SetConsole(false);
  engine::log::SetLevel(engine::log::Level::Error);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const std::string& message : RemoteSettingsFile::MessagesFromJson(text, "remote.json")) {
    if (message.rfind("RemoteConfig.Update", 0) != 0 || message.find(',') == std::string::npos) std::abort();
  }
  HostSettings::FromJson(text, "host.json");
  DesktopHostOptions::FromJson(text, "desktop-host.json");
  GameRemoteConfig::ParseBool(text);
  return 0;
}
