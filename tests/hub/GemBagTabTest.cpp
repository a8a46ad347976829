// The gem bag tab: slots, kind tabs and entries, the refusals of Add, adding and taking out with
// their floating texts, the bag-full take-out, the selection across rebuilds and the info bubble.
#include "GemTabsFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"

namespace {

// Drives the gem bag tab by calling its button handlers and simulating presses, then compares
// three views of the result: the entries and slot pictures on screen, the records as saved, and
// the toasts or floating texts spawned. Opening the tab through the fixture writes the save first
// and lets the tab start, so a test begins from the gems it names. Ids 8 to 10 belong to kind one,
// 11 to 13 to kind two and 14 to 16 to kind three. These two colours tell an added gem's text
// (yellow) from a removed one's (blue).
constexpr engine::Color kYellow{1.f, 1.f, 0.f, 1.f};
constexpr engine::Color kBlue{0.f, 0.f, 1.f, 1.f};

// Ids count from 1 while the list counts from 0, so gem 9 reads row 8. An id of 0, the mark of an
// empty slot, must not be passed in.
std::string GemSprite(int id) { return DataManager::Instance.Value()->produceDataGet.lstProduce[id - 1].pathAsset; }

// Gives the first live match or null, so a null result also proves that an action spawned no text.
// The pointer is raw: a test that lets time pass has to hold the object in a Ref instead.
engine::GameObject* FloatingText() {
  for (const auto& object : engine::Engine::Get().Objects()) {
    if (!object->IsDestroyed() && object->Name() == "FloatingText") return object.get();
  }
  return nullptr;
}

}  // namespace

TEST_F(GemTabsTest, TheTabStartsOnKindOneWithTheHerosSlotsAndTheFirstGemSelected) {
  PanelBag& bag = OpenBag(
      2,
      [](HeroInfo_Save& roster) {
        // Heroes are stored from index 0, so index 1 is hero 2, the one opened. The three values
        // cover a valid gem, an empty slot and an id that is no gem.
        roster.heroInfo[1].slot = {9, 0, 99};
      },
      BagOf({10, 8, 9}, {11}, {}));
  EXPECT_EQ(ChosenKind(bag), 0);
  ASSERT_EQ(bag.lstItem.size(), 9u);
  EXPECT_EQ(ShownIds(bag.lstItem), (Ids{10, 8, 9, 0, 0, 0, 0, 0, 0}));
  // The list has nine entries whatever the bag holds; those past the last gem keep id 0 and hide
  // their picture. With three gems, positions 0 to 2 show one and only position 0 carries the
  // selection mark.
  for (std::size_t i = 0; i < bag.lstItem.size(); ++i) {
    EXPECT_EQ(bag.lstItem[i]->idPos, static_cast<int>(i));
    EXPECT_EQ(ShownImage(bag.lstItem[i]->itemImage), i < 3) << i;
    EXPECT_EQ(Shown(bag.lstItem[i]->selectedObject), i == 0) << i;
  }
  EXPECT_EQ(bag.lstItem[0]->itemImage->SpritePath(), GemSprite(10));
  EXPECT_EQ(bag.itemSelected.Get(), bag.lstItem[0].Get());
  // Slot 1 holds a gem, slot 2 is empty, slot 3 a damaged value: no picture and a log line.
  EXPECT_TRUE(ShownImage(bag.slotImage[0]));
  EXPECT_EQ(bag.slotImage[0]->SpritePath(), GemSprite(9));
  EXPECT_FALSE(ShownImage(bag.slotImage[1]));
  EXPECT_FALSE(ShownImage(bag.slotImage[2]));
  EXPECT_TRUE(engine::Log::Contains("holds 99, not a gem"));
  EXPECT_FALSE(Shown(bag.bgInfoGemStoneObject));
}

TEST_F(GemTabsTest, AnEmptyKindListShowsNineEmptyEntriesAndAddAndPressesDoNothing) {
  // Kind one is empty but kind two holds a 12, so an Add that reached into another kind's list
  // would show up in the saved damage gems.
  PanelBag& bag = OpenBag(5, {}, BagOf({}, {12}, {}));
  EXPECT_EQ(ShownIds(bag.lstItem), Ids(9, 0));
  EXPECT_FALSE(bag.itemSelected);
  for (const auto& entry : bag.lstItem) EXPECT_FALSE(ShownImage(entry->itemImage));
  bag.ButtonAdd();
  EXPECT_EQ(SavedHero(5).slot, (Ids{0, 0, 0}));
  EXPECT_EQ(SavedIds(1), (Ids{12}));
  // With nothing selected Add ends silently; neither refusal toast may appear.
  EXPECT_EQ(Toasts(PanelBag::kFullSlotKey) + Toasts(PanelBag::kNotUnlockKey), 0);
  // The returned button proves the press did land on the empty entry, so the bubble stays hidden
  // by the entry's own decision and not because the press missed.
  EXPECT_EQ(engine::UiInput::Press(Centre(*bag.lstItem[0])),
            bag.lstItem[0]->GetGameObject()->GetComponent<engine::Button>());
  EXPECT_FALSE(Shown(bag.bgInfoGemStoneObject));
  engine::UiInput::Release({0.f, 0.f});
}

