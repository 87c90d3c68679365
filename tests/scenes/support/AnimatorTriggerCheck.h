#pragma once
// Every animator trigger the code fires must have a clip on that object, and a clip the code
// waits on must carry the mark it waits for: a missing clip or mark leaves a dialog up or a
// panel waiting for ever. Scene tests list what their scene's code fires (Need) and add the
// needs every shared component brings (SharedNeeds: dialogs, pressed buttons); Problems says
// what is missing, one line each, naming the object's path.
#include <string>
#include <vector>

#include "core/AniEvent.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "ui/game/Dialog.h"
#include "ui/game/GameMenuItem.h"

namespace scenetest {

struct TriggerNeed {
  const engine::GameObject* object = nullptr;
  std::string trigger;
  std::string mark;  // empty: the code does not wait for the clip
  std::string why;   // who fires it, for the message
};

inline std::vector<TriggerNeed> DialogNeeds(const engine::GameObject& dialog, const std::string& why) {
  return {{&dialog, "Show", "", why}, {&dialog, "Hide", "aniBegin", why}};
}

// Every Dialog (Show, and Hide ending with "aniBegin") and every GameMenuItem's animator
// (PointerDown, PointerUp) among the live objects, active or not.
inline std::vector<TriggerNeed> SharedNeeds() {
  std::vector<TriggerNeed> needs;
  for (Dialog* dialog : engine::FindObjectsOfType<Dialog>(true)) {
    for (TriggerNeed& need : DialogNeeds(dialog->gameObject(), "Dialog.setDialogVisiable"))
      needs.push_back(std::move(need));
  }
  for (GameMenuItem* item : engine::FindObjectsOfType<GameMenuItem>(true)) {
    const engine::GameObject* target =
        item->AnimatorRef != nullptr ? &item->AnimatorRef->gameObject() : &item->gameObject();
    needs.push_back({target, "PointerDown", "", "GameMenuItem on " + item->gameObject().Path()});
    needs.push_back({target, "PointerUp", "", "GameMenuItem on " + item->gameObject().Path()});
  }
  return needs;
}

inline std::vector<std::string> Problems(const std::vector<TriggerNeed>& needs) {
  std::vector<std::string> problems;
  for (const TriggerNeed& need : needs) {
    if (need.object == nullptr) {
      problems.push_back(need.why + ": the object for \"" + need.trigger + "\" is not wired");
      continue;
    }
    const std::string where = need.object->Path() + " (" + need.why + ")";
    const auto* animator = need.object->GetComponent<engine::Animator>();
    if (animator == nullptr) {
      problems.push_back(where + ": no animator for \"" + need.trigger + "\"");
      continue;
    }
    const engine::AnimationClip* clip = animator->ClipFor(need.trigger);
    if (clip == nullptr) {
      problems.push_back(where + ": no clip for \"" + need.trigger + "\"");
      continue;
    }
    if (need.mark.empty()) continue;
    if (!clip->HasMark(need.mark))
      problems.push_back(where + ": \"" + need.trigger + "\" lacks the mark \"" + need.mark + "\"");
    if (need.object->GetComponent<AniEvent>() == nullptr) {
      problems.push_back(where + ": no AniEvent hears the mark \"" + need.mark + "\" of \"" + need.trigger + "\"");
    }
  }
  return problems;
}

inline std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

}  // namespace scenetest
