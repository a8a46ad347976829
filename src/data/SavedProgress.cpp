/*
 * Reads two progress integers and mends a stored value that cannot be used as it stands. Both
 * readers go through StoredInteger, which tells a usable integer from unreadable text. On a bad
 * value they open a batch, keep the old value, then overwrite it with the reading they return. A
 * damaged tutorial stage is judged by the level and the hero roster.
 */
#include "data/SavedProgress.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "data/DamagedSave.h"
#include "data/HeroInfo_Save.h"
#include "data/SaveKeys.h"
#include "data/SavedRecords.h"
#include "engine/prefs/PlayerPrefs.h"

using engine::PlayerPrefs;

namespace {

constexpr int kTutorialDone = 4;

// The integer under `key`: absent 0; a text counts when it is a plain decimal integer in int
// range, as the store reads it; none for any other text.
std::optional<int> StoredInteger(std::string_view key) {
  const std::string text = PlayerPrefs::GetString(key);
  if (text.empty()) return PlayerPrefs::GetInt(key);
  int number = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, number);
  // The whole text must be consumed: "12a" parses as 12 but stops early, and "99999999999" is out
  // of range, so both give none.
  if (error != std::errc{} || stop != end) return std::nullopt;
  return number;
}

}  // namespace

int SavedProgress::ReadLevelGamePlay() {
  const std::optional<int> stored = StoredInteger(SaveKeys::kLevelGamePlay);
  if (stored && *stored >= 1) return *stored;
  // A plain 0 holds nothing worth keeping, so it is raised to 1 without a log line.
  if (stored && *stored == 0) {
    PlayerPrefs::SetInt(SaveKeys::kLevelGamePlay, 1);
    return 1;
  }
  PlayerPrefs::Batch batch;
  DamagedSave::Keep(SaveKeys::kLevelGamePlay, stored ? "below level 1" : "not a level", "reads 1");
  PlayerPrefs::SetInt(SaveKeys::kLevelGamePlay, 1);
  return 1;
}

int SavedProgress::ReadTut() {
  if (const std::optional<int> stored = StoredInteger(SaveKeys::kTut)) return *stored;
  PlayerPrefs::Batch batch;
  // ShowsProgress reads the level through StoredInteger, not ReadLevelGamePlay, so judging the
  // tutorial stage never rewrites the level.
  const bool progress = ShowsProgress();
  DamagedSave::Keep(SaveKeys::kTut, "not a tutorial stage",
                    progress ? "reads 4, the tutorial done, as the save shows progress"
                             : "reads 0, the tutorial's start, as the save shows no progress");
  const int stage = progress ? kTutorialDone : 0;
  PlayerPrefs::SetInt(SaveKeys::kTut, stage);
  return stage;
}

bool SavedProgress::ShowsProgress() {
  if (StoredInteger(SaveKeys::kLevelGamePlay).value_or(0) > 1) return true;
  const std::optional<HeroInfo_Save> roster = SavedRecords::Read<HeroInfo_Save>(SaveKeys::kHeroInfo);
  return roster && std::any_of(roster->heroInfo.begin(), roster->heroInfo.end(),
                               [](const HeroInfo& hero) { return hero.level > 1; });
}
