#pragma once
// Every clock the game reads: UTC milliseconds, the local date and time. In a window it
// follows the real clock; without one it is virtual, starts where the command line says and
// moves only when the main loop advances it, so the same inputs give the same run.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct LocalDate {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  constexpr bool operator==(const LocalDate&) const = default;
};

struct LocalDateTime {
  LocalDate date;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  int weekday = 4;  // 0 = Sunday; 1970-01-01 was a Thursday
  constexpr bool operator==(const LocalDateTime&) const = default;
};

class Clock {
 public:
  struct Result {
    bool ok = true;
    std::string error;  // what was wrong, for the user, when not ok
    explicit operator bool() const { return ok; }
  };

  // Milliseconds since 1970-01-01 00:00 UTC, the fraction cut off.
  static std::int64_t NowUtcMs();
  static LocalDateTime NowLocal();
  // Today's local date as "yyyy-MM-dd".
  static std::string LocalDateText();
  // "yyyy-MM-dd HH:mm:ss.fff", local: the log's stamp.
  static std::string LocalStampText();

  // Switching the virtual clock on starts it at the virtual start if one was set, else at
  // the real now; switching it off forgets the start and follows the real clock again.
  static void SetVirtual(bool on);
  static bool IsVirtual();
  // Put the virtual clock at a local date and time: "2026-12-23T09:30:00" (a space may
  // stand for the T; the seconds, or the whole time, may be left out). Bad text leaves
  // the clock as it was and says what is wrong. Does not switch the virtual clock on.
  static Result SetVirtualStart(std::string_view localDateTime);
  // The main loop moves the virtual clock once a frame; ignored on the real clock.
  static void Advance(double seconds);
  // Nanoseconds since 1970 UTC: the clock the game reads, and the machine's own. A recorded
  // run keeps the first, and a window run that records holds it at the second once a frame.
  static std::int64_t NowUtcNs();
  static std::int64_t RealUtcNs();
  // Put the virtual clock at an instant (does not switch it on).
  static void SetVirtualNow(std::int64_t utcNs);

  // Calendar helpers for code that keeps dates as text (first-launch date, retention).
  static std::optional<LocalDate> ParseDateText(std::string_view yyyyMMdd);
  static std::string DateText(LocalDate date);
  static LocalDate AddDays(LocalDate date, int days);
  // The local wall time of a UTC instant, in this machine's time zone.
  static LocalDateTime ToLocal(std::int64_t utcMs);
};

}  // namespace engine
