// From the device's first preferred locale to the game's language, as the boot stores it.
#include <gtest/gtest.h>

#include "CaseName.h"
#include "engine/system/LocaleLanguage.h"
#include "engine/system/SystemLanguage.h"
#include "ui/menu/Main.h"

namespace {
using hookline_tests::CaseName;
using hookline_tests::NumberName;

using engine::SystemLanguage;

// Each case sends one locale string through LanguageFromLocale and then Main::GameLanguageFor, and
// compares only the final game language, so a change in either step can fail a case.
struct LocaleCase {
  const char* locale;
  SystemLanguage game;
};

class MultilingualLanguageMapping : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(MultilingualLanguageMapping, TheDeviceLocaleGivesOneOfTheThreeLanguages) {
  EXPECT_EQ(Main::GameLanguageFor(engine::LanguageFromLocale(GetParam().locale)), GetParam().game) << GetParam().locale;
}

// The rows cover both separators and an encoding suffix: "pt-BR", "pt_PT.UTF-8" and plain "pt" all
// end in Portuguese. Simplified and traditional Chinese locales share one game language. "de",
// "ja-JP", "C" and an empty locale end in English. The lambda names the cases, and gtest needs
// those names unique.
INSTANTIATE_TEST_SUITE_P(
    Locales, MultilingualLanguageMapping,
    ::testing::Values(LocaleCase{"zh-TW", SystemLanguage::Chinese}, LocaleCase{"zh-Hant", SystemLanguage::Chinese},
                      LocaleCase{"zh-HK", SystemLanguage::Chinese}, LocaleCase{"zh-CN", SystemLanguage::Chinese},
                      LocaleCase{"zh_SG.UTF-8", SystemLanguage::Chinese},
                      LocaleCase{"pt-BR", SystemLanguage::Portuguese}, LocaleCase{"pt", SystemLanguage::Portuguese},
                      LocaleCase{"pt_PT.UTF-8", SystemLanguage::Portuguese},
                      LocaleCase{"en-US", SystemLanguage::English}, LocaleCase{"de", SystemLanguage::English},
                      LocaleCase{"de-DE", SystemLanguage::English}, LocaleCase{"ja-JP", SystemLanguage::English},
                      LocaleCase{"C", SystemLanguage::English}, LocaleCase{"", SystemLanguage::English}),
    [](const auto& p) { return CaseName(p.param.locale); });

}  // namespace
