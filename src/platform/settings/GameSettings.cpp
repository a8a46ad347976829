#include "platform/settings/GameSettings.h"

#include <cctype>
#include <cstdlib>

#include "engine/core/Log.h"

namespace platform {

namespace {

const GameSettings::Entry* Find(std::string_view name) {
  for (const GameSettings::Entry& entry : GameSettings::Entries()) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

std::string Shown(const GameSettings::Entry& entry, const std::string& value) {
  if (entry.secret) return value.empty() ? "(not set)" : "(set)";
  return value;
}

}  // namespace

const std::vector<GameSettings::Entry>& GameSettings::Entries() {
  static const std::vector<Entry> entries = {
      {"pvp_url", &GameSettings::pvpServerUrl, false},
      {"cloud_url", &GameSettings::cloudServerUrl, false},
      {"geo_url", &GameSettings::geolocationUrl, false},
      {"geo_key", &GameSettings::geolocationAccessKey, true},
      {"flag_url", &GameSettings::flagUrl, false},
      {"support_mail", &GameSettings::supportMail, false},
      {"app_store_id", &GameSettings::appStoreId, false},
      {"social_page_url", &GameSettings::socialPageUrl, false},
  };
  return entries;
}

std::string GameSettings::EnvironmentName(std::string_view name) {
  std::string out = "CATS_";
  for (char c : name) out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

GameSettings& GameSettings::Current() {
  static GameSettings current;
  return current;
}

void GameSettings::ResetToDefaults() { Current() = GameSettings{}; }

std::vector<std::string> GameSettings::Load(int argc, const char* const* argv) {
  ResetToDefaults();
  GameSettings& settings = Current();
  settings.ApplyEnvironment();
  std::vector<std::string> rest = settings.ApplyCommandLine(argc, argv);
  engine::Log::Debug("settings:\n" + settings.Describe());
  return rest;
}

bool GameSettings::Set(std::string_view name, std::string_view value) {
  const Entry* entry = Find(name);
  if (entry == nullptr) {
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
    if (const char* value = std::getenv(variable.c_str()); value != nullptr) Set(entry.name, value);
  }
}

std::vector<std::string> GameSettings::ApplyCommandLine(int argc, const char* const* argv) {
  static constexpr std::string_view kFlag = "--setting";
  std::vector<std::string> rest;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i] != nullptr ? argv[i] : "";
    std::string_view assignment;
    if (arg == kFlag) {
      if (i + 1 >= argc) {
        engine::Log::Error("settings: --setting without name=value ignored");
        continue;
      }
      assignment = argv[++i];
    } else if (arg.starts_with(kFlag) && arg.size() > kFlag.size() && arg[kFlag.size()] == '=') {
      assignment = arg.substr(kFlag.size() + 1);
    } else {
      rest.emplace_back(arg);
      continue;
    }
    // The value is not echoed: it may be a secret typed with the wrong name.
    const std::size_t equals = assignment.find('=');
    if (equals == std::string_view::npos || equals == 0) {
      engine::Log::Error("settings: --setting expects name=value; argument ignored");
      continue;
    }
    Set(assignment.substr(0, equals), assignment.substr(equals + 1));
  }
  return rest;
}

std::string GameSettings::Describe() const {
  std::string out;
  for (const Entry& entry : Entries()) {
    if (!out.empty()) out += '\n';
    out += std::string(entry.name) + " = " + Shown(entry, this->*(entry.field));
  }
  return out;
}

}  // namespace platform
