#pragma once
// The game's settings store: integers and texts by key, e.g. PlayerPrefs::GetInt("Gold").
// A static facade over one SettingsStore (see there for the contract: absent keys read 0 or the
// empty text, a set outside a Batch is committed before it returns, a Batch commits as one, a write
// that meets a lock is retried at each frame's end and at quit). Until Open or OpenInMemory is
// called, an in-memory store is used, so calls never fail. Main thread only.
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/prefs/SettingsStore.h"

namespace engine {

class PlayerPrefs {
 public:
  static int GetInt(std::string_view key);
  static void SetInt(std::string_view key, int value);
  static std::string GetString(std::string_view key);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // One player action's write scope, alive for one block: every set and delete inside it changes
  // the in-memory copy at once and reaches the file in one transaction, committed when the
  // outermost scope ends (an inner scope joins the outer one), so the action is saved whole or not
  // at all. A scope never spans a wait (a sequence step, a tween, a request): one left open when
  // a sequence suspends or the frame ends is logged as an error and committed there.
  class Batch {
   public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
  };

  // A value for SetMany: an integer or a text.
  using Value = std::variant<int, std::string>;
  // Sets every key of `values`, in order, in one write scope.
  static void SetMany(const std::vector<std::pair<std::string, Value>>& values);

  // The player's store file: $XDG_DATA_HOME/cats/settings.db, else ~/.local/share/cats/settings.db;
  // empty when neither variable is set.
  static std::filesystem::path DefaultPath();
  // Replaces the current store by the file at `path` (the app passes DefaultPath() or a path from
  // its command line); an empty path gives an in-memory store.
  static void Open(const std::filesystem::path& path);
  // Replaces the current store by an empty in-memory one (the test world does this per test).
  static void OpenInMemory();
  // Closes the current store; a later call opens a fresh in-memory one.
  static void Close();
  static SettingsStore& Store();
};

}  // namespace engine
