#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "platform/settings/GameSettings.h"
#include "platform/support/LoopbackSettings.h"

namespace platform {
namespace {

class GameSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const GameSettings::Entry& entry : GameSettings::Entries()) {
      unsetenv(GameSettings::EnvironmentName(entry.name).c_str());
    }
    GameSettings::ResetToDefaults();
    engine::Log::Clear();
  }
  void TearDown() override { SetUp(); }

  static GameSettings::CommandLine Apply(GameSettings& settings, std::vector<const char*> args) {
    args.insert(args.begin(), "cats");
    return settings.ApplyCommandLine(static_cast<int>(args.size()), args.data());
  }
};

TEST_F(GameSettingsTest, DefaultsNameNoRealHostAndNoKey) {
  const GameSettings settings;
  for (const std::string& url : {settings.pvpServerUrl, settings.cloudServerUrl, settings.geolocationUrl,
                                 settings.flagUrl, settings.socialPageUrl}) {
    EXPECT_NE(url.find(".invalid"), std::string::npos) << url;
  }
  EXPECT_TRUE(settings.pvpServerUrl.starts_with("http://"));
  EXPECT_TRUE(settings.cloudServerUrl.starts_with("https://"));
  EXPECT_FALSE(settings.HasGeolocationAccessKey());
  EXPECT_FALSE(settings.DeveloperKeysOn());
}

TEST_F(GameSettingsTest, DeveloperKeysAreOnOnlyWhenAskedFor) {
  GameSettings settings;
  for (const char* on : {"on", "1", "true", "yes"}) {
    EXPECT_TRUE(settings.Set("developer_keys", on));
    EXPECT_TRUE(settings.DeveloperKeysOn()) << on;
  }
  for (const char* off : {"off", "0", "", "On", "enabled"}) {
    settings.Set("developer_keys", off);
    EXPECT_FALSE(settings.DeveloperKeysOn()) << off;
  }
}

TEST_F(GameSettingsTest, CommandLineSetsByNameAndPassesOtherArgumentsOn) {
  GameSettings settings;
  const GameSettings::CommandLine line =
      Apply(settings, {"--headless", "--setting", "pvp_url=http://pvp.test:8080", "--setting=support_mail=a@b.c",
                       "--setting", "flag_url=http://x/?a=b", "frames"});
  EXPECT_EQ(line.error, "");
  EXPECT_EQ(settings.pvpServerUrl, "http://pvp.test:8080");
  EXPECT_EQ(settings.supportMail, "a@b.c");
  EXPECT_EQ(settings.flagUrl, "http://x/?a=b") << "only the first '=' splits";
  EXPECT_EQ(line.rest, (std::vector<std::string>{"--headless", "frames"}));
}

