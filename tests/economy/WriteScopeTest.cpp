// Each economy action saves whole or not at all: the settings file is made to fail after its n-th
// write, for every n the action reaches, and the saved keys, in memory and after reopening the
// file, are either all as before the action or all as after it.
#include <functional>
#include <map>

#include "EconomyFixture.h"
#include "engine/core/Random.h"
#include "engine/prefs/SettingsStore.h"
#include "engine/prefs/TempFolder.h"

namespace {

// The store's failure hook, where this build has it.
template <class Store>
concept FailureHook = requires(Store& store) {
  store.FailWritesAfter(1);
  store.FileWriteCount();
};

using Snapshot = std::map<std::string, std::string>;

Snapshot Take() {
  Snapshot keys;
  for (const char* key : {"Kitchen", "ItemCookies", "Mission", "HeroInfo"}) {
    keys[key] = engine::PlayerPrefs::GetString(key);
  }
  keys["Diamond"] = std::to_string(engine::PlayerPrefs::GetInt("Diamond"));
  return keys;
}

}  // namespace

class WriteScopeTest : public EconomyTest {
 protected:
  struct Action {
    const char* name;
    full_save::Options save;
    bool dial;  // opened on the dial, else on the kitchen
    std::function<void(EconomyTest&)> run;
    ItemCookies_Save cookies{{30, 12, 5}};  // the full save's
  };

  // Runs `action` on a fresh file; with `failAfter` >= 0 the file fails after that many writes.
  // Gives the keys in memory right after the action and after reopening the file, and the number
  // of file writes the action made.
  template <class Store = engine::SettingsStore>
  void RunOnFile(const Action& action, long long failAfter, Snapshot& before, Snapshot& inMemory, Snapshot& onFile,
                 long long& writes) {
    TearDown();
    SetUp();
    const auto path = folder.path / "settings.db";
    std::filesystem::remove(path);
    engine::PlayerPrefs::Open(path);
    full_save::Write(action.save);
    SavedRecords::Write(SaveKeys::kItemCookies, action.cookies);
    LoadNow(hub_content::kMain);
    RunFrames(1);
    if (action.dial) {
      OpenDial();
    } else {
      OpenKitchen();
    }
    engine::Random::InitState(11);
    before = Take();
    [[maybe_unused]] Store& store = engine::PlayerPrefs::Store();
    if constexpr (FailureHook<Store>) {
      const long long start = static_cast<long long>(store.FileWriteCount());
      if (failAfter >= 0) store.FailWritesAfter(static_cast<int>(failAfter));
      action.run(*this);
      writes = static_cast<long long>(store.FileWriteCount()) - start;
      inMemory = Take();
    }
    // Closed with the failure still on, so writes left waiting never reach the file.
    engine::PlayerPrefs::Close();
    engine::PlayerPrefs::Open(path);
    onFile = Take();
  }

  TempFolder folder;
};

TEST_F(WriteScopeTest, EveryEconomyActionSavesWholeOrNotAtAll) {
  if constexpr (!FailureHook<engine::SettingsStore>) {
    GTEST_SKIP() << "this build's settings store has no write-failure hook";
  } else {
    // Added one by one: GCC 12 at -O3 reports a braced list of these as maybe uninitialized.
    std::vector<Action> actions;
    auto add = [&actions](const char* name, full_save::Options save, bool dial, std::function<void(EconomyTest&)> run,
                          ItemCookies_Save cookies = ItemCookies_Save({30, 12, 5})) {
      actions.push_back(Action{name, std::move(save), dial, std::move(run), std::move(cookies)});
    };
    full_save::Options stove2Done, stove3Cooking, idle;
    stove2Done.cookingStove = 2;
    stove2Done.cookingMinutesAgo = 75.;
    stove3Cooking.cookingStove = 3;
    stove3Cooking.cookingMinutesAgo = 10.;
    idle.cookingStove = 0;
    add("collect", stove2Done, false, [](EconomyTest&) { ASSERT_TRUE(Press("ButtonReceive2")); });
    add("instant finish", stove3Cooking, false, [](EconomyTest&) { ASSERT_TRUE(Press("ButtonReceiveByDiamond3")); });
    add("cook", idle, false, [](EconomyTest&) { ASSERT_TRUE(Press("ButtonCook2")); });
    add("single draw", {}, true, [](EconomyTest&) { ASSERT_TRUE(Press("ButtonOpen100")); });
    add("ten draws", {}, true, [](EconomyTest&) { ASSERT_TRUE(Press("ButtonOpen900")); });
    add("single draw for cookies", {}, true, [](EconomyTest&) { ASSERT_TRUE(Press("OpenWithFlower")); },
        ItemCookies_Save({0, 0, 10}));
    add("ten draws for cookies", {}, true, [](EconomyTest&) { ASSERT_TRUE(Press("OpenWithFlour")); },
        ItemCookies_Save({0, 100, 0}));
    for (const Action& action : actions) {
      SCOPED_TRACE(action.name);
      Snapshot before, after, saved;
      long long writes = 0;
      RunOnFile(action, -1, before, after, saved, writes);
      ASSERT_NE(before, after) << "the action changes the save";
      ASSERT_EQ(saved, after) << "without a failure the whole action is on file";
      ASSERT_GT(writes, 0);
      for (long long n = 0; n <= writes; ++n) {
        SCOPED_TRACE(testing::Message() << "failing after " << n << " of " << writes << " writes");
        Snapshot start, inMemory, onFile;
        long long made = 0;
        RunOnFile(action, n, start, inMemory, onFile, made);
        EXPECT_EQ(start, before);
        EXPECT_EQ(inMemory, after) << "memory has the whole action at once";
        EXPECT_TRUE(onFile == before || onFile == after) << "on file";
      }
    }
  }
}
