/*
 * Tests the wall clock in its real and virtual modes, along with the date helpers that need no
 * clock. A virtual start is given as local time, so tests that depend on the zone fix it with
 * ZoneGuard before they set the start. The virtual clock then moves only through Advance, which
 * lets results be compared to the exact millisecond. Mode and start are static, and the fixture
 * switches the virtual clock off after each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "CaseName.h"
#include "engine/system/Clock.h"

namespace {
using hookline_tests::CaseName;
using hookline_tests::NumberName;

using engine::Clock;
using engine::LocalDate;

// Runs each test in a chosen time zone and puts the process back as it was.
class ZoneGuard {
 public:
  explicit ZoneGuard(const char* zone) {
    // The text is copied at once because setenv may invalidate the pointer that getenv returned.
    if (const char* old = std::getenv("TZ")) saved_ = old;
    hadZone_ = std::getenv("TZ") != nullptr;
    setenv("TZ", zone, 1);
    // The C library keeps its own copy of the zone rules; tzset makes it read TZ again, here and
    // in the destructor.
    tzset();
  }
  ~ZoneGuard() {
    if (hadZone_)
      setenv("TZ", saved_.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  // A copy would restore the old zone when it died, while the first guard was still in use.
  ZoneGuard(const ZoneGuard&) = delete;
  ZoneGuard& operator=(const ZoneGuard&) = delete;

 private:
  std::string saved_;
  // Tells an unset TZ from one set to empty text, which saved_ alone cannot do.
  bool hadZone_ = false;
};

class ClockTest : public ::testing::Test {
 protected:
  // Switching off also forgets the start that was set, so the next test begins without one.
  void TearDown() override { Clock::SetVirtual(false); }
};

// Builds the text from the separate fields, so the expected values do not depend on the clock's
// own formatting. A four-digit year gives 19 characters and the closing NUL, well within the 32
// bytes.
std::string StampOf(const engine::LocalDateTime& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t.date.year, t.date.month, t.date.day, t.hour,
                t.minute, t.second);
  return text;
}

struct GoodStart {
  const char* text;
  const char* expected;  // the local time the clock then shows
};

class ClockGoodStartTest : public ClockTest, public ::testing::WithParamInterface<GoodStart> {};

TEST_P(ClockGoodStartTest, ShowsTheGivenLocalTime) {
  // The same text must show the same local time in every zone, although the UTC instant behind it
  // differs. Lord Howe adds an offset that is not a whole number of hours for part of the year.
  for (const char* zone : {"UTC0", "America/New_York", "Asia/Shanghai", "Australia/Lord_Howe"}) {
    ZoneGuard guard(zone);
    Clock::SetVirtual(true);
    ASSERT_TRUE(Clock::SetVirtualStart(GetParam().text)) << zone;
    EXPECT_EQ(StampOf(Clock::NowLocal()), GetParam().expected) << zone;
    Clock::SetVirtual(false);
  }
}

// A space may stand for the T, missing seconds read as 00 and a missing time as midnight. The
// earliest case is 2 January 1970 because midnight on the 1st in Shanghai falls before the epoch,
// while midnight on the 2nd is 16:00 UTC on the 1st.
INSTANTIATE_TEST_SUITE_P(Texts, ClockGoodStartTest,
                         ::testing::Values(GoodStart{"2026-12-23T09:30:00", "2026-12-23T09:30:00"},
                                           GoodStart{"2026-12-23 09:30:00", "2026-12-23T09:30:00"},
                                           GoodStart{"2026-12-23T09:30", "2026-12-23T09:30:00"},
                                           GoodStart{"2026-12-23", "2026-12-23T00:00:00"},
                                           GoodStart{"2028-02-29T23:59:59", "2028-02-29T23:59:59"},
                                           GoodStart{"1970-01-02T00:00:00", "1970-01-02T00:00:00"}),
                         [](const auto& p) { return CaseName(p.param.text); });

struct BadStart {
  const char* text;
  const char* says;  // a part of the message that tells the user what is wrong
};

class ClockBadStartTest : public ClockTest, public ::testing::WithParamInterface<BadStart> {};

TEST_P(ClockBadStartTest, IsRefusedWithAReasonAndLeavesTheClockAlone) {
  Clock::SetVirtual(true);
  ASSERT_TRUE(Clock::SetVirtualStart("2026-01-01T00:00:00"));
  // The virtual clock stands still, so any change after the refused start comes from that call and
  // the comparison can be exact.
  const std::int64_t before = Clock::NowUtcMs();
  const Clock::Result result = Clock::SetVirtualStart(GetParam().text);
  EXPECT_FALSE(result);
  EXPECT_NE(result.error.find(GetParam().says), std::string::npos) << result.error;
  EXPECT_NE(result.error.find(std::string("\"") + GetParam().text + "\""), std::string::npos) << result.error;
  EXPECT_EQ(Clock::NowUtcMs(), before);
}

// The cases with "expected" have the wrong shape, such as a zone suffix, a one-digit hour or an
// unfinished time. The others have the right shape but a field out of range, and the message must
// name it: 2026 is no leap year, so 29 February fails on "day 29".
INSTANTIATE_TEST_SUITE_P(
    Texts, ClockBadStartTest,
    ::testing::Values(BadStart{"", "expected"}, BadStart{"tomorrow", "expected"},
                      BadStart{"2026-12-23T09:30:00Z", "expected"}, BadStart{"2026-12-23T09:30:00+01:00", "expected"},
                      BadStart{"2026-12-23T9:30:00", "expected"}, BadStart{"2026/12/23 09:30:00", "expected"},
                      BadStart{"2026-12-23T09:30:", "expected"}, BadStart{"2026-12-23T", "expected"},
                      BadStart{"2026-13-01T00:00:00", "month 13"}, BadStart{"2026-00-01T00:00:00", "month 0"},
                      BadStart{"2026-02-29T00:00:00", "day 29"}, BadStart{"2026-04-31T00:00:00", "day 31"},
                      BadStart{"2026-12-23T24:00:00", "hour"}, BadStart{"2026-12-23T09:60:00", "minute"},
                      BadStart{"2026-12-23T09:30:60", "second"}, BadStart{"1969-12-31T23:59:59", "1970"}),
    [](const auto& p) { return CaseName(p.param.text); });

TEST_F(ClockTest, AdvanceMovesOnlyTheVirtualClock) {
  ZoneGuard guard("UTC0");
  ASSERT_TRUE(Clock::SetVirtualStart("2026-12-23T09:30:00"));
  Clock::SetVirtual(true);
  const std::int64_t start = Clock::NowUtcMs();
  EXPECT_EQ(start, 1798018200000);
  // One frame is 16.67 ms. Cutting each step to 16 ms would give 960 after 60 frames and rounding
  // to 17 would give 1020, so the clock must carry the fractions.
  for (int frame = 0; frame < 60; ++frame) Clock::Advance(1.0 / 60.0);
  EXPECT_EQ(Clock::NowUtcMs() - start, 1000);
  Clock::Advance(-5.0);  // time never runs backwards
  EXPECT_EQ(Clock::NowUtcMs() - start, 1000);
  Clock::SetVirtual(false);
  const std::int64_t real = Clock::NowUtcMs();
  // If this moved the real clock it would jump by 3,600,000 ms; the limit of 60,000 leaves room
  // for a slow machine.
  Clock::Advance(3600.0);
  EXPECT_LT(Clock::NowUtcMs() - real, 60'000);
}

TEST_F(ClockTest, VirtualStartIsLocalTimeOfThisMachinesZone) {
  ZoneGuard guard("Asia/Shanghai");
  ASSERT_TRUE(Clock::SetVirtualStart("2026-12-23T09:30:00"));
  Clock::SetVirtual(true);
  // Shanghai is eight hours ahead of UTC, so 09:30 there is 01:30 UTC.
  EXPECT_EQ(Clock::NowUtcMs(), 1798018200000 - 8 * 3600 * 1000);
}

TEST_F(ClockTest, VirtualClockStandsStillBetweenAdvances) {
  Clock::SetVirtual(true);
  const std::int64_t first = Clock::NowUtcMs();
  EXPECT_EQ(Clock::NowUtcMs(), first);
  Clock::Advance(0.25);
  EXPECT_EQ(Clock::NowUtcMs(), first + 250);
}

TEST_F(ClockTest, VirtualClockWithoutStartBeginsAtTheRealNow) {
  const std::int64_t real = Clock::NowUtcMs();
  Clock::SetVirtual(true);
  EXPECT_LT(std::llabs(Clock::NowUtcMs() - real), 60'000);
}

TEST_F(ClockTest, StartSetBeforeSwitchingOnIsKeptAndForgottenWhenSwitchedOff) {
  ZoneGuard guard("UTC0");
  ASSERT_TRUE(Clock::SetVirtualStart("2030-06-01T12:00:00"));
  Clock::SetVirtual(true);
  EXPECT_EQ(Clock::LocalDateText(), "2030-06-01");
  // Switching off drops the start, so the second switch-on begins at the real time instead of in
  // 2030.
  Clock::SetVirtual(false);
  Clock::SetVirtual(true);
  EXPECT_NE(Clock::LocalDateText(), "2030-06-01");
}

struct Midnight {
  const char* zone;
  const char* start;
  const char* before;
  const char* after;
};

class ClockMidnightTest : public ClockTest, public ::testing::WithParamInterface<Midnight> {};

TEST_P(ClockMidnightTest, LocalDateTextTurnsAtLocalMidnight) {
  ZoneGuard guard(GetParam().zone);
  ASSERT_TRUE(Clock::SetVirtualStart(GetParam().start));
  Clock::SetVirtual(true);
  // From 23:59:59 this reaches 23:59:59.999, still the old day; the next millisecond makes it
  // exactly 00:00:00.000.
  Clock::Advance(0.999);
  EXPECT_EQ(Clock::LocalDateText(), GetParam().before);
  Clock::Advance(0.001);
  EXPECT_EQ(Clock::LocalDateText(), GetParam().after);
  EXPECT_EQ(Clock::NowLocal().hour, 0);
}

// Covers a plain day, the turn of a year, the step into a leap day and the 23-hour day on which
// New York moves to summer time.
INSTANTIATE_TEST_SUITE_P(
    Zones, ClockMidnightTest,
    ::testing::Values(Midnight{"UTC0", "2026-12-23T23:59:59", "2026-12-23", "2026-12-24"},
                      Midnight{"Asia/Shanghai", "2026-12-31T23:59:59", "2026-12-31", "2027-01-01"},
                      Midnight{"America/Sao_Paulo", "2028-02-28T23:59:59", "2028-02-28", "2028-02-29"},
                      Midnight{"America/New_York", "2026-03-08T23:59:59", "2026-03-08", "2026-03-09"}),
    [](const auto& p) { return CaseName(p.param.zone); });

TEST_F(ClockTest, StampTextShowsMilliseconds) {
  ZoneGuard guard("UTC0");
  ASSERT_TRUE(Clock::SetVirtualStart("2026-12-23T09:30:00"));
  Clock::SetVirtual(true);
  Clock::Advance(1.234);
  EXPECT_EQ(Clock::LocalStampText(), "2026-12-23 09:30:01.234");
}

TEST(ClockDateTextTest, ParsesOnlyRealDatesInTheExactPattern) {
  // The outer parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(Clock::ParseDateText("2026-12-23"), (LocalDate{2026, 12, 23}));
  EXPECT_EQ(Clock::ParseDateText("2028-02-29"), (LocalDate{2028, 2, 29}));
  for (const char* bad : {"", "2026-2-3", "2026-02-30", "2026-12-23T00:00", "23-12-2026", "2026-12-23 "}) {
    EXPECT_FALSE(Clock::ParseDateText(bad)) << bad;
  }
}

TEST(ClockDateTextTest, AddingDaysCrossesMonthsYearsAndLeapDays) {
  EXPECT_EQ(Clock::DateText(Clock::AddDays({2026, 12, 31}, 1)), "2027-01-01");
  EXPECT_EQ(Clock::DateText(Clock::AddDays({2028, 2, 28}, 1)), "2028-02-29");
  EXPECT_EQ(Clock::DateText(Clock::AddDays({2026, 2, 28}, 1)), "2026-03-01");
  EXPECT_EQ(Clock::DateText(Clock::AddDays({2026, 3, 1}, -1)), "2026-02-28");
  // The year is padded to four digits, so 987 becomes 0987.
  EXPECT_EQ(Clock::DateText({987, 1, 2}), "0987-01-02");
}

}  // namespace
