// Texts from outside the game (host messages, remote settings, settings files) in every
// shape: none may crash the game, and each must still be understood exactly as the rules say.
#include <random>
#include <string>
#include <vector>

#include "PlatformTest.h"
#include "platform/desktop/DesktopHostOptions.h"
#include "platform/desktop/RemoteSettingsFile.h"

namespace {

// Texts built from the characters that matter to the parsers, plus bytes that are not text.
class TextMaker {
 public:
  // The seed is a constant in each test, so a failing round comes up again when the same build is
  // run again.
  explicit TextMaker(unsigned seed) : random_(seed) {}
  std::string Next() {
    // Commas and ones are repeated to make them likelier picks, since the parsers split on commas
    // and read flags. The last three bytes do not form valid UTF-8 in most orders.
    static constexpr char kAlphabet[] = ",,,1100aZ.{}[]\":tfrueals \t\\\xff\xc3\x80";
    std::uniform_int_distribution<int> length(0, 24);
    // Both bounds are inclusive and sizeof counts the closing zero, so the last real character
    // sits at sizeof minus 2. A bound one higher would mix zero bytes into the texts.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kAlphabet - 2);
    std::string text;
    for (int i = length(random_); i > 0; --i) text += kAlphabet[pick(random_)];
    return text;
  }

 private:
  std::mt19937 random_;
};

struct Recorder {
  std::vector<std::string> got;
  void On(const std::string& payload) { got.push_back(payload); }
};

using HostTextFuzzTest = PlatformTest;

TEST_F(HostTextFuzzTest, EveryTextReachesItsListenerExactlyWhenItHasACommaAndTheName) {
  TextMaker maker(20261223);
  for (int round = 0; round < 3000; ++round) {
    const std::string name = maker.Next();
    const std::string text = maker.Next();
    Recorder recorder;
    // The recorder lives for one round only, and its listener holds its address. Clearing first
    // keeps an event from reaching the recorder of an earlier round.
    bridge->EventListeners.clear();
    bridge->RegisterEventListener(name, HostListener::Of<&Recorder::On>(&recorder));
    bridge->OnEvent(text);
    const std::size_t comma = text.find(',');
    // The name must equal everything before the first comma. An empty name therefore matches ",1"
    // with payload "1", while a name that itself holds a comma can match nothing.
    const bool addressed = comma != std::string::npos && text.compare(0, comma, name) == 0;
    ASSERT_EQ(recorder.got.size(), addressed ? 1u : 0u) << "text \"" << text << "\" name \"" << name << "\"";
    if (addressed) {
      ASSERT_EQ(recorder.got[0], text.substr(comma + 1));
    }
  }
}

TEST_F(HostTextFuzzTest, AdsStatusChangesOnlyWithFourFlagsOrMore) {
  HeartBeatStatus& status = HeartBeatStatus::Instance();
  TextMaker maker(7);
  for (int round = 0; round < 3000; ++round) {
    const bool before = status.IsRADValid;
    const std::string payload = maker.Next();
    status.RegisterAdsStatus(payload);
    // Parts are commas plus one, so "1,1,0" has three and must leave the flag as it was. With four
    // or more the test asks for nothing but survival.
    std::size_t parts = 1;
    for (char c : payload) parts += c == ',' ? 1 : 0;
    if (parts < 4) {
      ASSERT_EQ(status.IsRADValid, before) << payload;
    }
  }
}

TEST_F(HostTextFuzzTest, RemoteSettingsAndSettingsFilesNeverThrow) {
  TextMaker maker(99);
  for (int round = 0; round < 2000; ++round) {
    std::string text = maker.Next();
    // Every third text becomes the value of a known key, so the parsers also meet bad values
    // inside an object and not just bad documents.
    if (round % 3 == 0) text = "{\"EasyController\":" + text + "}";
    EXPECT_NO_THROW({
      for (const std::string& message : RemoteSettingsFile::MessagesFromJson(text, "remote.json")) {
        ASSERT_TRUE(message.starts_with("RemoteConfig.Update")) << message;
      }
      HostSettings::FromJson(text, "host.json");
      DesktopHostOptions::FromJson(text, "desktop-host.json");
      GameRemoteConfig::ParseBool(text);
    }) << text;
  }
}

}  // namespace
