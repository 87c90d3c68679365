// Steady play allocates nothing: a swinging ball with its line, trail and reach circle, and a
// free ball that searches for a node every frame as the level rules make it.
#include "BallWorld.h"
#include "support/CountingNew.h"

namespace gameplaytest {
namespace {

class SteadyPlay : public BallWorld {
 protected:
  long AllocationsOver(int frames, const std::function<void()>& perFrame) {
    EventManager::instance().SetPublishObserver(nullptr);
    counting_new::Scope scope;
    for (int i = 0; i < frames; ++i) {
      loop->Frame();
      perFrame();
    }
    return scope.Allocations();
  }
};

TEST_F(SteadyPlay, SwingingAllocatesNothing) {
  for (int i = 0; i < 8; ++i)
    MakeNode({i % 2 == 0 ? -1.0f : 1.0f, 1.5f * static_cast<float>(i)}, NodeType::Snipe, 1 + i % 3);
  Hook({-1.0f, -0.9f}, NodeType::Common);
  loop->RunFrames(30);
  EXPECT_EQ(AllocationsOver(300, [] {}), 0);
}

TEST_F(SteadyPlay, SearchingEveryFrameAllocatesNothing) {
  for (int i = 0; i < 12; ++i) MakeNode({i % 2 == 0 ? -1.0f : 1.0f, 0.8f * static_cast<float>(i) - 4.0f});
  MakeBall({0, 0}, /*floating=*/false);
  loop->RunFrames(2);
  (void)ball().FindConnectTarget();  // the search's buffer grows once
  Node* found = nullptr;
  EXPECT_EQ(AllocationsOver(60, [&] { found = ball().FindConnectTarget(); }), 0);
  EXPECT_NE(found, nullptr);
}

}  // namespace
}  // namespace gameplaytest
