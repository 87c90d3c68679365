/*
 * Walks a script with one cursor, next_, so just the command under it is live. OnPublished turns
 * an awaited event into a due frame; OnFrameBegin runs whatever is due and moves the cursor on.
 */
#include "app/cli/ScriptRunner.h"

#include <string>

#include "engine/system/Log.h"

ScriptRunner::ScriptRunner(std::vector<ScriptCommand> commands, Target& target)
    : commands_(std::move(commands)), target_(target) {}

void ScriptRunner::OnPublished(std::string_view eventName, long long frame) {
  // Once armed, a line ignores repeats of its event, so they cannot push its frame back.
  if (Finished() || dueFrame_) return;
  const ScriptCommand& cmd = commands_[next_];
  // "@Game.Win +2" with the win in frame 100 gives 103.
  if (cmd.AnchoredToEvent() && cmd.event == eventName) dueFrame_ = frame + 1 + cmd.offset;
}

void ScriptRunner::OnFrameBegin(long long frame) {
  while (!Finished()) {
    const ScriptCommand& cmd = commands_[next_];
    const bool due = cmd.AnchoredToEvent() ? (dueFrame_ && *dueFrame_ <= frame) : cmd.frame <= frame;
    if (!due) return;
    // The cursor moves and the due frame clears before Run, so an event published while the
    // command runs can already arm the next line.
    ++next_;
    dueFrame_.reset();
    Run(cmd);
  }
}

void ScriptRunner::Run(const ScriptCommand& cmd) {
  const std::string where = "script line " + std::to_string(cmd.line) + ": ";
  switch (cmd.kind) {
    case ScriptCommand::Kind::Tap:
      target_.Tap(cmd.x, cmd.y);
      break;
    case ScriptCommand::Kind::Click:
      if (!target_.Click(cmd.argument)) engine::log::Warn(where + "nothing clickable at '" + cmd.argument + "'");
      break;
    case ScriptCommand::Kind::Host:
      target_.Host(cmd.argument);
      break;
    case ScriptCommand::Kind::Key:
      if (!target_.Key(cmd.argument)) engine::log::Warn(where + "unknown key '" + cmd.argument + "'");
      break;
    case ScriptCommand::Kind::Pad:
      if (!target_.Pad(cmd.argument)) engine::log::Warn(where + "the virtual gamepad cannot '" + cmd.argument + "'");
      break;
    case ScriptCommand::Kind::Quit:
      target_.Quit();
      break;
  }
}
