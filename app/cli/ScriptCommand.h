#pragma once
// One line of a --script file: what to do, and when.
#include <optional>
#include <string>

struct ScriptCommand {
  enum class Kind { Tap, Click, Host, Key, Pad, Quit };

  // When: at an absolute frame, or `offset` frames after the next publication of `event`
  // (counted from the moment the previous line has run).
  long long frame = -1;
  std::string event;
  long long offset = 0;

  Kind kind = Kind::Quit;
  std::optional<float> x;  // tap position in screen pixels; none: the screen's centre
  std::optional<float> y;
  std::string argument;  // click: the object path; host: the message text; key: the key name;
                         // pad: what the virtual gamepad does
  int line = 0;          // line in the script file, for messages

  bool AnchoredToEvent() const { return !event.empty(); }
};
