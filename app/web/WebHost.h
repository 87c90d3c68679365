#pragma once
// The host of the page: every call from the game goes first to the page's host bridge
// (Module.hookline.host.fromGame in hookline-page.js); messages come back through
// hookline_host_post. A call the bridge leaves to the game's side (the page's default, with
// no host of its own) gets the desktop host simulation's answer, as on the desktop: videos that
// load and play as an overlay, remote settings, vibration in the log.
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/desktop/DesktopHost.h"

class WebHost final : public DesktopHost {
 public:
  // `simulationFolder`: the simulation's own files (its message logs), kept out of the saves.
  explicit WebHost(const std::filesystem::path& simulationFolder);

  void CallStatic(std::string_view className, std::string_view method,
                  const std::vector<engine::HostArg>& args) override;
};
