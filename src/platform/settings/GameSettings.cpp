/*
 * Ties setting names to string members through one table of member pointers, which lookup, the
 * environment, the command line and the log text all use. Load resets the shared instance, then
 * applies the environment and the command line, so the later source overwrites the earlier. Both
 * write through Set.
 */
#include "platform/settings/GameSettings.h"

#include "platform/http/UrlForm.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/core/Log.h"

namespace platform {

namespace {

// Matches the exact, case-sensitive name. The pointer leads into the static table, so it stays
// valid; null means an unknown name.
const GameSettings::Entry* Find(std::string_view name) {
  for (const GameSettings::Entry& entry : GameSettings::Entries()) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

std::string ForLog(const GameSettings::Entry& entry, const std::string& value) {
  switch (entry.shown) {
    case GameSettings::Shown::Secret:
      return value.empty() ? "(not set)" : "(set)";
    case GameSettings::Shown::Address:
      return GameSettings::LoggableUrl(value);
    case GameSettings::Shown::AsIs:
      break;
  }
  return value;
}

}  // namespace

// Built on first use. The order here is the order of Names and Describe.
const std::vector<GameSettings::Entry>& GameSettings::Entries() {
  static const std::vector<Entry> entries = {
      {"pvp_url", &GameSettings::pvpServerUrl, Shown::Address},
      {"cloud_url", &GameSettings::cloudServerUrl, Shown::Address},
      {"geo_url", &GameSettings::geolocationUrl, Shown::Address},
      {"geo_key", &GameSettings::geolocationAccessKey, Shown::Secret},
      {"flag_url", &GameSettings::flagUrl, Shown::Address},
      {"support_mail", &GameSettings::supportMail, Shown::AsIs},
      {"app_store_id", &GameSettings::appStoreId, Shown::AsIs},
      {"social_page_url", &GameSettings::socialPageUrl, Shown::Address},
  };
  return entries;
}

std::string GameSettings::Names() {
  std::string out;
  for (const Entry& entry : Entries()) {
    if (!out.empty()) out += ", ";
    out += entry.name;
  }
  return out;
}

std::string GameSettings::LoggableUrl(std::string_view url) { return platform::LoggableUrl(url); }

std::string GameSettings::EnvironmentName(std::string_view name) {
  std::string out = "CATS_";
  // toupper is undefined for negative values, hence the unsigned char. "pvp_url" becomes
  // "CATS_PVP_URL"; the underscore stays.
  for (char c : name) out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

GameSettings& GameSettings::Current() {
  static GameSettings current;
  return current;
}

// Assigns into the existing object, so references taken from Current stay valid.
void GameSettings::ResetToDefaults() { Current() = GameSettings{}; }

GameSettings::CommandLine GameSettings::Load(int argc, const char* const* argv) {
  ResetToDefaults();
  GameSettings& settings = Current();
  settings.ApplyEnvironment();
  return settings.ApplyCommandLine(argc, argv);
}

bool GameSettings::Set(std::string_view name, std::string_view value) {
  const Entry* entry = Find(name);
  if (entry == nullptr) {
    // Logs the name only, since the value may be a secret.
    engine::Log::Error("settings: unknown setting \"" + std::string(name) + "\" ignored");
    return false;
  }
  this->*(entry->field) = std::string(value);
  return true;
}

std::string GameSettings::Get(std::string_view name) const {
  const Entry* entry = Find(name);
  return entry == nullptr ? std::string() : this->*(entry->field);
}

void GameSettings::ApplyEnvironment() {
  for (const Entry& entry : Entries()) {
    const std::string variable = EnvironmentName(entry.name);
    // A variable that exists but is empty still counts and replaces the default with an empty
    // string.
    if (const char* value = std::getenv(variable.c_str()); value != nullptr) Set(entry.name, value);
  }
}

GameSettings::CommandLine GameSettings::ApplyCommandLine(int argc, const char* const* argv) {
  static constexpr std::string_view kFlag = "--setting";
  CommandLine out;
  // Starts after the program name. The loop tests the error, so each `continue` after a refusal
  // ends the reading; settings taken before it stay applied.
  for (int i = 1; i < argc && out.error.empty(); ++i) {
    const std::string_view arg = argv[i] != nullptr ? argv[i] : "";
    std::string_view assignment;
    if (arg == kFlag) {
      // No name starts with "--": an option after --setting is the next option, not its value.
      const std::string_view next = i + 1 < argc && argv[i + 1] != nullptr ? argv[i + 1] : "";
      if (next.empty() || next.starts_with("--")) {
        out.error = "--setting needs a value, NAME=VALUE";
        continue;
      }
      assignment = next;
      ++i;
    } else if (arg.starts_with(kFlag) && arg.size() > kFlag.size() && arg[kFlag.size()] == '=') {
      assignment = arg.substr(kFlag.size() + 1);
    } else {
      // A longer word such as "--settings" also lands here, as it has no '=' right after the flag.
      out.rest.emplace_back(arg);
      continue;
    }
    // The value is never echoed: it may be a secret typed with the wrong name.
    const std::size_t equals = assignment.find('=');
    if (equals == std::string_view::npos || equals == 0) {
      out.error = "--setting takes NAME=VALUE; the names are " + Names();
      continue;
    }
    const std::string_view name = assignment.substr(0, equals);
    // Checked before Set so that the refusal reaches the caller as an error text instead of a log
    // line.
    if (Find(name) == nullptr) {
      out.error = "unknown setting '" + std::string(name) + "'; the names are " + Names();
      continue;
    }
    Set(name, assignment.substr(equals + 1));
  }
  return out;
}

std::string GameSettings::Describe() const {
  std::string out;
  for (const Entry& entry : Entries()) {
    if (!out.empty()) out += '\n';
    out += std::string(entry.name) + " = " + ForLog(entry, this->*(entry.field));
  }
  return out;
}

}  // namespace platform
