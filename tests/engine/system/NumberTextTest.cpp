/*
 * Holds two ways of reading and writing numbers to the same results: the library's and the
 * portable one. A table covers the accepted and refused texts, a second one the shortest written
 * forms, and random bit patterns then compare both writers and read the floats back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/system/NumberText.h"

namespace {

using engine::NumberText;

struct ReadCase {
  const char* text;
  std::optional<double> value;  // nullopt: not a number
};

// The same table holds both readers (the library's where it has one, and the portable one the
// browser build uses) to the same answers.
const std::vector<ReadCase> kReadCases = {
    {"0", 0.0},
    {"-0", -0.0},
    {"1.5", 1.5},
    {"-2.25", -2.25},
    {".5", 0.5},
    {"5.", 5.0},
    {"1e3", 1000.0},
    {"2.5E-2", 0.025},
    {"007", 7.0},
    {"0.1", 0.1},
    {"", std::nullopt},
    {"-", std::nullopt},
    {"+1", std::nullopt},
    {" 1", std::nullopt},
    {"1 ", std::nullopt},
    {"1,5", std::nullopt},
    {"0x10", std::nullopt},
    {"nan", std::nullopt},
    {"inf", std::nullopt},
    {"-inf", std::nullopt},
    {"infinity", std::nullopt},
    {"1e", std::nullopt},
    {"abc", std::nullopt},
    {"1e999", std::nullopt},
    {"--1", std::nullopt},
    {".", std::nullopt},
};

// A refused text must be refused by both readers. The presence checks are ASSERTs because the
// values are dereferenced right after them.
TEST(NumberTextTest, BothReadersTakeTheSameNumbersAndRefuseTheSameTexts) {
  for (const auto& c : kReadCases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    const auto library = NumberText::ParseDouble(c.text);
    const auto portable = NumberText::PortableParseDouble(c.text);
    ASSERT_EQ(library.has_value(), c.value.has_value());
    ASSERT_EQ(portable.has_value(), c.value.has_value());
    if (!c.value) continue;
    EXPECT_EQ(*library, *c.value);
    EXPECT_EQ(*portable, *c.value);
    // -0.0 and 0.0 compare equal, so a lost minus sign shows up only here.
    EXPECT_EQ(std::signbit(*portable), std::signbit(*c.value));
    const auto asFloat = NumberText::PortableParseFloat(c.text);
    ASSERT_TRUE(asFloat.has_value());
    EXPECT_EQ(*asFloat, *NumberText::ParseFloat(c.text));
  }
  // A float's range ends before a double's.
  EXPECT_FALSE(NumberText::ParseFloat("1e39").has_value());
  // The largest float is about 3.4e38, so 1e39 is refused as a float but is an ordinary double.
  EXPECT_FALSE(NumberText::PortableParseFloat("1e39").has_value());
  EXPECT_TRUE(NumberText::PortableParseDouble("1e39").has_value());
}

// The shorter form wins and a tie goes to the plain one: 100000 becomes "1e+05", five characters
// against six, while 0.001 stays plain because "1e-03" is just as long.
TEST(NumberTextTest, WritingGivesTheShortestTextThatReadsBack) {
  const std::vector<std::pair<float, const char*>> cases = {
      {0.0f, "0"},
      {-0.0f, "-0"},
      {0.1f, "0.1"},
      {1.5f, "1.5"},
      {-2.25f, "-2.25"},
      {100.0f, "100"},
      {100000.0f, "1e+05"},
      {123456.0f, "123456"},
      {1e20f, "1e+20"},
      {0.001f, "0.001"},
      {0.0001f, "1e-04"},
      {1.0f / 3.0f, "0.33333334"},
      {16777216.0f, "16777216"},
      {3.4028235e38f, "3.4028235e+38"},
      {1e-45f, "1e-45"},
  };
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(NumberText::Format(value), text);
    EXPECT_EQ(NumberText::PortableFormat(value), text);
  }
  EXPECT_EQ(NumberText::PortableFormat(0.1), "0.1");
  // The same third needs 16 digits as a double but only 8 as a float, so the type of the argument
  // decides the length.
  EXPECT_EQ(NumberText::PortableFormat(1.0 / 3.0), "0.3333333333333333");
}

// Random bit patterns cover what a table cannot: every finite value must print alike on both
// paths and read back to itself.
TEST(NumberTextTest, PortableFormsMatchTheLibraryOnRandomValues) {
  // A fixed seed gives the same values in every run, so a failure can be repeated.
  std::mt19937 random(20270102);
  int checked = 0;
  while (checked < 20000) {
    const std::uint32_t bits = random();
    float value;
    std::memcpy(&value, &bits, sizeof value);
    // Infinities and NaNs are skipped before the count goes up, so exactly 20000 finite floats are
    // checked.
    if (!std::isfinite(value)) continue;
    ++checked;
    const std::string text = NumberText::Format(value);
    ASSERT_EQ(NumberText::PortableFormat(value), text) << "bits " << bits;
    const auto back = NumberText::PortableParseFloat(text);
    ASSERT_TRUE(back.has_value()) << text;
    ASSERT_EQ(*back, value) << text;
    ASSERT_EQ(*NumberText::ParseFloat(text), value) << text;
  }
  // This loop counts attempts, so patterns that are not finite use up a turn and slightly fewer
  // than 5000 doubles may be compared.
  for (int i = 0; i < 5000; ++i) {
    // The first half is widened before the shift, because shifting a 32-bit value by 32 is
    // undefined.
    const std::uint64_t bits = (std::uint64_t{random()} << 32) | random();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    if (!std::isfinite(value)) continue;
    ASSERT_EQ(NumberText::PortableFormat(value), NumberText::Format(value)) << "bits " << bits;
  }
}

}  // namespace
