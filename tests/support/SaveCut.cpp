/*
 * Turns a settings file and a live store into the same map of key to "kind value" text, so that
 * either can be compared with the other. The rows read from a file also serve as the list of keys
 * and kinds to ask a store for. Comparison yields one string, empty on a match, which a test can
 * print as its failure message.
 */
#include "support/SaveCut.h"

#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>

namespace save_cut {

Rows ReadRows(const std::filesystem::path& file) {
  Rows rows;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << "cannot open " << file << " to read it back";
    // SQLite usually hands back a connection even when opening fails, and it still has to be
    // closed; closing null does nothing.
    sqlite3_close(db);
    return rows;
  }
  sqlite3_stmt* query = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, typeof(value), value FROM prefs", -1, &query, nullptr) == SQLITE_OK) {
    while (sqlite3_step(query) == SQLITE_ROW) {
      auto text = [query](int column) {
        const unsigned char* value = sqlite3_column_text(query, column);
        // A NULL column comes back as a null pointer, from which a std::string must not be built.
        return value ? std::string(reinterpret_cast<const char*>(value)) : std::string();
      };
      rows[text(0)] = text(1) + " " + text(2);
    }
  } else {
    ADD_FAILURE() << "cannot read the prefs table of " << file << ": " << sqlite3_errmsg(db);
  }
  // The statement goes before its connection, since sqlite3_close refuses while one is still open.
  // After a failed prepare the pointer is null, which finalize accepts.
  sqlite3_finalize(query);
  sqlite3_close(db);
  return rows;
}

Rows ReadStore(const engine::SettingsStore& store, const Rows& kinds) {
  Rows values;
  for (const auto& [key, row] : kinds) {
    if (!store.HasKey(key)) {
      values[key] = "absent";
    } else if (row.starts_with("integer ")) {
      values[key] = "integer " + std::to_string(store.GetInt(key));
    } else {
      values[key] = "text " + store.GetString(key);
    }
  }
  return values;
}

std::string Differences(const Rows& got, const Rows& want) {
  constexpr std::size_t kBefore = 20;
  constexpr std::size_t kShown = 60;
  Rows keys = got;
  // Insert skips keys already present, leaving the union of both key sets; the values in this map
  // are not used.
  keys.insert(want.begin(), want.end());
  std::string differences;
  for (const auto& entry : keys) {
    const std::string& key = entry.first;
    auto a = got.find(key);
    auto b = want.find(key);
    const std::string x = a == got.end() ? "<no row>" : a->second;
    const std::string y = b == want.end() ? "<no row>" : b->second;
    if (x == y) continue;
    // Long records differ deep inside: both are shown around the first character that differs.
    std::size_t at = 0;
    while (at < x.size() && at < y.size() && x[at] == y[at]) ++at;
    // With a first difference at 50, both texts are shown from 30 for up to 60 characters.
    const std::size_t from = at > kBefore ? at - kBefore : 0;
    auto around = [from](const std::string& text) {
      return (from > 0 ? "..." : "") + text.substr(std::min(from, text.size()), kShown) +
             (text.size() > from + kShown ? "..." : "");
    };
    differences += "\n  " + key + ": " + around(x) + " instead of " + around(y);
  }
  return differences;
}

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "cats-cut-XXXXXX").string();
  // mkdtemp fills in the X characters in place. If it fails, path stays empty and the destructor
  // removes nothing.
  if (mkdtemp(pattern.data())) path = pattern;
  if (path.empty()) ADD_FAILURE() << "no temp folder";
}

TempFolder::~TempFolder() {
  std::error_code ec;
  if (!path.empty()) std::filesystem::remove_all(path, ec);
}

}  // namespace save_cut
