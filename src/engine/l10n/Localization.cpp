/*
 * Keeps one process-wide table of texts and answers lookups from it. Loading turns each file's
 * rows into per-key lists of texts, indexed by a language's position in the table's language list,
 * so files may name different languages in different column orders. Get tries the current
 * language, then English, then hands back the key itself. The two indices it uses are cached, so a
 * change of language or of the language list has to be followed by Reindex.
 */
#include "engine/l10n/Localization.h"

#include <algorithm>
#include <filesystem>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/l10n/CsvReader.h"

namespace engine {
namespace {

// With the transparent equal_to, this lets find take a string_view directly, so a lookup that hits
// builds no temporary std::string.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
template <class Value>
using TextMap = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;
using TextSet = std::unordered_set<std::string, TextHash, std::equal_to<>>;

// The largest size_t, which no position in a language list can reach.
constexpr std::size_t kNoLanguage = static_cast<std::size_t>(-1);

struct Table {
  bool loaded = false;
  std::vector<std::string> languages;          // column names met so far, in order
  TextMap<std::vector<std::string>> texts;     // key -> text per language index ("" when none)
  std::string current{Localization::kEnglish};
  std::size_t currentIndex = kNoLanguage;      // index of `current` in `languages`
  std::size_t englishIndex = kNoLanguage;
  TextSet reported;      // "language\nkey" pairs already logged as missing
  TextSet keysAsTexts;   // keys handed back as their own text; node-based, so references stay valid
  bool languageReported = false;

  std::size_t IndexOf(std::string_view language) const {
    auto found = std::find(languages.begin(), languages.end(), language);
    return found == languages.end() ? kNoLanguage : static_cast<std::size_t>(found - languages.begin());
  }
  // Also rearms the log line about an unknown language, so it can appear once more after each load
  // or language switch.
  void Reindex() {
    currentIndex = IndexOf(current);
    englishIndex = IndexOf(Localization::kEnglish);
    languageReported = false;
  }
};

// Built on the first call, so use from another file's static initialiser still finds a constructed
// table.
Table& State() {
  static Table table;
  return table;
}

// Rows are not widened when a later file adds a language. A row stored with two texts has none at
// index 2, so that language gives nullptr here and Get falls back.
const std::string* Cell(const std::vector<std::string>& row, std::size_t index) {
  if (index == kNoLanguage || index >= row.size() || row[index].empty()) return nullptr;
  return &row[index];
}

// True the first time this language/key pair is seen missing.
bool FirstMiss(Table& t, std::string_view key) {
  std::string pair = t.current + "\n" + std::string(key);
  return t.reported.insert(std::move(pair)).second;
}

}  // namespace

// The name need not be in the table yet: the index stays kNoLanguage until a load brings such a
// column.
void Localization::SetLanguage(std::string language) {
  Table& t = State();
  t.current = std::move(language);
  t.Reindex();
}

const std::string& Localization::CurrentLanguage() { return State().current; }

const std::string& Localization::Get(std::string_view key) {
  Table& t = State();
  if (!t.loaded) LoadFromAssets();
  if (t.currentIndex == kNoLanguage && !t.languageReported && t.current != kEnglish) {
    t.languageReported = true;
    Log::Error("l10n: no texts in language '" + t.current + "'; showing English");
  }
  auto found = t.texts.find(key);
  if (found != t.texts.end()) {
    if (const std::string* text = Cell(found->second, t.currentIndex)) return *text;
    if (const std::string* english = Cell(found->second, t.englishIndex)) {
      // When the whole language is absent, the single line above covers it, and keys shown in
      // English are not logged one by one.
      if (t.currentIndex != kNoLanguage && FirstMiss(t, key)) {
        Log::Debug("l10n: '" + std::string(key) + "' has no " + t.current + " text; showing English");
      }
      return *english;
    }
  }
  if (FirstMiss(t, key)) Log::Error("l10n: no text for '" + std::string(key) + "'; showing the key");
  // The caller's view may point at a temporary, so the reference returned is to a copy held by the
  // table.
  auto kept = t.keysAsTexts.find(key);
  if (kept == t.keysAsTexts.end()) kept = t.keysAsTexts.emplace(key).first;
  return *kept;
}

const std::vector<std::string>& Localization::Languages() {
  Table& t = State();
  if (!t.loaded) LoadFromAssets();
  return t.languages;
}

bool Localization::HasLanguage(std::string_view language) {
  const std::vector<std::string>& all = Languages();
  return std::find(all.begin(), all.end(), language) != all.end();
}

void Localization::LoadFromAssets() {
  Table& t = State();
  // The chosen language outlives the reset; everything else, including the record of logged
  // misses, starts afresh.
  std::string language = std::move(t.current);
  t = Table{};
  t.current = std::move(language);
  // Set before any file is read, so an absent or empty folder is not searched again at every Get.
  t.loaded = true;

  const std::filesystem::path folder = Assets::Root() / "localization";
  std::vector<std::string> names;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().extension() == ".csv" && it->is_regular_file(ec)) names.push_back(it->path().filename().string());
  }
  if (ec) Log::Error("l10n: cannot list '" + folder.string() + "': " + ec.message());
  if (names.empty()) Log::Error("l10n: no localisation files in '" + folder.string() + "'; keys show as themselves");
  // Directory order is unspecified, while file order decides both the language indices and which
  // duplicate key wins.
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    if (auto text = Assets::LoadText("localization/" + name)) LoadFromText(name, *text);
  }
  t.Reindex();
}

