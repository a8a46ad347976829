// The friend zone: the receive buttons and greying each roster gives, the claims with their gem
// check, the hub's dot on close, the two copies of the groups, and the stacked health bonus.
#include <array>
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "data/FriendZone_Save.h"
#include "data/HeroInfo_Save.h"
#include "data/HeroRecipe.h"
#include "data/ItemBags_Save.h"
#include "economy/PanelFriendZone.h"
#include "engine/ui/Material.h"

namespace {

// Each test prepares the save or the store first and only then opens the screen, since the looks
// of the buttons are read from the roster and the claim flags in force at that moment.
class FriendZoneScreenTest : public ScreensTest {
 protected:
  // The full save with the given flags and hero 17 locked or not, the hub started.
  void LoadWith(std::vector<bool> flags, bool hero17 = true) {
    // The order matters: the full save goes down first, the two records are then written over it,
    // and the hub loads last so that it starts from the edited state.
    full_save::Write();
    SavedRecords::Write(SaveKeys::kFriendZone, FriendZone_Save(std::move(flags)));
    auto roster = Saved<HeroInfo_Save>(SaveKeys::kHeroInfo);
    // Hero ids count from 1 and the list from 0, so hero 17 sits at index 16.
    roster.heroInfo[16].isUnlock = hero17;
    SavedRecords::Write(SaveKeys::kHeroInfo, roster);
    LoadNow(hub_content::kMain);
    RunFrames(1);
  }
  PanelFriendZone* Open() {
    EXPECT_TRUE(Press("ButtonFriendZone"));
    RunFrames(1);
    return Live<PanelFriendZone>();
  }
  // A failed ASSERT in a helper ends only the helper, so a test goes on after a Close that found
  // no button.
  void Close() {
    ASSERT_TRUE(Press("ButtonClose"));
    RunFrames(1);
  }
  enum class Look { Template, Claimable, Hidden };
  // Activity is read before interactability, because a hidden button may still be interactable.
  // Template therefore means shown but not pressable, the look of a group whose roster is
  // incomplete.
  static Look LookOf(const PanelFriendZone& panel, int group) {
    const engine::Button* button = panel.receiveBtn[static_cast<std::size_t>(group)].Get();
    if (!button->GetGameObject()->ActiveSelf()) return Look::Hidden;
    return button->Interactable() ? Look::Claimable : Look::Template;
  }
  static std::vector<Look> Looks(const PanelFriendZone& panel) {
    std::vector<Look> looks;
    for (int g = 0; g < PanelFriendZone::kGroups; ++g) looks.push_back(LookOf(panel, g));
    return looks;
  }
};

TEST_F(FriendZoneScreenTest, EachRosterSetsTheButtonsAndGreysTheLockedHeroes) {
  using L = Look;
  // No group complete: a roster of heroes 1 to 3.
  full_save::Write();
  LoadNow(hub_content::kMain);
  RunFrames(1);
  // The reset leaves hero 1 unlocked, and the two calls after it bring the roster to 1, 2 and 3.
  // This goes through the store once the hub is loaded, so the screen opened next meets it.
  Store().ResetHero("");
  Store().UnlockHero(2);
  Store().UnlockHero(3);
  PanelFriendZone* panel = Open();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(Looks(*panel), (std::vector<Look>{L::Template, L::Template, L::Template, L::Template, L::Template}));
  for (const auto& image : panel->groupImage2) {
    // The hero id is what follows the first five characters of the object's name. Comparing the
    // two conditions for equality checks both ways: hero 17 must be grey and every other hero in
    // this group must not be.
    const int id = std::stoi(image->GetGameObject()->Name().substr(5));
    EXPECT_EQ(image->GetMaterial() == Main().grayMaterial, id == 17) << id;
  }
  EXPECT_EQ(panel->groupImage3[0]->GetMaterial(), Main().grayMaterial);
  Close();

  // The full save: groups 0 and 1 claimed, 3 and 4 complete, 2 not.
  LoadWith({true, true, false, false, false});
  panel = Open();
  // A saved claim hides the button whatever the roster is. An unclaimed group is claimable only
  // when complete, so group 2, which lacks a hero even on the full save, keeps its template look.
  EXPECT_EQ(Looks(*panel), (std::vector<Look>{L::Hidden, L::Hidden, L::Template, L::Claimable, L::Claimable}));
  EXPECT_EQ(panel->receiveBtn[3]->GetGameObject()->GetComponent<engine::Image>()->SpritePath(), panel->activeSprite);
  EXPECT_EQ(panel->groupImage4[1]->GetMaterial(), nullptr) << "hero 1 unlocked";
}

TEST_F(FriendZoneScreenTest, HeroSeventeenCompletesGroupsOneAndThreeEachClaimedByItsButton) {
  using L = Look;
  LoadWith({false, false, false, false, false}, false);
  PanelFriendZone* panel = Open();
  // Without hero 17, groups 1 and 3 wait. Group 2 waits as well, but for another hero, because it
  // stays unchanged after the unlock below.
  EXPECT_EQ(Looks(*panel), (std::vector<Look>{L::Claimable, L::Template, L::Template, L::Template, L::Claimable}));
  Close();
  Store().UnlockHero(17);
  panel = Open();
  EXPECT_EQ(Looks(*panel), (std::vector<Look>{L::Claimable, L::Claimable, L::Template, L::Claimable, L::Claimable}));

  const int gold = Store().GetGold();
  Store().RemoveItemBag(Store().itemBags.lstItem3.front().id, 0);  // room for group 1's gem 16
  ASSERT_TRUE(Press("ReceiveButton_1"));
  ASSERT_TRUE(Press("ReceiveButton_3"));
  EXPECT_EQ(Looks(*panel), (std::vector<Look>{L::Claimable, L::Hidden, L::Template, L::Hidden, L::Claimable}));
  EXPECT_EQ(Saved<FriendZone_Save>(SaveKeys::kFriendZone).isReceive,
            (std::vector<bool>{false, true, false, true, false}));
  // The two claims together bring 5000 gold and one gem, so the sum also shows that neither was
  // paid twice by its press.
  EXPECT_EQ(Store().GetGold(), gold + 5000);
  EXPECT_EQ(Saved<ItemBags_Save>(SaveKeys::kItemBags).lstItem3.back().id, 16);
  // These calls go straight to the handler, past the buttons that are now hidden, so it is the
  // saved claim that has to refuse them.
  panel->ReceiveButton(3);
  panel->ReceiveButton(1);
  EXPECT_EQ(Store().GetGold(), gold + 5000) << "each group pays once";
  // One gem was taken out for room and gem 16 took its place, so the list is back at nine.
  EXPECT_EQ(Saved<ItemBags_Save>(SaveKeys::kItemBags).lstItem3.size(), 9u);
}

TEST_F(FriendZoneScreenTest, AFullGemListKeepsTheClaimOpenUntilTheBagHasRoom) {
  LoadWith({false, true, false, false, false});
  PanelFriendZone* panel = Open();
  ASSERT_EQ(LookOf(*panel, 0), Look::Claimable);
  ASSERT_TRUE(Press("ReceiveButton_0"));
  EXPECT_EQ(ToastText(), Translated(PanelFriendZone::kBagFullKey));
  // A refused claim must leave both the saved flag and the button as they were. Setting the flag
  // before the bag check would lose the gift for good.
  EXPECT_FALSE(Saved<FriendZone_Save>(SaveKeys::kFriendZone).isReceive[0]);
  EXPECT_EQ(LookOf(*panel, 0), Look::Claimable);
  // Room has to be made in the list the gift goes to: gem 13 lands in lstItem2, while group 1's
  // gem 16 lands in lstItem3.
  Store().RemoveItemBag(Store().itemBags.lstItem2.front().id, 0);  // gem 13 is a damage gem
  ASSERT_TRUE(Press("ReceiveButton_0"));
  EXPECT_TRUE(Saved<FriendZone_Save>(SaveKeys::kFriendZone).isReceive[0]);
  EXPECT_EQ(Saved<ItemBags_Save>(SaveKeys::kItemBags).lstItem2.back().id, 13);
}

TEST_F(FriendZoneScreenTest, TheHubsDotFollowsTheClaimsOnlyWhenTheScreenCloses) {
  LoadWith({true, true, false, false, false});
  EXPECT_TRUE(Shown(Main().redPointFriend));
  PanelFriendZone* panel = Open();
  ASSERT_NE(panel, nullptr);
  // With groups 0 and 1 claimed and group 2 incomplete, groups 3 and 4 are the only ones on offer,
  // so these two claims leave the dot nothing to announce.
  ASSERT_TRUE(Press("ReceiveButton_3"));
  ASSERT_TRUE(Press("ReceiveButton_4"));
  EXPECT_TRUE(Shown(Main().redPointFriend)) << "not before the close";
  Close();
  EXPECT_FALSE(Shown(Main().redPointFriend));
}

TEST_F(FriendZoneScreenTest, TheScreenAndTheHubHoldTheSameGroups) {
  LoadWith({true, true, false, false, false});
  PanelFriendZone* panel = Open();
  ASSERT_NE(panel, nullptr);
  const MainManager& main = Main();
  // The hub names its lists from 1 and the screen counts from 0, so group1 pairs with Group(0) and
  // group5 with Group(4).
  const std::vector<int>* hub[] = {&main.group1, &main.group2, &main.group3, &main.group4, &main.group5};
  for (int g = 0; g < PanelFriendZone::kGroups; ++g) EXPECT_EQ(panel->Group(g), *hub[g]) << g;
}

TEST_F(FriendZoneScreenTest, GroupsZeroAndFourRaiseHealthTwiceOverThroughTheStatFormula) {
  LoadWith({false, false, false, false, false});
  const Hero_Get& hero = Store().heroDataGet.lstHeroGet[0];
  const std::array<int, 3> noGems{0, 0, 0};
  // The hero, the numbers and the empty gem slots are the same here and in the later call, so a
  // difference between the results comes from the claim flags alone.
  const int base = HeroRecipe::Compute(hero, 10, 1, noGems, FriendZone_Save())[HeroRecipe::kHealth];
  // Group 0 gives a gem of this list, and without a free place its claim would be refused.
  Store().RemoveItemBag(Store().itemBags.lstItem2.front().id, 0);
  PanelFriendZone* panel = Open();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(Press("ReceiveButton_0"));
  ASSERT_TRUE(Press("ReceiveButton_4"));
  const auto flags = Saved<FriendZone_Save>(SaveKeys::kFriendZone);
  const int raised = HeroRecipe::Compute(hero, 10, 1, noGems, flags)[HeroRecipe::kHealth];
  // Each bonus is cut to a whole number before the next applies. A base of 104 gives 124.8, cut to
  // 124, then 148.8, cut to 148, where a single step of 1.44 would give 149.
  EXPECT_EQ(raised, static_cast<int>(static_cast<int>(base * 1.2) * 1.2)) << base;
  // Two bonuses of 20% that merely added up would reach 1.4 times the base, so passing that value
  // proves they multiply.
  EXPECT_GT(raised, base * 1.4);
}

}  // namespace
