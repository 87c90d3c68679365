// Objects listed for a market's build stay off, however often something switches them on.
#include <gtest/gtest.h>

#include <memory>

#include "engine/app/MainLoop.h"
#include "engine/app/VirtualFrameSource.h"
#include "engine/scene/BuildScope.h"
#include "engine/scene/GameObject.h"
#include "support/EngineReset.h"
#include "ui/menu/ChinesePublishingVersionHelper.h"

namespace {

TEST(ChinesePublishingVersionHelper, KeepsItsListSwitchedOffEveryFrame) {
  testsupport::ResetEngine();
  engine::MainLoop loop(std::make_unique<engine::VirtualFrameSource>());
  engine::GameObject* listed = nullptr;
  engine::GameObject* other = nullptr;
  {
    engine::BuildScope scope;
    listed = &engine::GameObject::Create("RateButton");
    other = &engine::GameObject::Create("PlayButton");
    auto& helper = engine::GameObject::Create("Helper").AddComponent<ChinesePublishingVersionHelper>();
    helper.InvalidObjectsInChinesePublishingVersion = {listed, nullptr};  // an empty slot is skipped
  }
  loop.RunFrames(2);
  EXPECT_FALSE(listed->activeSelf());
  EXPECT_TRUE(other->activeSelf());
  listed->SetActive(true);  // something in the scene shows it again
  loop.Frame();
  EXPECT_FALSE(listed->activeSelf());
  testsupport::ResetEngine();
}

}  // namespace
