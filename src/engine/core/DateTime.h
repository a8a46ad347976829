#pragma once
// A point in time, kept as 100-ns ticks of the UTC instant since 0001-01-01. Local calendar parts
// use the process's time zone (TZ). ToBinary/FromBinary give the game's saved 64-bit date stamp:
// bits 0 to 61 hold the UTC ticks and bit 63 marks a local time, so a stamp written in one zone
// reads back as the same instant, shown in the zone of the reader.
#include <cstdint>
#include <string>

namespace engine {

struct TimeSpan {
  double seconds = 0.0;
  double TotalSeconds() const { return seconds; }
  double TotalMinutes() const { return seconds / 60.0; }
  double TotalHours() const { return seconds / 3600.0; }
  double TotalDays() const { return seconds / 86400.0; }
  // Whole components, as a clock shows them (truncated toward zero).
  int Days() const { return static_cast<int>(seconds / 86400.0); }
  int Hours() const { return static_cast<int>(seconds / 3600.0) % 24; }
  int Minutes() const { return static_cast<int>(seconds / 60.0) % 60; }
  int Seconds() const { return static_cast<int>(seconds) % 60; }
};

struct LocalParts {
  int year = 1;
  int month = 1;   // 1..12
  int day = 1;     // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int dayOfWeek = 0;  // 0 Sunday .. 6 Saturday
};

class DateTime {
 public:
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerDay = kTicksPerSecond * 86400;
  // Ticks from 0001-01-01 to 1970-01-01.
  static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

  DateTime() = default;
  static DateTime FromUtcTicks(std::int64_t ticks) { return DateTime(ticks); }
  static DateTime FromUnixSeconds(double seconds);
  // A local wall-clock time in the current zone.
  static DateTime FromLocal(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  std::int64_t UtcTicks() const { return ticks; }
  double UnixSeconds() const;
  LocalParts ToLocal() const;
  // Local midnight of this instant's local day.
  DateTime Date() const;
  DateTime AddSeconds(double seconds) const;
  DateTime AddDays(double days) const { return AddSeconds(days * 86400.0); }
  DateTime AddHours(double hours) const { return AddSeconds(hours * 3600.0); }
  DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60.0); }

  // The saved date stamp (local kind) and its reading. Unknown kinds read as UTC ticks.
  std::int64_t ToBinary() const;
  static DateTime FromBinary(std::int64_t stamp);

  // "yyyy-MM-dd HH:mm:ss" in local time, for logs.
  std::string ToString() const;

  friend TimeSpan operator-(DateTime a, DateTime b) {
    return TimeSpan{static_cast<double>(a.ticks - b.ticks) / static_cast<double>(kTicksPerSecond)};
  }
  friend auto operator<=>(DateTime, DateTime) = default;

 private:
  explicit DateTime(std::int64_t utcTicks) : ticks(utcTicks) {}
  std::int64_t ticks = 0;
};

}  // namespace engine
