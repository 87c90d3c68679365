/*
 * Plays animation clips frame by frame and checks what their marks set off in a relay component on
 * the same object. A test builds the object with an Animator and a relay, sets the trigger named
 * like the clip, and then runs the loop until the marks have passed, since the checks read what
 * those frames did.
 */
#include <gtest/gtest.h>

#include <memory>

#include "SceneFixture.h"
#include "core/AniEvent.h"
#include "core/AniEventForAutoDestroy.h"
#include "engine/anim/Animator.h"
#include "engine/app/MainLoop.h"
#include "engine/app/VirtualFrameSource.h"
#include "engine/scene/BuildScope.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/Time.h"

namespace {

using AniEventTest = SceneFixture;

TEST_F(AniEventTest, EndMarkPassedTwiceCallsTheCallbackOnce) {
  AniEvent* relay;
  engine::Animator* animator;
  {
    engine::BuildScope build;
    auto& panel = engine::GameObject::Create("Panel");
    animator = &panel.AddComponent<engine::Animator>();
    animator->AddClip("Show", engine::AnimationClip("Show").Mark(0.05f, "aniBegin").Mark(0.1f, "aniEnd").Length(0.2f));
    relay = &panel.AddComponent<AniEvent>();
  }
  int ends = 0, begins = 0;
  relay->OnAniEnd = [&] { ++ends; };
  relay->OnAniBegin = [&] { ++begins; };
  animator->SetTrigger("Show");
  loop->RunFrames(20);
  animator->SetTrigger("Show");  // the same marks again, nobody set the callbacks again
  loop->RunFrames(20);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(begins, 1);
  // Adds 10 instead of 1, so the total tells which callback ran: 1 + 10 = 11, where the first one
  // again would give 2.
  relay->OnAniEnd = [&] { ends += 10; };
  animator->SetTrigger("Show");
  loop->RunFrames(20);
  EXPECT_EQ(ends, 11);
}

TEST_F(AniEventTest, DestroySelfMarkDestroysTheObject) {
  engine::Animator* animator;
  {
    engine::BuildScope build;
    auto& effect = engine::GameObject::Create("Effect");
    animator = &effect.AddComponent<engine::Animator>();
    animator->AddClip("Play", engine::AnimationClip("Play").Mark(0.1f, "DestroySelf").Length(0.3f));
    effect.AddComponent<AniEventForAutoDestroy>();
  }
  animator->SetTrigger("Play");
  // Three frames have to stay short of the mark at 0.1 s, and the ten after them have to pass it.
  loop->RunFrames(3);
  EXPECT_NE(engine::GameObject::Find("Effect"), nullptr);
  loop->RunFrames(10);
  EXPECT_EQ(engine::GameObject::Find("Effect"), nullptr);
}

}  // namespace