TEST_F(GemTabsTest, AddRefusesALockedHeroFirstThenFullSlots) {
  struct Case {
    const char* name;
    bool unlocked;
    Ids slots;
    const char* toast;
  };
  // The first case meets both reasons for refusal at once and expects the locked toast, which
  // fixes the order of the two checks.
  const Case cases[] = {
      {"locked with full slots", false, {8, 11, 14}, PanelBag::kNotUnlockKey},
      {"locked with room", false, {0, 0, 0}, PanelBag::kNotUnlockKey},
      {"unlocked with full slots", true, {9, 12, 8}, PanelBag::kFullSlotKey},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case rewrites the save and loads the hub again. The first two cases expect the same
    // text, so a toast left over from the first would raise the second count to 2.
    PanelBag& bag = OpenBag(6, [&c](HeroInfo_Save& roster) {
      roster.heroInfo[5].isUnlock = c.unlocked;
      roster.heroInfo[5].slot = c.slots;
    });
    // Without a selection Add returns before any refusal, and the case would test nothing.
    ASSERT_TRUE(bag.itemSelected);
    const Ids before = SavedIds(0);
    bag.ButtonAdd();
    EXPECT_EQ(Toasts(c.toast), 1);
    EXPECT_EQ(SavedHero(6).slot, c.slots);
    EXPECT_EQ(SavedIds(0), before);
    EXPECT_FALSE(FloatingText());
  }
}