TEST_F(GameSettingsTest, BadSettingArgumentsAreRefused) {
  struct Case {
    std::vector<const char*> args;
    const char* says;
  };
  const Case cases[] = {
      {{"--setting", "no_such=1"}, "unknown setting 'no_such'"},
      {{"--setting=pvp=http://x"}, "unknown setting 'pvp'"},
      {{"--setting", "novalue"}, "NAME=VALUE"},
      {{"--setting", "=x"}, "NAME=VALUE"},
      {{"--setting="}, "NAME=VALUE"},
      {{"--headless", "--setting"}, "--setting needs a value"},
      // The next option is not taken as the value (and so not lost to the app's own options).
      {{"--setting", "--headless", "--seconds", "1"}, "--setting needs a value"},
      {{"--setting", "--setting=pvp_url=http://x"}, "--setting needs a value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[c.args.size() - 1]);
    GameSettings settings;
    const GameSettings::CommandLine line = Apply(settings, c.args);
    EXPECT_NE(line.error.find(c.says), std::string::npos) << line.error;
    EXPECT_EQ(settings.Describe(), GameSettings{}.Describe());
  }
  GameSettings settings;
  const std::string error = Apply(settings, {"--setting", "pvp_ulr=http://x"}).error;
  for (const GameSettings::Entry& entry : GameSettings::Entries()) {
    EXPECT_NE(error.find(entry.name), std::string::npos) << "the refusal lists the known names: " << error;
  }
}

TEST_F(GameSettingsTest, EnvironmentIsReadAndTheCommandLineWins) {
  setenv("CATS_CLOUD_URL", "https://cloud.test", 1);
  setenv("CATS_PVP_URL", "http://env.test", 1);
  const char* argv[] = {"cats", "--setting", "pvp_url=http://cli.test"};
  EXPECT_EQ(GameSettings::Load(3, argv).error, "");
  EXPECT_EQ(GameSettings::Current().cloudServerUrl, "https://cloud.test");
  EXPECT_EQ(GameSettings::Current().pvpServerUrl, "http://cli.test");
  EXPECT_EQ(GameSettings::EnvironmentName("geo_key"), "CATS_GEO_KEY");
}

TEST_F(GameSettingsTest, TheAccessKeyIsNeverShown) {
  const std::string envKey = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa";
  const std::string cliKey = "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb";
  setenv("CATS_GEO_KEY", envKey.c_str(), 1);
  const std::string typo = "--setting=geo_kee=" + cliKey;  // a mistyped name must not echo the value
  const char* mistyped[] = {"cats", typo.c_str()};
  const std::string error = GameSettings::Load(2, mistyped).error;
  EXPECT_NE(error.find("geo_kee"), std::string::npos) << error;
  EXPECT_EQ(error.find("bbbbbbbb"), std::string::npos) << error;
  EXPECT_NE(GameSettings::Current().Describe().find("geo_key = (set)"), std::string::npos) << "the environment's";

  const std::string good = "geo_key=" + cliKey;
  const char* argv[] = {"cats", "--setting", good.c_str()};
  EXPECT_EQ(GameSettings::Load(3, argv).error, "");
  EXPECT_EQ(GameSettings::Current().geolocationAccessKey, cliKey);
  EXPECT_TRUE(GameSettings::Current().HasGeolocationAccessKey());
  const std::string described = GameSettings::Current().Describe();
  EXPECT_NE(described.find("geo_key = (set)"), std::string::npos);
  EXPECT_EQ(described.find("bbbbbbbb"), std::string::npos);
  EXPECT_FALSE(engine::Log::Contains(envKey));
  EXPECT_FALSE(engine::Log::Contains("bbbbbbbb"));
  EXPECT_NE(GameSettings{}.Describe().find("geo_key = (not set)"), std::string::npos);
}

TEST_F(GameSettingsTest, AddressesAreShownWithoutUserInformationOrQuery) {
  const std::pair<const char*, const char*> cases[] = {
      {"http://user:secret@host/?token=abc", "http://host/"},
      {"https://host:8443/path/to?x=1#part", "https://host:8443/path/to"},
      {"http://user@host", "http://host"},
      {"http://a:b@c@host:80/p", "http://host:80/p"},            // the authority's last '@' ends the user part
      {"http://host/mail@of/path", "http://host/mail@of/path"},  // an '@' in the path is no user part
      {"http://host?to=u:p@x", "http://host"},
      {"user:pw@host/x?y", "host/x"},  // no scheme
      {"host/?next=http://u:p@x/", "host/"},
      {"", ""},
  };
  for (const auto& [url, shown] : cases) EXPECT_EQ(GameSettings::LoggableUrl(url), shown) << url;

  GameSettings settings;
  settings.pvpServerUrl = "http://user:secret@pvp.test/?token=t0k3n";
  settings.supportMail = "help@cats.test";
  const std::string described = settings.Describe();
  EXPECT_NE(described.find("pvp_url = http://pvp.test/\n"), std::string::npos) << described;
  EXPECT_NE(described.find("support_mail = help@cats.test"), std::string::npos) << "a mail address is no URL";
  EXPECT_EQ(described.find("secret"), std::string::npos);
  EXPECT_EQ(described.find("t0k3n"), std::string::npos);
}

TEST_F(GameSettingsTest, TestsPointEveryHostAtTheLoopbackServer) {
  GameSettings settings;
  test::PointHostsAt(settings, "http://127.0.0.1:5555");
  EXPECT_EQ(settings.pvpServerUrl, "http://127.0.0.1:5555");
  EXPECT_EQ(settings.cloudServerUrl, "http://127.0.0.1:5555");
  EXPECT_EQ(settings.geolocationUrl, "http://127.0.0.1:5555");
  EXPECT_EQ(settings.flagUrl, "http://127.0.0.1:5555");
}

}  // namespace
}  // namespace platform
