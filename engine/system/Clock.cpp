/*
 * Answers every time query from one nanosecond UTC count: the machine's clock, or a process-wide
 * virtual count while that is switched on. Milliseconds, local date and time, and the text stamps
 * are all derived from NowUtcNs, so they follow the same switch. A start may be set before or
 * after switching on; once on, the count changes only through Advance or by being set again. Typed
 * start times pass through a cursor parser, range checks and the machine's zone rules before they
 * reach the shared count.
 */
#include "engine/system/Clock.h"

#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {

using Nanoseconds = std::int64_t;
constexpr Nanoseconds kNsPerMs = 1'000'000;
constexpr Nanoseconds kNsPerSecond = 1'000'000'000;

// Atomics because the log stamps its lines from whatever thread writes them.
struct VirtualState {
  // While false, readers ignore utcNs and ask the machine.
  std::atomic<bool> on{false};
  // Tells a start that was set on purpose from the initial zero, which would otherwise read as
  // 1970.
  std::atomic<bool> hasStart{false};
  std::atomic<Nanoseconds> utcNs{0};
};

// A function-local static is built on first use, and that is thread-safe, so even a log line
// written during static initialisation finds it ready.
VirtualState& Virtual() {
  static VirtualState state;
  return state;
}

Nanoseconds MachineUtcNs() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
}

// Reads fixed-width numbers and separators off the front of a text.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : rest_(text) {}
  // All the digits are checked before anything is consumed, so a failure leaves both the cursor
  // and out untouched. It also keeps signs out: "-5" is refused, and parsed numbers are never
  // negative.
  bool Digits(std::size_t count, int& out) {
    if (rest_.size() < count) return false;
    for (std::size_t i = 0; i < count; ++i) {
      if (rest_[i] < '0' || rest_[i] > '9') return false;
    }
    std::from_chars(rest_.data(), rest_.data() + count, out);
    rest_.remove_prefix(count);
    return true;
  }
  bool Take(char c) {
    if (rest_.empty() || rest_.front() != c) return false;
    rest_.remove_prefix(1);
    return true;
  }
  bool TakeAny(std::string_view chars) {
    if (rest_.empty() || chars.find(rest_.front()) == std::string_view::npos) return false;
    rest_.remove_prefix(1);
    return true;
  }
  bool AtEnd() const { return rest_.empty(); }

 private:
  std::string_view rest_;
};

bool IsRealDate(int year, int month, int day) {
  const std::chrono::year_month_day ymd{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                        std::chrono::day{static_cast<unsigned>(day)}};
  return ymd.ok();
}

bool ReadDate(Cursor& cursor, LocalDate& date) {
  return cursor.Digits(4, date.year) && cursor.Take('-') && cursor.Digits(2, date.month) && cursor.Take('-') &&
         cursor.Digits(2, date.day);
}

// The optional time after the date: "THH:mm", "THH:mm:ss" or nothing (midnight).
bool ReadTime(Cursor& cursor, LocalDateTime& value) {
  if (cursor.AtEnd()) return true;
  if (!cursor.TakeAny("T ")) return false;
  if (!cursor.Digits(2, value.hour) || !cursor.Take(':') || !cursor.Digits(2, value.minute)) return false;
  // Without a second colon the seconds stay 0; with one, two digits must follow, so "09:30:" is
  // refused.
  if (cursor.Take(':') && !cursor.Digits(2, value.second)) return false;
  return cursor.AtEnd();
}

// An empty string means in range. The month is checked before the day so that the message names
// the part that is wrong: month 13 is reported as such, 2026-02-29 as a missing day.
std::string RangeError(const LocalDateTime& v) {
  if (v.date.year < 1970) return "the year must be 1970 or later";
  if (v.date.month < 1 || v.date.month > 12) return "there is no month " + std::to_string(v.date.month);
  if (!IsRealDate(v.date.year, v.date.month, v.date.day)) {
    return "day " + std::to_string(v.date.day) + " does not exist in that month";
  }
  if (v.hour > 23) return "the hour must be 00 to 23";
  if (v.minute > 59) return "the minute must be 00 to 59";
  if (v.second > 59) return "the second must be 00 to 59";
  return {};
}

Clock::Result Fail(std::string_view text, const std::string& why) {
  return {false, "start time \"" + std::string(text) + "\": " + why};
}

std::optional<std::time_t> LocalToUtcSeconds(const LocalDateTime& v) {
  // tm counts years from 1900 and months from 0, so December 2026 becomes 126 and 11.
  std::tm parts{};
  parts.tm_year = v.date.year - 1900;
  parts.tm_mon = v.date.month - 1;
  parts.tm_mday = v.date.day;
  parts.tm_hour = v.hour;
  parts.tm_min = v.minute;
  parts.tm_sec = v.second;
  parts.tm_isdst = -1;  // let the zone rules decide summer time
  const std::time_t seconds = std::mktime(&parts);
  if (seconds == static_cast<std::time_t>(-1)) return std::nullopt;
  return seconds;
}

}  // namespace

