#pragma once
// Plays a script's commands one after the other. A line is armed when the line before it has
// run: a frame line runs at the start of its frame (at once if that frame has passed), an
// event line runs at the start of the frame N + 1 frames after the next publication of its
// event (so "@Game.Win quit" quits on the frame after the win).
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "app/cli/ScriptCommand.h"

class ScriptRunner {
 public:
  // What the commands act on; the app wires it to input, the interface and the host.
  class Target {
   public:
    virtual ~Target() = default;
    virtual void Tap(std::optional<float> x, std::optional<float> y) = 0;
    virtual bool Click(std::string_view objectPath) = 0;  // false: nothing clickable there
    virtual void Host(std::string_view message) = 0;
    virtual bool Key(std::string_view keyName) = 0;  // false: unknown key name
    virtual bool Pad(std::string_view action) = 0;   // false: unknown action, or no pad
    virtual void Quit() = 0;
  };

  ScriptRunner(std::vector<ScriptCommand> commands, Target& target);

  // Call from the bus's publish observer.
  void OnPublished(std::string_view eventName, long long frame);
  // Call at the start of every frame, before input is read.
  void OnFrameBegin(long long frame);

  bool Finished() const { return next_ >= commands_.size(); }

 private:
  void Run(const ScriptCommand& cmd);

  std::vector<ScriptCommand> commands_;
  Target& target_;
  std::size_t next_ = 0;
  std::optional<long long> dueFrame_;  // the armed event line has seen its event
};
