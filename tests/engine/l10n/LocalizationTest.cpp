/*
 * Checks how Localization builds its table from CSV text and answers a key: with the current
 * language, else English, else the key itself. Files loaded later are merged into the same table,
 * and a lookup on an empty table first loads the files of the assets folder. Table, language and
 * log are shared by the whole process, so the fixture clears the table around each test and the
 * log before it. Misses and bad rows show up as log lines, which the tests count or search.
 */
#include "engine/l10n/Localization.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

class LocalizationTest : public testing::Test {
 protected:
  void SetUp() override {
    Localization::Clear();
    Log::Clear();
  }
  void TearDown() override { Localization::Clear(); }
};

// Gold has an empty VietNamese cell to force the fallback, and the last row has commas inside
// quoted cells.
constexpr const char* kNames =
    "key,English,VietNamese\n"
    "Hero/hero_name_1,Tom,Tôm\n"
    "Item/item_name_2,Gold,\n"
    "Notification/notifi_fail,\"Failed, try again\",\"Lỗi, thử lại\"\n";

TEST_F(LocalizationTest, LooksUpTheCurrentLanguage) {
  Localization::LoadFromText("names.csv", kNames);
  EXPECT_EQ(Localization::CurrentLanguage(), "English");
  EXPECT_EQ(Localization::Get("Hero/hero_name_1"), "Tom");
  EXPECT_EQ(Localization::Get("Notification/notifi_fail"), "Failed, try again");

  Localization::SetLanguage("VietNamese");
  EXPECT_EQ(Localization::CurrentLanguage(), "VietNamese");
  EXPECT_EQ(Localization::Get("Hero/hero_name_1"), "Tôm");
  EXPECT_EQ(Localization::Get("Notification/notifi_fail"), "Lỗi, thử lại");

  Localization::SetLanguage("English");
  EXPECT_EQ(Localization::Get("Hero/hero_name_1"), "Tom");
  EXPECT_FALSE(Log::Contains("l10n:"));
}

TEST_F(LocalizationTest, FallsBackToEnglishThenTheKeyLoggingOncePerKey) {
  // The added row has no English text, the reverse of the Gold row.
  Localization::LoadFromText("names.csv", kNames + std::string("Tut/tut_said_1,,Chào\n"));
  Localization::SetLanguage("VietNamese");
  // Repeated lookups show that a missing text is logged the first time only.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Localization::Get("Item/item_name_2"), "Gold");
    EXPECT_EQ(Localization::Get("Hero/hero_name_99"), "Hero/hero_name_99");
  }
  EXPECT_EQ(Log::CountContaining("'Item/item_name_2'"), 1u);
  EXPECT_EQ(Log::CountContaining("'Hero/hero_name_99'"), 1u);

  // A text only in VietNamese: English readers see the key.
  EXPECT_EQ(Localization::Get("Tut/tut_said_1"), "Chào");
  Localization::SetLanguage("English");
  // English is the last language tried; the VietNamese text is not used in its place.
  EXPECT_EQ(Localization::Get("Tut/tut_said_1"), "Tut/tut_said_1");

  // A language no file has shows English, with one line for the language.
  Log::Clear();
  Localization::SetLanguage("French");
  EXPECT_EQ(Localization::Get("Hero/hero_name_1"), "Tom");
  EXPECT_EQ(Localization::Get("Item/item_name_2"), "Gold");
  // Both lookups miss in French, yet the one line names the language, not the keys.
  EXPECT_EQ(Log::CountContaining("l10n:"), 1u);
  EXPECT_TRUE(Log::Contains("'French'"));
}

TEST_F(LocalizationTest, LaterFilesAddAndOverrideByColumnName) {
  Localization::LoadFromText("hub.csv", "key,English,VietNamese\nHub/play,Play,Chơi\nHub/shop,Shop,Cửa hàng\n");
  // Columns in another order, and one language only.
  Localization::LoadFromText("names.csv", "key,VietNamese,English\nHub/play,Bắt đầu,Start\n");
  // Without an English column, this file replaces only the VietNamese text of Hub/shop.
  Localization::LoadFromText("extra.csv", "key,VietNamese\nHub/shop,Tiệm\n");
  EXPECT_TRUE(Log::Contains("l10n: names.csv line 2: duplicate key 'Hub/play'"));
  EXPECT_EQ(Localization::Get("Hub/play"), "Start");
  EXPECT_EQ(Localization::Get("Hub/shop"), "Shop") << "a file without English keeps the earlier English";
  Localization::SetLanguage("VietNamese");
  EXPECT_EQ(Localization::Get("Hub/play"), "Bắt đầu");
  EXPECT_EQ(Localization::Get("Hub/shop"), "Tiệm");
}

