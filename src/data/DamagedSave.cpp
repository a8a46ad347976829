#include "data/DamagedSave.h"

#include <cstdio>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

using engine::PlayerPrefs;

namespace {

// A long damaged record is named by its start and its length, not written out whole.
constexpr std::size_t kShownChars = 40;

std::string Shown(const std::string& text) {
  std::string shown = "'" + text.substr(0, kShownChars) + (text.size() > kShownChars ? "...'" : "'");
  if (text.size() > kShownChars) shown += " (" + std::to_string(text.size()) + " bytes)";
  return shown;
}

}  // namespace

std::string DamagedSave::CopyKeyNow(std::string_view key) {
  const engine::LocalParts now = engine::Clock::Now().ToLocal();
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.year, now.month, now.day, now.hour, now.minute,
                now.second);
  return std::string(key) + ".broken-" + stamp;
}

std::string DamagedSave::Keep(std::string_view key, std::string_view problem, std::string_view reading) {
  if (!PlayerPrefs::HasKey(key)) return {};
  const std::string base = CopyKeyNow(key);
  std::string copy = base;
  for (int n = 2; PlayerPrefs::HasKey(copy); ++n) copy = base + "-" + std::to_string(n);

  // A key holds a text or an integer; an integer reads as the empty text.
  const std::string text = PlayerPrefs::GetString(key);
  std::string held;
  if (!text.empty()) {
    PlayerPrefs::SetString(copy, text);
    held = Shown(text);
  } else {
    const int number = PlayerPrefs::GetInt(key);
    PlayerPrefs::SetInt(copy, number);
    held = std::to_string(number);
  }
  engine::Log::Error("data: \"" + std::string(key) + "\" held " + held + " (" + std::string(problem) +
                     "); kept under \"" + copy + "\"; " + std::string(reading));
  return copy;
}
