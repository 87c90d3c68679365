// Clips by resource path: found in the resource folders, cached, and reported when missing
// or broken, never a crash.
#include "AudioFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"

namespace audiotest {
namespace {

using engine::AudioClip;
using engine::AudioPlayLog;
using engine::log::Level;

using AudioClipLoad = AudioFixture;

TEST_F(AudioClipLoad, OneClipPerPathFromTheCache) {
  WriteTone("Coin", 0.1f);
  const auto first = AudioClip::Load("Sounds/Coin");
  ASSERT_NE(first, nullptr);
  // Equal pointers, not just equal contents: the second load shares the clip of the first.
  EXPECT_EQ(AudioClip::Load("Sounds/Coin"), first);
  EXPECT_EQ(first->path(), "Sounds/Coin");
  AudioClip::ClearCache();
  const auto again = AudioClip::Load("Sounds/Coin");
  ASSERT_NE(again, nullptr);
  // first still holds the old clip, so its address cannot be reused and a different pointer proves
  // a new load.
  EXPECT_NE(again, first);
  EXPECT_EQ(AudioClip::Load("Sounds/Coin.wav")->name(), "Coin.wav") << "the path as given comes first";
}

TEST_F(AudioClipLoad, BadFilesAreOneClearErrorEach) {
  WriteText("Sounds/Text.wav", "not a sound at all");
  WriteText("Sounds/Short.wav", "RIFF");
  struct Case {
    const char* path;
    const char* says;
  };
  // The paths cover a file that does not exist, one with the wrong content, one that ends after
  // four bytes and one that leaves the resource folders.
  for (const Case& c : {Case{"Sounds/Nowhere", "\"Sounds/Nowhere\" is missing"}, Case{"Sounds/Text", "\"Sounds/Text\""},
                        Case{"Sounds/Short", "not a WAV or OGG"}, Case{"../outside", "refused"}}) {
    SCOPED_TRACE(c.path);
    (void)engine::log::TakeCaptured();
    EXPECT_EQ(AudioClip::Load(c.path), nullptr);
    // The failure has to be remembered as well: both loads fall into one captured stretch of log,
    // which may hold a single matching error.
    EXPECT_EQ(AudioClip::Load(c.path), nullptr);
    const auto lines = engine::log::TakeCaptured();
    EXPECT_EQ(LinesWith(lines, c.says, Level::Error), 1) << "asking twice reports once";
  }
}

TEST_F(AudioClipLoad, AMissingClipPlaysNothing) {
  auto& source = engine::GameObject::Create("Audio").AddComponent<engine::AudioSource>();
  // The clip is null here, and both ways of playing must accept that without adding an entry to
  // the play log.
  source.SetClip(AudioClip::Load("Sounds/Nowhere"));
  source.Play();
  source.PlayOneShot(AudioClip::Load("Sounds/Nowhere"));
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(AudioPlayLog::Take().empty());
}

}  // namespace
}  // namespace audiotest