TEST_F(GemTabsTest, AnAddFromKindThreeShowsKindThreeAgainWithItsFirstGemSelected) {
  PanelBag& bag = OpenBag(5, {}, BagOf({8}, {11}, {14, 15, 16, 14}));
  bag.ButtonBag3();
  // Selects the 15 at position 1. The click comes after the tab switch because the switch rebuilds
  // the list and its selection.
  bag.lstItem[1]->ButtonClick();
  EXPECT_FALSE(Shown(bag.lstItem[0]->selectedObject));
  EXPECT_TRUE(Shown(bag.lstItem[1]->selectedObject));
  bag.ButtonAdd();
  EXPECT_EQ(SavedHero(5).slot, (Ids{15, 0, 0})) << "the first empty slot, whatever the kind";
  // Only the chosen 15 leaves; the gems behind it move up and both 14s stay.
  EXPECT_EQ(SavedIds(2), (Ids{14, 16, 14}));
  EXPECT_EQ(ChosenKind(bag), 2);
  EXPECT_EQ(ShownIds(bag.lstItem), (Ids{14, 16, 14, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(bag.itemSelected.Get(), bag.lstItem[0].Get());
  EXPECT_TRUE(ShownImage(bag.slotImage[0]));
  EXPECT_EQ(bag.slotImage[0]->SpritePath(), GemSprite(15));

  // No frame has run since the Add, so the position read here is where the text starts.
  engine::GameObject* text = FloatingText();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetTransform()->Parent(), bag.GetTransform());
  EXPECT_EQ(text->GetTransform()->LocalPosition().y, -120.f);
  auto* label = text->GetComponent<engine::Text>();
  EXPECT_EQ(label->GetText(), engine::Localization::Get("Main/hero_ui_hero_addGem_15"));
  EXPECT_EQ(label->GetColor(), kYellow);
  // The Ref turns false once the object is destroyed, which makes the check after the text's
  // lifetime possible where the raw pointer would dangle.
  engine::Ref<engine::GameObject> ref(text);
  RunSeconds(0.5f);
  ASSERT_TRUE(ref);
  EXPECT_NEAR(ref->GetTransform()->LocalPosition().x, -120.f, 1e-3f);
  EXPECT_GT(ref->GetTransform()->LocalPosition().y, -120.f);
  // Brings the total to 1.1 seconds, just past the text's life of one second.
  RunSeconds(0.6f);
  EXPECT_FALSE(ref) << "gone after a second";
}

TEST_F(GemTabsTest, TakingADamageGemOutShowsTheDamageTabWithTheGemLast) {
  PanelBag& bag = OpenBag(
      5,
      [](HeroInfo_Save& roster) {
        roster.heroInfo[4].slot = {0, 12, 0};
      },
      BagOf({8, 9}, {11, 13, 11}, {}));
  bag.ButtonSlot1();  // an empty slot
  EXPECT_EQ(ChosenKind(bag), 0);
  EXPECT_FALSE(FloatingText());
  // The 12 goes back to the list of its own kind, at the end, although kind one is on show. The
  // tab then switches to that kind.
  bag.ButtonSlot2();
  EXPECT_EQ(SavedHero(5).slot, (Ids{0, 0, 0}));
  EXPECT_EQ(SavedIds(1), (Ids{11, 13, 11, 12}));
  EXPECT_EQ(ChosenKind(bag), 1);
  EXPECT_EQ(ShownIds(bag.lstItem), (Ids{11, 13, 11, 12, 0, 0, 0, 0, 0}));
  // The rebuilt list selects its first gem, not the one just returned.
  EXPECT_EQ(bag.itemSelected.Get(), bag.lstItem[0].Get());
  EXPECT_FALSE(ShownImage(bag.slotImage[1]));
  engine::GameObject* text = FloatingText();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetComponent<engine::Text>()->GetText(), engine::Localization::Get("Main/hero_ui_hero_removeGem_12"));
  EXPECT_EQ(text->GetComponent<engine::Text>()->GetColor(), kBlue);
}

TEST_F(GemTabsTest, TakingAGemOutIntoAFullListKeepsItInItsSlot) {
  // The full save: nine gems of each kind, hero 1 holding 8, 11 and 14.
  PanelBag& bag = OpenBag(1);
  // Slot 1 holds a kind-one gem, so leaving kind one first makes an unwanted jump to the gem's own
  // tab visible.
  bag.ButtonBag2();
  bag.ButtonSlot1();
  EXPECT_EQ(Toasts(PanelBag::kBagFullKey), 1);
  EXPECT_EQ(SavedHero(1).slot, (Ids{8, 11, 14}));
  // Nine gems are the limit of a kind. The refused take-out must change neither the list nor the
  // slot, or a gem would be lost or doubled.
  EXPECT_EQ(SavedIds(0).size(), 9u);
  EXPECT_EQ(ChosenKind(bag), 1) << "no tab change";
  EXPECT_TRUE(ShownImage(bag.slotImage[0]));
  EXPECT_FALSE(FloatingText());
}

TEST_F(GemTabsTest, ASelectionDoesNotOutliveItsList) {
  PanelBag& bag = OpenBag(5, {}, BagOf({8, 9, 10}, {}, {}));
  // Selects the 10. If that selection survived the switch below, Add would slot a gem that is no
  // longer on show.
  bag.lstItem[2]->ButtonClick();
  bag.ButtonBag2();  // an empty list: nothing selected
  EXPECT_FALSE(bag.itemSelected);
  bag.ButtonAdd();
  EXPECT_EQ(SavedHero(5).slot, (Ids{0, 0, 0}));
  EXPECT_EQ(SavedIds(0), (Ids{8, 9, 10}));
  EXPECT_FALSE(FloatingText());
}

TEST_F(GemTabsTest, PressingAGemShowsItsBubbleUntilAReleaseAnywhere) {
  PanelBag& bag = OpenBag(5, {}, BagOf({8, 10}, {}, {}));
  ButtonItem& entry = *bag.lstItem[1];
  ASSERT_NE(engine::UiInput::Press(Centre(entry)), nullptr);
  EXPECT_TRUE(Shown(bag.bgInfoGemStoneObject));
  EXPECT_EQ(TextOf(bag.nameGemStoneText), engine::Localization::Get("Item/item_name_10"));
  EXPECT_EQ(TextOf(bag.infoGemStoneText), engine::Localization::Get("Main/hero_ui_hero_infoGem_10"));
  // The line above looks up the same key on both sides and would accept any wording; the literal
  // pins the text a player reads.
  EXPECT_EQ(TextOf(bag.infoGemStoneText), "Slotted in a hero: health +500");
  EXPECT_EQ(bag.itemSelected.Get(), bag.lstItem[0].Get()) << "a press does not select";
  // The release lands on a different entry from the one pressed, so hiding the bubble cannot
  // depend on where the finger lifts.
  engine::UiInput::Release(Centre(*bag.lstItem[5]));  // slid off onto an empty entry
  EXPECT_FALSE(Shown(bag.bgInfoGemStoneObject));
}
