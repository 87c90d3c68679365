/*
 * Checks how locale names from a device become one of the languages the engine knows, first for
 * single names and then for a list of preferences. Whatever matches no known language gives
 * Unknown instead of a guess.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CaseName.h"
#include "engine/system/LocaleLanguage.h"

namespace {
using hookline_tests::CaseName;
using hookline_tests::NumberName;

using engine::SystemLanguage;

struct LocaleCase {
  const char* locale;
  SystemLanguage expected;
};

class LocaleLanguageTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleLanguageTest, MapsToTheDeviceLanguage) {
  EXPECT_EQ(engine::LanguageFromLocale(GetParam().locale), GetParam().expected) << GetParam().locale;
}

// For Chinese the script decides first: zh-Hant-CN is Traditional and zh-Hans-HK Simplified
// whatever the region. Without a script, TW, HK and MO mean Traditional, and the other zh names
// here Simplified. Case, the separator and endings such as ".UTF-8@euro" make no difference. The
// language part must match as a whole, so "eng" is Unknown, and a region alone counts for nothing,
// so "es-PT" is not Portuguese.
INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleLanguageTest,
    ::testing::Values(LocaleCase{"zh-TW", SystemLanguage::ChineseTraditional},
                      LocaleCase{"zh-HK", SystemLanguage::ChineseTraditional},
                      LocaleCase{"zh-MO", SystemLanguage::ChineseTraditional},
                      LocaleCase{"zh-Hant", SystemLanguage::ChineseTraditional},
                      LocaleCase{"zh-Hant-CN", SystemLanguage::ChineseTraditional},
                      LocaleCase{"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
                      LocaleCase{"ZH-tw", SystemLanguage::ChineseTraditional},
                      LocaleCase{"zh-CN", SystemLanguage::ChineseSimplified},
                      LocaleCase{"zh-SG", SystemLanguage::ChineseSimplified},
                      LocaleCase{"zh-Hans-HK", SystemLanguage::ChineseSimplified},
                      LocaleCase{"zh", SystemLanguage::ChineseSimplified},
                      LocaleCase{"zh_CN.GB2312", SystemLanguage::ChineseSimplified},
                      LocaleCase{"pt-BR", SystemLanguage::Portuguese}, LocaleCase{"pt_PT", SystemLanguage::Portuguese},
                      LocaleCase{"pt", SystemLanguage::Portuguese}, LocaleCase{"en-US", SystemLanguage::English},
                      LocaleCase{"en_GB.UTF-8@euro", SystemLanguage::English},
                      LocaleCase{"en", SystemLanguage::English}, LocaleCase{"de", SystemLanguage::Unknown},
                      LocaleCase{"de-DE", SystemLanguage::Unknown}, LocaleCase{"es-PT", SystemLanguage::Unknown},
                      LocaleCase{"eng", SystemLanguage::Unknown}, LocaleCase{"C", SystemLanguage::Unknown},
                      LocaleCase{"", SystemLanguage::Unknown}),
    [](const auto& p) { return CaseName(p.param.locale); });

TEST(LocaleLanguagesTest, TheFirstPreferenceDecides) {
  const std::vector<std::string> germanFirst{"de-DE", "en-US"};
  // The search does not go on to English in second place: an unknown first choice settles the
  // result as Unknown, just as an empty list does.
  EXPECT_EQ(engine::LanguageFromLocales(germanFirst), SystemLanguage::Unknown);
  const std::vector<std::string> portugueseFirst{"pt-BR", "zh-TW"};
  EXPECT_EQ(engine::LanguageFromLocales(portugueseFirst), SystemLanguage::Portuguese);
  EXPECT_EQ(engine::LanguageFromLocales({}), SystemLanguage::Unknown);
}

}  // namespace
