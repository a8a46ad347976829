// The tool scene from the hub: its button appears only with the developer keys on, opens "LoadBot",
// fills the ranks the double reports missing, and Back returns to the hub.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "../../online/OnlineFixture.h"
#include "engine/json/Json.h"
#include "platform/settings/GameSettings.h"
#include "tools/botupload/BotNames.h"
#include "tools/botupload/BotUploadContent.h"

namespace {

// Registers the tool's content after the base set-up and before a test loads the hub, where the
// first test looks for the tool's button.
class LoadBotSceneTest : public OnlineTest {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    RegisterBotUpload();
  }
};

TEST_F(LoadBotSceneTest, TheHubButtonIsThereOnlyWithTheDeveloperKeysOn) {
  const std::pair<const char*, bool> cases[] = {{"on", true}, {"1", true}, {"off", false}, {"", false}};
  for (const auto& [setting, shown] : cases) {
    // Changed before each LoadHub, so that every round looks at a hub loaded under its own
    // setting.
    platform::GameSettings::Current().developerKeys = setting;
    LoadHub();
    RunFrames(1);
    EXPECT_EQ(engine::UiInput::FindButton("ButtonLoadBot") != nullptr, shown) << '"' << setting << '"';
  }
}

TEST_F(LoadBotSceneTest, FromTheHubAPressFillsTheMissingRanksAndBackReturns) {
  // All below 5000, the first rank for which no bot is built; 4999 checks that last usable rank.
  const std::vector<int> missing{1200, 1500, 2000, 2500, 3000, 4000, 4999};
  // The fixture's own server is replaced by one with these gaps. The hosts are then pointed at the
  // new address before the hub loads, or requests would still go to the stopped one.
  server->Stop();
  server = std::make_unique<server_double::GameServerDouble>(
      server_double::Options{.ranks = 5000, .missing = missing});
  platform::test::PointHostsAt(platform::GameSettings::Current(), server->BaseUrl());
  platform::GameSettings::Current().developerKeys = "on";
  LoadHub();
  RunFrames(1);
  ASSERT_TRUE(Press("ButtonLoadBot"));
  RunFrames(2);
  ASSERT_EQ(Scene(), kLoadBotScene);

  ASSERT_TRUE(Press("ButtonRemoveAndAddBot"));
  // Seven bots are posted in this walk, so it is given an explicit limit of ten seconds.
  ASSERT_TRUE(Settle(std::chrono::seconds(10)));
  const BotNames table = BotNames::LoadShipped();
  const std::set<std::string> countries(table.country.begin(), table.country.end());
  for (int rank : missing) {
    const std::string id = "bot_" + std::to_string(rank);
    // Read back from the server, which proves that the post arrived and was stored under the bot's
    // id.
    EXPECT_EQ(server->PvPField(id, "rank"), std::to_string(rank));
    // Any country of the shipped table will do; the test does not tie a rank to a particular one.
    EXPECT_TRUE(countries.count(server->PvPField(id, "country"))) << id;
    auto team = engine::Json::Read<SelectedHero>(server->PvPField(id, "pvpData"));
    // Asserted because the next line dereferences the parsed team.
    ASSERT_TRUE(team) << id;
    EXPECT_EQ(std::set<int>(team->selected.begin(), team->selected.end()).size(), 3u) << id;
  }
  // Asked again, the server has nothing missing: the empty answer ends the walk at once.
  ASSERT_TRUE(Press("ButtonRemoveAndAddBot"));
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(engine::Log::Contains("LoadBot: missingRank says: ''"));

  ASSERT_TRUE(Press("ButtonBack"));
  // The scene change needs frames to run, so the check ticks the engine for up to ten simulated
  // seconds.
  EXPECT_TRUE(RunUntil([] { return Scene() == hub_content::kMain; }, 10.f));
}

}  // namespace