std::int64_t Clock::NowUtcNs() {
  const VirtualState& state = Virtual();
  return state.on.load() ? state.utcNs.load() : MachineUtcNs();
}

std::int64_t Clock::RealUtcNs() { return MachineUtcNs(); }

void Clock::SetVirtualNow(std::int64_t utcNs) {
  VirtualState& state = Virtual();
  state.utcNs = utcNs;
  state.hasStart = true;
}

std::int64_t Clock::NowUtcMs() { return NowUtcNs() / kNsPerMs; }

LocalDateTime Clock::NowLocal() { return ToLocal(NowUtcMs()); }

std::string Clock::LocalDateText() { return DateText(NowLocal().date); }

std::string Clock::LocalStampText() {
  const LocalDateTime now = NowLocal();
  char text[96];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", now.date.year, now.date.month, now.date.day,
                now.hour, now.minute, now.second, now.millisecond);
  return text;
}

void Clock::SetVirtual(bool on) {
  VirtualState& state = Virtual();
  if (!on) {
    state.on = false;
    state.hasStart = false;
    return;
  }
  // The exchange keeps a start that was already set, and makes a repeated switch-on harmless: the
  // running count is not reset. The count is filled in before the switch flips, so a thread that
  // sees the clock on finds a usable time.
  if (!state.hasStart.exchange(true)) state.utcNs = MachineUtcNs();
  state.on = true;
}

bool Clock::IsVirtual() { return Virtual().on.load(); }

Clock::Result Clock::SetVirtualStart(std::string_view localDateTime) {
  LocalDateTime value;
  Cursor cursor(localDateTime);
  if (!ReadDate(cursor, value.date) || !ReadTime(cursor, value)) {
    return Fail(localDateTime, "expected a local date and time such as 2026-12-23T09:30:00");
  }
  if (const std::string why = RangeError(value); !why.empty()) return Fail(localDateTime, why);
  const std::optional<std::time_t> seconds = LocalToUtcSeconds(value);
  if (!seconds) return Fail(localDateTime, "this machine cannot place it on its clock");
  VirtualState& state = Virtual();
  // On a clock that is already virtual this takes effect at once and may move time backwards.
  state.utcNs = static_cast<Nanoseconds>(*seconds) * kNsPerSecond;
  state.hasStart = true;
  return {};
}

void Clock::Advance(double seconds) {
  VirtualState& state = Virtual();
  // Written as a negation so that NaN is turned away along with zero and negative steps; Advance
  // never moves time back.
  if (!state.on.load() || !(seconds > 0.0)) return;
  // Each step is rounded to a whole nanosecond, so 1/60 s adds 16,666,667.
  state.utcNs.fetch_add(std::llround(seconds * static_cast<double>(kNsPerSecond)));
}

std::optional<LocalDate> Clock::ParseDateText(std::string_view yyyyMMdd) {
  LocalDate date;
  Cursor cursor(yyyyMMdd);
  // AtEnd refuses trailing text such as a time. Unlike a virtual start, years before 1970 are
  // accepted here.
  if (!ReadDate(cursor, date) || !cursor.AtEnd() || !IsRealDate(date.year, date.month, date.day)) {
    return std::nullopt;
  }
  return date;
}

std::string Clock::DateText(LocalDate date) {
  char text[48];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

LocalDate Clock::AddDays(LocalDate date, int days) {
  using namespace std::chrono;
  const year_month_day start{year{date.year}, month{static_cast<unsigned>(date.month)},
                             day{static_cast<unsigned>(date.day)}};
  // Going through a day count carries over months, years and leap days: 2026-12-31 plus 1 gives
  // 2027-01-01. Negative days go back.
  const year_month_day moved{sys_days{start} + std::chrono::days{days}};
  return {static_cast<int>(moved.year()), static_cast<int>(static_cast<unsigned>(moved.month())),
          static_cast<int>(static_cast<unsigned>(moved.day()))};
}

LocalDateTime Clock::ToLocal(std::int64_t utcMs) {
  // Rounds down rather than towards zero, so the milliseconds stay within 0 to 999 before 1970
  // too: -1 ms becomes second -1 and millisecond 999.
  const std::int64_t wholeSeconds = utcMs >= 0 ? utcMs / 1000 : (utcMs - 999) / 1000;
  const auto seconds = static_cast<std::time_t>(wholeSeconds);
  std::tm parts{};
  // The _r form fills the caller's own tm, which matters because several threads may stamp log
  // lines at once.
  localtime_r(&seconds, &parts);
  LocalDateTime value;
  value.date = {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday};
  value.hour = parts.tm_hour;
  value.minute = parts.tm_min;
  value.second = parts.tm_sec;
  value.millisecond = static_cast<int>(utcMs - wholeSeconds * 1000);
  value.weekday = parts.tm_wday;
  return value;
}

}  // namespace engine