TEST_F(LocalizationTest, ListsItsLanguagesInTableOrderAndAnswersWhetherItHasOne) {
  Localization::LoadFromText("a.csv", "key,VietNamese,English\nHub/play,Chơi,Play\n");
  Localization::LoadFromText("b.csv", "key,English,Français\nHub/play,Play,Jouer\n");
  // Languages stand in the order they first appear: b.csv repeats English, which keeps its place,
  // and adds Français at the end.
  EXPECT_EQ(Localization::Languages(), (std::vector<std::string>{"VietNamese", "English", "Français"}));
  EXPECT_TRUE(Localization::HasLanguage("Français"));
  EXPECT_FALSE(Localization::HasLanguage("français")) << "names match exactly";
  EXPECT_FALSE(Localization::HasLanguage(""));

  // Unloaded, the list loads the shipped files first.
  Localization::Clear();
  // Depends on the real asset files, so adding a language there changes this list.
  EXPECT_EQ(Localization::Languages(), (std::vector<std::string>{"English", "VietNamese"}));
}

TEST_F(LocalizationTest, BadRowsAreLoggedAndSkipped) {
  Localization::LoadFromText("bad.csv",
                             "key,English\n"
                             "A,Hello, world\n"
                             ",orphan text\n"
                             "B\n");
  // The unquoted comma makes three cells. The surplus one is dropped, but the row still gives its
  // first text.
  EXPECT_EQ(Localization::Get("A"), "Hello");
  EXPECT_TRUE(Log::Contains("bad.csv line 2: 3 cells for 2 columns"));
  EXPECT_TRUE(Log::Contains("bad.csv line 3: a row without a key"));
  EXPECT_EQ(Localization::Get("B"), "B") << "a row with no text falls back to its key";
}

TEST_F(LocalizationTest, LoadsEveryCsvOfTheAssetsFolderInNameOrderOnFirstUse) {
  std::string pattern = (std::filesystem::temp_directory_path() / "cats-l10n-XXXXXX").string();
  // mkdtemp replaces the X's in place, so it needs a writable string, which then holds the real
  // path.
  ASSERT_TRUE(mkdtemp(pattern.data()));
  const std::filesystem::path root = pattern;
  std::filesystem::create_directories(root / "localization");
  // Written before a_names.csv, so creation order would give the wrong winner. The temporary
  // stream closes at the end of the statement, so the text is on disk before the first lookup.
  std::ofstream(root / "localization" / "b_hub.csv") << "key,English\nHub/play,Later\nHub/exit,Exit\n";
  std::ofstream(root / "localization" / "a_names.csv") << "key,English\nHub/play,Earlier\n";
  // Has the form of a table, so reading it by mistake would change Hub/exit.
  std::ofstream(root / "localization" / "README.md") << "key,English\nHub/exit,not a table\n";
  Assets::SetRoot(root);

  EXPECT_EQ(Localization::Get("Hub/play"), "Later");
  EXPECT_EQ(Localization::Get("Hub/exit"), "Exit");
  EXPECT_TRUE(Log::Contains("b_hub.csv line 2: duplicate key 'Hub/play'"));

  // Without this the loaded table would still answer, and the missing folder would never be tried.
  Localization::Clear();
  std::filesystem::remove_all(root);
  Log::Clear();
  EXPECT_EQ(Localization::Get("Hub/play"), "Hub/play") << "no folder: keys show as themselves";
  EXPECT_TRUE(Log::Contains("l10n: no localisation files"));
  // The folder is gone, so later tests must not inherit it as their root.
  Assets::SetRoot({});
}

}  // namespace
}  // namespace engine
