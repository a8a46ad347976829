#pragma once
// A player action cut at each of its writes to the settings file in turn: the action runs once
// whole to count its file writes, then once for every n below that count on a fresh file whose
// writes fail from the n-th on. Each cut run must leave the store holding the whole action, the
// file (read by a connection of its own, as a kill would leave it, and reopened by a second store)
// holding none of it, and, once the failure clears, the store's retry saving all of it.
//
// Mix it into a test world fixture: `class Cuts : public SaveCutTest<HubTest> {};`. The world is
// torn down and set up again before every run, and the store opened on the run's own file before
// `prepare` builds the state the action starts from (its writes are not counted).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SettingsStore.h"

namespace save_cut {

// The rows of a settings file, key -> kind and value ("integer 5", "text {...}").
using Rows = std::map<std::string, std::string>;
// Read through a read-only connection of its own; empty when the file cannot be read.
Rows ReadRows(const std::filesystem::path& file);

// The keys whose values differ between `got` and `want`, each with both values cut short; empty
// when the two are the same.
std::string Differences(const Rows& got, const Rows& want);

// The values `store` holds for every key of `kinds`, each read as the kind the rows give it,
// "absent" for a key it does not hold; in the form of Rows, so the two compare.
Rows ReadStore(const engine::SettingsStore& store, const Rows& kinds);

// A fresh folder under the system temp folder, removed with its files at the end.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& Path() const { return path; }

 private:
  std::filesystem::path path;
};

struct Action {
  std::function<void()> prepare;  // the state before the action, on the store just opened
  std::function<void()> act;      // the player action
};

// What the whole run saved, for a case's own checks of it.
struct Whole {
  Rows before;      // the file after `prepare`
  Rows after;       // the file after the action
  Rows storeAfter;  // what the store holds after the action, over the keys of both
  int writes = 0;   // the action's file writes
};

}  // namespace save_cut

template <class World>
class SaveCutTest : public World {
 protected:
  // Runs the checks above for `action`; the returned record lets a case check what was saved.
  save_cut::Whole ExpectAllOrNone(const save_cut::Action& action) {
    using save_cut::ReadRows;
    using save_cut::ReadStore;
    save_cut::TempFolder folder;
    save_cut::Whole whole;

    const std::filesystem::path wholeFile = folder.Path() / "whole.db";
    Restart(wholeFile);
    action.prepare();
    whole.before = ReadRows(wholeFile);
    const int start = engine::PlayerPrefs::Store().FileWriteCount();
    action.act();
    whole.writes = engine::PlayerPrefs::Store().FileWriteCount() - start;
    whole.after = ReadRows(wholeFile);
    save_cut::Rows kinds = whole.after;
    kinds.insert(whole.before.begin(), whole.before.end());
    whole.storeAfter = ReadStore(engine::PlayerPrefs::Store(), kinds);
    engine::PlayerPrefs::Close();
    EXPECT_EQ(save_cut::Differences(ReadStore(engine::SettingsStore(wholeFile), kinds), whole.storeAfter), "")
        << "the whole action, reopened";
    EXPECT_NE(whole.before, whole.after) << "the action saves something";
    EXPECT_GE(whole.writes, 1);

    for (int n = 0; n < whole.writes; ++n) {
      SCOPED_TRACE("the file failing from write " + std::to_string(n + 1) + " of " + std::to_string(whole.writes));
      const std::filesystem::path file = folder.Path() / ("cut-" + std::to_string(n) + ".db");
      Restart(file);
      action.prepare();
      engine::SettingsStore& store = engine::PlayerPrefs::Store();
      save_cut::Rows before = ReadRows(file);
      EXPECT_EQ(save_cut::Differences(before, whole.before), "") << "the same start as the whole run";
      const save_cut::Rows storeBefore = ReadStore(store, kinds);
      store.FailWritesAfter(n);
      action.act();

      EXPECT_EQ(save_cut::Differences(ReadStore(store, kinds), whole.storeAfter), "")
          << "the store holds the whole action";
      EXPECT_EQ(save_cut::Differences(ReadRows(file), whole.before), "") << "the file holds none of it";
      EXPECT_TRUE(store.HasPendingWrites());
      {
        engine::SettingsStore reopened(file);
        EXPECT_EQ(save_cut::Differences(ReadStore(reopened, kinds), storeBefore), "")
            << "reopened while cut: none of it";
      }

      store.ClearWriteFailure();
      store.RetryPending();
      EXPECT_FALSE(store.HasPendingWrites());
      EXPECT_EQ(save_cut::Differences(ReadRows(file), whole.after), "") << "the retry saves all of it";
      engine::PlayerPrefs::Close();
      engine::SettingsStore reopened(file);
      EXPECT_EQ(save_cut::Differences(ReadStore(reopened, kinds), whole.storeAfter), "")
          << "reopened after the retry: all of it";
    }
    // The world's next set-up replaces the store; the folder goes with this call.
    engine::PlayerPrefs::OpenInMemory();
    return whole;
  }

 private:
  void Restart(const std::filesystem::path& file) {
    World::TearDown();
    World::SetUp();
    engine::PlayerPrefs::Open(file);
  }
};
