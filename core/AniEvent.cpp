/*
 * Runs the stored callback of an animation mark and ignores other marks.
 */
#include "core/AniEvent.h"

namespace {
void RunOnce(std::function<void()>& field) {
  if (!field) return;
  auto callback = std::move(field);
  // A moved-from std::function has unspecified contents, so the field is cleared explicitly; the
  // callback may then set it again.
  field = nullptr;
  callback();
}
}  // namespace

void AniEvent::aniBegin() { RunOnce(OnAniBegin); }
void AniEvent::aniEnd() { RunOnce(OnAniEnd); }

void AniEvent::OnAnimationMark(std::string_view mark) {
  if (mark == "aniBegin") aniBegin();
  if (mark == "aniEnd") aniEnd();
}
