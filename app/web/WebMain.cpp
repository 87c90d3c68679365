// The page's entry points: main() from the page's script with the options made from the page
// address, and the functions the script calls later.
#include <emscripten.h>

#include <string>
#include <variant>
#include <vector>

#include "app/web/WebApp.h"
#include "engine/host/HostChannel.h"
#include "engine/store/PlayerPrefs.h"

int main(int argc, char** argv) { return WebApp::Start(std::vector<std::string>(argv + 1, argv + argc)); }

extern "C" {

EMSCRIPTEN_KEEPALIVE void hookline_page_hidden() { WebApp::PageHidden(); }

EMSCRIPTEN_KEEPALIVE int hookline_frame_count() { return WebApp::RecentFrameCount(); }
EMSCRIPTEN_KEEPALIVE float hookline_frame_ms(int index) { return WebApp::RecentFrameMs(index); }
EMSCRIPTEN_KEEPALIVE double hookline_run_frames(int count) { return WebApp::RunFramesNow(count); }

// A message from the page's host to the game, delivered between frames like the desktop's.
EMSCRIPTEN_KEEPALIVE void hookline_host_post(const char* message) { engine::HostChannel::Current().Post(message); }

// A saved value as text ("" when the key is not set), for the page's tests and tools.
EMSCRIPTEN_KEEPALIVE const char* hookline_pref_text(const char* key) {
  static std::string text;
  const auto all = engine::PlayerPrefs::All();
  const auto found = all.find(key);
  text.clear();
  if (found != all.end()) {
    const int* number = std::get_if<int>(&found->second);
    text = number != nullptr ? std::to_string(*number) : std::get<std::string>(found->second);
  }
  return text.c_str();
}
}
