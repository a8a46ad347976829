#pragma once
// The addresses and values that the game takes as settings: game server, geolocation service,
// flag host, support mail and store links. Every one has a default below except the geolocation
// access key, which is never built in. The defaults name hosts under ".invalid", which resolve
// nowhere: a deployment sets the real ones through the environment (CATS_<NAME>, e.g.
// CATS_PVP_URL) or the command line (--setting name=value), the command line winning.
// Secret values (the access key) are never written to the log.
// Main thread only.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct GameSettings {
  // Game server, plain HTTP: the PvP endpoint's path is added by the game ("pvp_url").
  std::string pvpServerUrl = "http://game-server.invalid";
  // Game server, HTTPS: the cloud-save endpoint's path is added by the game ("cloud_url").
  std::string cloudServerUrl = "https://game-server.invalid";
  // IP-geolocation service, up to the host ("geo_url"); the game adds "/check?...".
  std::string geolocationUrl = "https://geolocation.invalid";
  // IP-geolocation access key, 32 lowercase hex characters ("geo_key"). Secret; empty unless set,
  // and then the game does not send the geolocation request.
  std::string geolocationAccessKey{};
  // Flag pictures, plain HTTP, up to the host ("flag_url"); the game adds "/Flags/XX.png".
  std::string flagUrl = "http://flags.invalid";
  // Support address for the feedback mail link and the cloud's support message ("support_mail").
  std::string supportMail = "support@cat-heroes.invalid";
  // Numeric App Store id of the app, for the iOS review link ("app_store_id").
  std::string appStoreId = "0";
  // The maker's page in the social app ("social_page_url").
  std::string socialPageUrl = "https://social-page.invalid";
  // The hub's developer keys (language switch, a test post to the game server): "on" or "off"
  // ("developer_keys"). Off unless a developer asks for them.
  std::string developerKeys = "off";

  // The process's settings, used by the game. Starts at the defaults.
  static GameSettings& Current();
  // Back to the defaults (the test world calls this).
  static void ResetToDefaults();
  // What the command line leaves for the app: its other arguments in order (argv[0] excluded),
  // and why a --setting was refused (empty when none was; reading stops at the first refusal).
  struct CommandLine {
    std::vector<std::string> rest;
    std::string error;
  };
  // The app's start-up: defaults, then the environment, then the command line.
  static CommandLine Load(int argc, const char* const* argv);

  // Sets one setting by name. An unknown name logs an error and returns false.
  bool Set(std::string_view name, std::string_view value);
  // The value of a setting by name; empty for an unknown name.
  std::string Get(std::string_view name) const;
  // Reads CATS_<NAME> (upper-case name) for every setting that has such a variable.
  void ApplyEnvironment();
  // Takes "--setting name=value" and "--setting=name=value". Refuses an unknown name (the error
  // lists the known ones), a missing or malformed name=value and an option in its place; the
  // error never holds a value, which may be a secret typed under the wrong name.
  CommandLine ApplyCommandLine(int argc, const char* const* argv);
  // One line per setting, "name = value", for the log: secrets shown as "(set)" or "(not set)",
  // addresses without their user information, query and fragment.
  std::string Describe() const;

  bool HasGeolocationAccessKey() const { return !geolocationAccessKey.empty(); }
  // "on", "1", "true" or "yes"; anything else is off.
  bool DeveloperKeysOn() const;

  // How the log shows a setting's value.
  enum class Shown { AsIs, Address, Secret };
  struct Entry {
    std::string_view name;
    std::string GameSettings::*field;
    Shown shown;
  };
  static const std::vector<Entry>& Entries();
  // The names, in order, separated by ", ".
  static std::string Names();
  // `url` as a log may show it: no "user:password@", no query, no fragment.
  static std::string LoggableUrl(std::string_view url);
  // "CATS_" + upper-cased name.
  static std::string EnvironmentName(std::string_view name);
};

}  // namespace platform
