#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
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

  static std::vector<std::string> Rest(GameSettings& settings, std::vector<const char*> args) {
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
}

TEST_F(GameSettingsTest, CommandLineSetsByNameAndPassesOtherArgumentsOn) {
  GameSettings settings;
  const std::vector<std::string> rest =
      Rest(settings, {"--headless", "--setting", "pvp_url=http://pvp.test:8080", "--setting=support_mail=a@b.c",
                      "--setting", "flag_url=http://x/?a=b", "frames"});
  EXPECT_EQ(settings.pvpServerUrl, "http://pvp.test:8080");
  EXPECT_EQ(settings.supportMail, "a@b.c");
  EXPECT_EQ(settings.flagUrl, "http://x/?a=b") << "only the first '=' splits";
  EXPECT_EQ(rest, (std::vector<std::string>{"--headless", "frames"}));
}

TEST_F(GameSettingsTest, BadSettingArgumentsAreLoggedAndSkipped) {
  GameSettings settings;
  const std::vector<std::string> rest =
      Rest(settings, {"--setting", "no_such=1", "--setting", "novalue", "--setting=", "--setting"});
  EXPECT_TRUE(rest.empty());
  EXPECT_TRUE(engine::Log::Contains("settings: unknown setting \"no_such\""));
  EXPECT_EQ(engine::Log::CountContaining("settings: --setting"), 3u);
  EXPECT_EQ(settings.Describe(), GameSettings{}.Describe());
}

TEST_F(GameSettingsTest, EnvironmentIsReadAndTheCommandLineWins) {
  setenv("CATS_CLOUD_URL", "https://cloud.test", 1);
  setenv("CATS_PVP_URL", "http://env.test", 1);
  const char* argv[] = {"cats", "--setting", "pvp_url=http://cli.test"};
  GameSettings::Load(3, argv);
  EXPECT_EQ(GameSettings::Current().cloudServerUrl, "https://cloud.test");
  EXPECT_EQ(GameSettings::Current().pvpServerUrl, "http://cli.test");
  EXPECT_EQ(GameSettings::EnvironmentName("geo_key"), "CATS_GEO_KEY");
}

TEST_F(GameSettingsTest, TheAccessKeyNeverReachesTheLog) {
  const std::string envKey = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa";
  const std::string cliKey = "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb";
  setenv("CATS_GEO_KEY", envKey.c_str(), 1);
  const std::string typo = "--setting=geo_kee=" + cliKey;  // a mistyped name must not echo the value
  const std::string good = "geo_key=" + cliKey;
  const char* argv[] = {"cats", typo.c_str(), "--setting", good.c_str()};
  GameSettings::Load(4, argv);

  EXPECT_EQ(GameSettings::Current().geolocationAccessKey, cliKey);
  EXPECT_TRUE(GameSettings::Current().HasGeolocationAccessKey());
  EXPECT_NE(GameSettings::Current().Describe().find("geo_key = (set)"), std::string::npos);
  EXPECT_TRUE(engine::Log::Contains("geo_key = (set)"));
  EXPECT_FALSE(engine::Log::Contains(envKey));
  EXPECT_FALSE(engine::Log::Contains(cliKey));
  EXPECT_FALSE(engine::Log::Contains("bbbbbbbb"));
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
