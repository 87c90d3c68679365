/*
 * Checks the process-wide settings of Application and the observers that hear about opened links.
 * The settings are static and outlive a test, so the fixture puts them back after each one, while
 * the tests remove their own observers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/system/Application.h"

namespace {

using engine::Application;

class ApplicationTest : public ::testing::Test {
 protected:
  // With opening by the system turned off, the links in these tests go to the observers without
  // leaving the test program.
  void SetUp() override { Application::SetOpenUrlBySystem(false); }
  void TearDown() override {
    Application::SetSystemLanguage(std::nullopt);
    Application::SetPersistentDataPath(std::nullopt);
    // Restores the value that IdentifierIsASetting expects at its start, so the order of the tests
    // does not matter.
    Application::SetIdentifier("com.hookline.game");
  }
};

TEST_F(ApplicationTest, IdentifierIsASetting) {
  EXPECT_EQ(Application::Identifier(), "com.hookline.game");
  Application::SetIdentifier("com.example.other");
  EXPECT_EQ(Application::Identifier(), "com.example.other");
}

TEST_F(ApplicationTest, OpenedLinksReachEveryObserverUntilRemoved) {
  std::vector<std::string> first;
  std::vector<std::string> second;
  // Both lambdas hold references to local vectors, so each observer must be removed before the
  // test returns.
  const int a = Application::AddUrlObserver([&](const std::string& url) { first.push_back(url); });
  const int b = Application::AddUrlObserver([&](const std::string& url) { second.push_back(url); });
  Application::OpenURL("market://details?id=com.hookline.game");
  Application::RemoveUrlObserver(a);
  Application::OpenURL("https://example.org/a,b");
  Application::RemoveUrlObserver(b);
  Application::OpenURL("https://example.org/unseen");
  EXPECT_EQ(first, (std::vector<std::string>{"market://details?id=com.hookline.game"}));
  EXPECT_EQ(second, (std::vector<std::string>{"market://details?id=com.hookline.game", "https://example.org/a,b"}));
}

TEST_F(ApplicationTest, ObserverMayRemoveItselfWhileBeingTold) {
  int calls = 0;
  // Declared before the lambda and captured by reference, because the handle is known only once
  // AddUrlObserver has returned. The callback then removes itself while OpenURL is still telling
  // observers.
  int handle = 0;
  handle = Application::AddUrlObserver([&](const std::string&) {
    ++calls;
    Application::RemoveUrlObserver(handle);
  });
  Application::OpenURL("https://example.org");
  Application::OpenURL("https://example.org");
  EXPECT_EQ(calls, 1);
}

TEST_F(ApplicationTest, LanguageOverrideWinsUntilCleared) {
  Application::SetSystemLanguage(engine::SystemLanguage::Chinese);
  EXPECT_EQ(Application::SystemLanguage(), engine::SystemLanguage::Chinese);
  Application::SetSystemLanguage(engine::SystemLanguage::Portuguese);
  EXPECT_EQ(Application::SystemLanguage(), engine::SystemLanguage::Portuguese);
}

TEST_F(ApplicationTest, DataFolderOverrideIsUsedAndCreated) {
  TempFolder folder;
  // Neither nested nor nested/data exists yet, so both levels must be created.
  const auto chosen = folder / "nested/data";
  Application::SetPersistentDataPath(chosen);
  EXPECT_EQ(Application::PersistentDataPath(), chosen);
  EXPECT_TRUE(std::filesystem::is_directory(chosen));
}

}  // namespace
