/*
 * Checks how a remote setting is applied, stored and read again at the next launch. Updates come
 * in as host texts through FromHost, and Launch imitates a restart by building a new service over
 * the same store. Tests therefore look at both the live value and the stored text.
 */
#include <string>

#include "PlatformTest.h"
#include "engine/store/PlayerPrefs.h"

namespace {

class GameRemoteConfigTest : public PlatformTest {
 protected:
  // A launch of the game: a fresh service reading what the store holds.
  static GameRemoteConfig& Launch() {
    // The old service is destroyed here, so a reference from an earlier Launch must not be used
    // again. The store is left alone, and Init reads the setting from it.
    GameRemoteConfig::ResetForTests();
    GameRemoteConfig& config = GameRemoteConfig::Instance();
    config.Init();
    return config;
  }
  // The fallback text tells a key that was never written from one holding an empty value.
  static std::string Stored() { return engine::PlayerPrefs::GetString("RCFG-EasyController", "<absent>"); }
};

TEST_F(GameRemoteConfigTest, AFirstLaunchStartsWithTheDefault) {
  EXPECT_TRUE(Launch().EasyController);
  EXPECT_EQ(Stored(), "<absent>");
}

TEST_F(GameRemoteConfigTest, AValueInAnyCaseAppliesAtOnceAndIsStoredAsSentForTheNextLaunch) {
  Launch();
  FromHost({"RemoteConfig.UpdateEasyControllerCfg,FALSE"});
  EXPECT_FALSE(GameRemoteConfig::Instance().EasyController);
  EXPECT_EQ(Stored(), "FALSE");
  EXPECT_FALSE(Launch().EasyController);
  FromHost({"RemoteConfig.UpdateEasyControllerCfg, True "});
  EXPECT_TRUE(GameRemoteConfig::Instance().EasyController);
  // Blanks and letter case are ignored when the value is read, but the store keeps the text
  // exactly as it came.
  EXPECT_EQ(Stored(), " True ");
}

TEST_F(GameRemoteConfigTest, AValueThatIsNotABoolChangesNeitherTheSettingNorTheStore) {
  Launch();
  // Starts from false because the default is true: a bad value that reset the setting to its
  // default would be noticed.
  FromHost({"RemoteConfig.UpdateEasyControllerCfg,false"});
  for (const char* bad : {"abc", "", "0", "falsey", "tru e"}) {
    FromHost({std::string("RemoteConfig.UpdateEasyControllerCfg,") + bad});
    EXPECT_FALSE(GameRemoteConfig::Instance().EasyController) << bad;
    EXPECT_EQ(Stored(), "false") << bad;
  }
  const auto errors = Errors();
  EXPECT_TRUE(AnyContains(errors, "\"abc\" is not true or false"));
}

TEST_F(GameRemoteConfigTest, EveryValueIsLoggedAsItArrives) {
  Launch();
  FromHost({"RemoteConfig.UpdateEasyControllerCfg,abc"});
  EXPECT_TRUE(AnyContains(Logged(engine::log::Level::Info), "UpdateEasyControllerCfg:abc"));
}

TEST_F(GameRemoteConfigTest, ADamagedStoredValueIsNamedAndTheDefaultApplies) {
  engine::PlayerPrefs::SetString("RCFG-EasyController", "garbage");
  EXPECT_TRUE(Launch().EasyController);
  EXPECT_TRUE(AnyContains(Errors(), "RCFG-EasyController \"garbage\""));
}

TEST_F(GameRemoteConfigTest, TheNoFailPanelSettingHasNoListenerAndChangesNothing) {
  Launch();
  // Sends false, the opposite of the default, so the value would show if it ended up in the other
  // setting.
  FromHost({"RemoteConfig.UpdateNoFailPanelCfg,false"});
  EXPECT_TRUE(GameRemoteConfig::Instance().EasyController);
  EXPECT_EQ(Stored(), "<absent>");
  EXPECT_EQ(bridge->ListenerCount("RemoteConfig.UpdateNoFailPanelCfg"), 0u);
}

}  // namespace