void Localization::LoadFromText(std::string_view source, std::string_view text) {
  Table& t = State();
  t.loaded = true;
  std::vector<CsvRow> rows = CsvReader::Parse(text, source);
  if (rows.empty()) {
    Log::Error("l10n: " + std::string(source) + " is empty");
    return;
  }
  const std::string where = "l10n: " + std::string(source);
  const CsvRow& header = rows.front();
  if (header.cells.front() != "key") {
    Log::Error(where + ": the header starts with '" + header.cells.front() + "', not 'key'; reading it as the key column");
  }
  // Column of this file -> language index of the table.
  std::vector<std::size_t> columns(header.cells.size(), kNoLanguage);
  for (std::size_t c = 1; c < header.cells.size(); ++c) {
    const std::string& language = header.cells[c];
    if (language.empty()) {
      Log::Error(where + ": column " + std::to_string(c + 1) + " has no language name; ignored");
      continue;
    }
    // If the table holds English at 0 and VietNamese at 1, a header "key,VietNamese,English" gives
    // columns {kNoLanguage, 1, 0}.
    columns[c] = t.IndexOf(language);
    if (columns[c] == kNoLanguage) {
      t.languages.push_back(language);
      columns[c] = t.languages.size() - 1;
    }
  }
  for (std::size_t r = 1; r < rows.size(); ++r) {
    const CsvRow& row = rows[r];
    const std::string at = where + " line " + std::to_string(row.line);
    const std::string& key = row.cells.front();
    if (key.empty()) {
      // Rows made only of commas are dropped without a log line.
      bool anyText = std::any_of(row.cells.begin(), row.cells.end(), [](const std::string& c) { return !c.empty(); });
      if (anyText) Log::Error(at + ": a row without a key; ignored");
      continue;
    }
    if (row.cells.size() > header.cells.size()) {
      Log::Error(at + ": " + std::to_string(row.cells.size()) + " cells for " + std::to_string(header.cells.size()) +
                 " columns; the extra ones are ignored (quote texts that hold commas)");
    }
    // A duplicate reuses the stored row, so texts in languages this file has no column for are
    // kept.
    auto [entry, added] = t.texts.try_emplace(key);
    if (!added) Log::Error(at + ": duplicate key '" + key + "'; this later row wins");
    std::vector<std::string>& texts = entry->second;
    if (texts.size() < t.languages.size()) texts.resize(t.languages.size());
    for (std::size_t c = 1; c < header.cells.size(); ++c) {
      if (columns[c] == kNoLanguage) continue;
      // A row shorter than the header writes empty texts for its missing cells, which also clears
      // what an earlier duplicate put there.
      texts[columns[c]] = c < row.cells.size() ? row.cells[c] : std::string{};
    }
  }
  // This file may have introduced the current language or English, whose cached indices would
  // otherwise still say kNoLanguage.
  t.Reindex();
}

void Localization::Clear() { State() = Table{}; }

}  // namespace engine
