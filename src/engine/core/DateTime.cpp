/*
 * Converts between UTC ticks, Unix seconds, local calendar parts and the saved stamp. Conversions
 * into ticks and additions are clamped to 0..kMaxTicks, and local parts go through the C library's
 * time zone rules.
 */
#include "engine/core/DateTime.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {

constexpr std::uint64_t kLocalKindBit = 0x8000000000000000ull;
constexpr std::uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFull;
constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

std::int64_t ClampTicks(std::int64_t t) { return t < 0 ? 0 : (t > kMaxTicks ? kMaxTicks : t); }

}  // namespace

DateTime DateTime::FromUnixSeconds(double seconds) {
  return DateTime(ClampTicks(kUnixEpochTicks + static_cast<std::int64_t>(std::llround(seconds * kTicksPerSecond))));
}

double DateTime::UnixSeconds() const {
  return static_cast<double>(ticks - kUnixEpochTicks) / static_cast<double>(kTicksPerSecond);
}

DateTime DateTime::FromLocal(int year, int month, int day, int hour, int minute, int second) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  // A negative value lets mktime work out whether daylight saving applies on that date.
  tm.tm_isdst = -1;
  std::time_t t = std::mktime(&tm);
  return FromUnixSeconds(static_cast<double>(t));
}

LocalParts DateTime::ToLocal() const {
  std::int64_t whole = (ticks - kUnixEpochTicks) / kTicksPerSecond;
  // Division truncates toward zero: half a second before 1970 gives -5,000,000 / 10,000,000 = 0,
  // and the negative remainder lowers it to -1.
  if ((ticks - kUnixEpochTicks) % kTicksPerSecond < 0) --whole;  // floor for instants before 1970
  std::time_t t = static_cast<std::time_t>(whole);
  std::tm tm{};
  localtime_r(&t, &tm);
  return LocalParts{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, tm.tm_wday};
}

DateTime DateTime::Date() const {
  LocalParts p = ToLocal();
  // Rebuilding midnight from the calendar parts stays right on days that daylight saving makes 23
  // or 25 hours long.
  return FromLocal(p.year, p.month, p.day);
}

DateTime DateTime::AddSeconds(double seconds) const {
  return DateTime(ClampTicks(ticks + static_cast<std::int64_t>(std::llround(seconds * kTicksPerSecond))));
}

std::int64_t DateTime::ToBinary() const {
  return static_cast<std::int64_t>((static_cast<std::uint64_t>(ticks) & kTicksMask) | kLocalKindBit);
}

DateTime DateTime::FromBinary(std::int64_t stamp) {
  // The mask drops both top bits, but 62 bits can still hold more than kMaxTicks, hence the clamp.
  return DateTime(ClampTicks(static_cast<std::int64_t>(static_cast<std::uint64_t>(stamp) & kTicksMask)));
}

std::string DateTime::ToString() const {
  LocalParts p = ToLocal();
  char text[96];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", p.year, p.month, p.day, p.hour, p.minute,
                p.second);
  return text;
}

}  // namespace engine
