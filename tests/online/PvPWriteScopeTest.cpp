// The rank reward's grant and the ticket shop's purchase save whole or not at all: the settings
// file is made to fail after its n-th write, for every n the action reaches, and the keys on file
// after reopening are all as before the action or all as after it.
#include <functional>
#include <map>

#include "PvPFixture.h"
#include "data/ShopRewardPvP.h"
#include "engine/prefs/SettingsStore.h"
#include "engine/prefs/TempFolder.h"
#include "online/PanelRewardPvP.h"
#include "online/PanelShopPvP.h"

namespace {

using Snapshot = std::map<std::string, std::string>;

Snapshot Take() {
  Snapshot keys;
  for (const char* key : {"Shop_PvP", "HeroInfo"}) keys[key] = engine::PlayerPrefs::GetString(key);
  for (const char* key : {"Ticket", "Diamond"}) keys[key] = std::to_string(engine::PlayerPrefs::GetInt(key));
  return keys;
}

}  // namespace

class PvPWriteScopeTest : public PvPTest {
 protected:
  struct Action {
    const char* name;
    std::function<void()> prepare;  // the screen opened, nothing written yet
    std::function<void()> run;
  };

  void RunOnFile(const Action& action, int failAfter, Snapshot& before, Snapshot& inMemory, Snapshot& onFile,
                 int& writes) {
    TearDown();
    SetUp();
    const auto path = folder.path / "settings.db";
    std::filesystem::remove(path);
    engine::PlayerPrefs::Open(path);
    StartHub();
    action.prepare();
    before = Take();
    engine::SettingsStore& store = engine::PlayerPrefs::Store();
    const int start = store.FileWriteCount();
    if (failAfter >= 0) store.FailWritesAfter(failAfter);
    action.run();
    writes = store.FileWriteCount() - start;
    inMemory = Take();
    // Closed with the failure still on, so writes left waiting never reach the file.
    engine::PlayerPrefs::Close();
    engine::PlayerPrefs::Open(path);
    onFile = Take();
  }

  TempFolder folder;
};

TEST_F(PvPWriteScopeTest, TheGrantAndThePurchaseSaveWholeOrNotAtAll) {
  const Action actions[] = {
      {"rank reward",
       [this] {
         server->PutReward(kUser, 2);
         engine::GameObject* screen = Main().SpawnByResource_3(PanelRewardPvP::kPath, Main().mainParent.Get());
         screen->GetComponent<PanelRewardPvP>()->GetObject(nullptr);
         EXPECT_TRUE(Settle());
       },
       [this] {
         engine::FindObjectOfType<PanelRewardPvP>()->ButtonReceiveReward();
         EXPECT_TRUE(Settle());
       }},
      {"ticket shop",
       [this] {
         const ShopRewardPvP record({{5, 10, 10}, {6, 10, 10}, {7, 10, 10}, {8, 10, 10}, {9, 10, 10}, {10, 10, 10}},
                                    true);
         engine::PlayerPrefs::SetString("Shop_PvP", engine::Json::Write(record));
         Store().shopRewardPvP = record;
         engine::GameObject* screen = Main().SpawnByResource_3(PanelShopPvP::kPath, Main().mainParent.Get());
         screen->GetComponent<PanelShopPvP>()->GetObject(nullptr);
         RunFrames(2);
       },
       [] { ASSERT_TRUE(Press("ButtonShopPvP_0")); }},
  };
  for (const Action& action : actions) {
    SCOPED_TRACE(action.name);
    Snapshot before, after, saved;
    int writes = 0;
    RunOnFile(action, -1, before, after, saved, writes);
    ASSERT_NE(before, after) << "the action changes the save";
    ASSERT_EQ(saved, after) << "without a failure the whole action is on file";
    ASSERT_GT(writes, 0);
    for (int n = 0; n <= writes; ++n) {
      SCOPED_TRACE(testing::Message() << "failing after " << n << " of " << writes << " writes");
      Snapshot start, inMemory, onFile;
      int made = 0;
      RunOnFile(action, n, start, inMemory, onFile, made);
      EXPECT_EQ(start, before);
      EXPECT_EQ(inMemory, after) << "memory has the whole action at once";
      EXPECT_TRUE(onFile == before || onFile == after) << "on file";
    }
  }
}
