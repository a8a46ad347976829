#include "engine/prefs/PlayerPrefs.h"

#include <chrono>
#include <cstdlib>
#include <memory>

#include "engine/core/FrameHooks.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// At quit, writes still waiting for another process's lock get this long.
constexpr std::chrono::milliseconds kQuitWait{2000};

std::unique_ptr<SettingsStore>& Current();

// The engine's frame tells the store when a sequence suspends, when the frame ends and when the
// game quits: a write scope open across a wait is ended there, and pending writes are retried.
void InstallFrameHooks() {
  FrameHooks::Set hooks;
  hooks.segmentMark = [] { return Current() ? Current()->ScopeDepth() : 0; };
  hooks.segmentSuspended = [](int mark) {
    if (Current() && Current()->ScopeDepth() > mark) Current()->CommitSpannedScope("a sequence waited inside it");
  };
  hooks.frameEnded = [] {
    if (Current()) Current()->RetryPending();
  };
  hooks.quitting = [] {
    if (Current()) Current()->FlushPending(kQuitWait);
  };
  FrameHooks::Install(hooks);
}

std::unique_ptr<SettingsStore>& Current() {
  static std::unique_ptr<SettingsStore> store;
  static const bool hooked = (InstallFrameHooks(), true);
  (void)hooked;
  return store;
}

}  // namespace

// The reference dies with the next Open, OpenInMemory or Close, so callers must not keep it.
SettingsStore& PlayerPrefs::Store() {
  auto& store = Current();
  if (!store) store = std::make_unique<SettingsStore>();
  return *store;
}

int PlayerPrefs::GetInt(std::string_view key) { return Store().GetInt(key); }
void PlayerPrefs::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
std::string PlayerPrefs::GetString(std::string_view key) { return Store().GetString(key); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
bool PlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }

std::filesystem::path PlayerPrefs::DefaultPath() {
  std::filesystem::path folder;
  // An empty variable counts as unset; used as a folder it would make the path relative to the
  // working directory.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
    folder = data;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    folder = std::filesystem::path(home) / ".local" / "share";
  } else {
    return {};
  }
  return folder / "cats" / "settings.db";
}

void PlayerPrefs::Open(const std::filesystem::path& path) {
  auto& store = Current();
  store.reset();  // the old file is closed before the new one opens (they may be the same file)
  if (path.empty()) {
    Log::Error("prefs: no settings file given; settings are kept in memory for this run");
    store = std::make_unique<SettingsStore>();
  } else {
    store = std::make_unique<SettingsStore>(path);
  }
  Log::Debug("prefs: store opened" + (store->FilePath().empty() ? std::string(" in memory")
                                                                 : " at '" + store->FilePath().string() + "'"));
}

// Here the new store is built before the old one is destroyed, the reverse of Open.
void PlayerPrefs::OpenInMemory() { Current() = std::make_unique<SettingsStore>(); }

void PlayerPrefs::Close() { Current().reset(); }

PlayerPrefs::Batch::Batch() { Store().BeginScope(); }
// A store replaced while the scope lived committed it when it closed; the new one has none open.
PlayerPrefs::Batch::~Batch() { Store().EndScope(); }

void PlayerPrefs::SetMany(const std::vector<std::pair<std::string, Value>>& values) {
  Batch batch;
  for (const auto& [key, value] : values) {
    if (const int* number = std::get_if<int>(&value)) {
      SetInt(key, *number);
    } else {
      SetString(key, std::get<std::string>(value));
    }
  }
}

}  // namespace engine
