// The profile screen: the avatar list, OK and close, the name field, the cloud button with its
// sign-in, and the stage-1 lesson that leads a new player from the first battle to the dial.
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "battle/modes/TutManager.h"
#include "data/HeroInfo_Save.h"
#include "economy/ButtonAvatar.h"
#include "economy/PanelSetAvatar.h"
#include "engine/core/Log.h"
#include "engine/render/RichText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Material.h"
#include "engine/ui/ScrollView.h"
#include "online/PanelSyncData.h"
#include "online/SyncController.h"
#include "platform/services/Services.h"

namespace {

// Plays the profile screen through a loaded hub by pressing its buttons, then checks where a
// choice lands: the panel's own fields, the avatar and name in the hub's corner, and the saved
// HeroInfo record. A tap on an avatar changes the panel and the corner at once, while the record
// changes on OK. The expectations lean on the full save's starting state, avatar 7 and the name
// "Captain Whiskers". With the save at stage 1 the screen is already open once the hub has run a
// frame, so those tests do not call Open first. After OK or close, a frame is run before the panel
// is expected to be gone.
class ProfileScreenTest : public ScreensTest {
 protected:
  // Loads the hub anew from the full save, so a test that calls this in a loop gets the starting
  // avatar and name back on each pass. The reference is good only until the panel closes; read
  // saved data or the hub after that.
  PanelSetAvatar& Open(const full_save::Options& options = {}) {
    LoadHub(options);
    RunFrames(1);
    Main().ButtonOpenPanelSetAvatar();
    RunFrames(1);
    PanelSetAvatar* panel = Live<PanelSetAvatar>();
    EXPECT_NE(panel, nullptr);
    return *panel;
  }
  // Hero ids start at 1 and the list at 0, so hero 7 is element 6. An id of 0, which the panel
  // uses for no choice, must not be passed in.
  static std::string AvatarOf(int idHero) { return Store().heroDataGet.lstHeroGet[static_cast<std::size_t>(idHero - 1)].avatar; }
  static std::string HubAvatar() { return Main().avatarImage->SpritePath(); }
  // Both the override flag and the exact sorting order must match. A null object, or one without a
  // canvas, counts as not raised.
  static bool Raised(engine::GameObject* object) {
    auto* canvas = object ? object->GetComponent<engine::Canvas>() : nullptr;
    return canvas && canvas->OverrideSorting() && canvas->SortingOrder() == TutManager::kRaisedSorting;
  }
  static TutManager& Tut() { return *TutManager::Instance.Value(); }
  // Scrolls the avatar row to bring hero `idHero`'s button into the middle, as a drag would, then
  // taps it.
  static bool TapAvatar(int idHero) {
    const std::string name = "ButtonAvatar_" + std::to_string(idHero);
    PanelSetAvatar* panel = Live<PanelSetAvatar>();
    engine::GameObject* object = Find(name.c_str());
    engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
    // A missing panel or button gives false, so the caller's ASSERT_TRUE reports it instead of the
    // test crashing on a null pointer.
    if (!panel || !button) return false;
    const engine::Rect view = panel->scr->ViewportRect();
    const engine::Rect rect = button->GetRect();
    engine::Vector2 offset = panel->scr->ScrollOffset();
    // Adds the distance from the middle of the view to the middle of the button. With a view from
    // 0 to 600 and a button at 850 that is 100 wide, the middles are 300 and 900, so the offset
    // grows by 600.
    offset.x += (rect.x + rect.width / 2) - (view.x + view.width / 2);
    panel->scr->SetScrollOffset(offset);
    return Press(name.c_str());
  }
};

TEST_F(ProfileScreenTest, TheListShowsUnlockedHeroesFirstAndOnlyThoseAnswer) {
  PanelSetAvatar& panel = Open();
  std::vector<int> order;
  for (int i = 0; i < panel.parentButtonAvatar->ChildCount(); ++i) {
    // Child order is the order on screen, so the ids are collected from the row itself and not
    // from the data it was built from.
    order.push_back(panel.parentButtonAvatar->GetChild(i)->GetGameObject()->GetComponent<ButtonAvatar>()->idHero);
  }
  ASSERT_EQ(order.size(), 30u);
  const std::vector<Sort>& views = Store().sortHero.lstIDHero;
  std::vector<int> expected = views[0].lstAllHero;
  // The first view holds the unlocked heroes and the second the locked ones: 21 and then 9 make
  // the 30 buttons.
  expected.insert(expected.end(), views[1].lstAllHero.begin(), views[1].lstAllHero.end());
  EXPECT_EQ(order, expected);
  EXPECT_EQ(views[0].lstAllHero.size(), 21u) << "heroes 1 to 20 and 24";

  auto* locked = Find("ButtonAvatar_25")->GetComponent<ButtonAvatar>();
  EXPECT_EQ(locked->heroImage->GetMaterial(), Main().grayMaterial);
  EXPECT_EQ(locked->heroImage->SpritePath(), AvatarOf(25));
  // An unlocked hero has no material set on its image, while a locked one carries the hub's gray
  // material.
  EXPECT_EQ(Find("ButtonAvatar_3")->GetComponent<ButtonAvatar>()->heroImage->GetMaterial(), nullptr);
  ASSERT_TRUE(TapAvatar(25));
  // Zero means that no avatar has been chosen in this visit, which is also why the hub still shows
  // the saved hero 7.
  EXPECT_EQ(panel.idHeroNow, 0) << "a locked hero does nothing";
  EXPECT_EQ(HubAvatar(), AvatarOf(7));
  ASSERT_TRUE(TapAvatar(3));
  EXPECT_EQ(panel.idHeroNow, 3);
  EXPECT_EQ(HubAvatar(), AvatarOf(3)) << "previewed on the hub at once";
  EXPECT_NE(Find("ButtonAvatar"), nullptr) << "the hub's own button keeps its name";
}

// The record keeps the typed text unchanged, and only the corner treats it: tags go through
// RichText::Literal so they show as characters, and an empty name is replaced by "Your Name".
// Without a tapped avatar the saved 7 must survive OK, not be overwritten by the panel's 0.
TEST_F(ProfileScreenTest, OkSavesTheNameAloneWithoutAnAvatarAndBothWithOne) {
  struct Case {
    const char* what;
    int tap;  // an avatar to tap first, or 0
    const char* typed;
    int savedAvatar;
    std::string cornerName;
  };
  const Case cases[] = {
      {"no avatar", 0, "Mittens", 7, engine::RichText::Literal("Mittens")},
      {"avatar 3", 3, "<b>Mittens</b>", 3, engine::RichText::Literal("<b>Mittens</b>")},
      {"emptied field", 0, "", 7, "Your Name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PanelSetAvatar& panel = Open();
    EXPECT_EQ(panel.randomNameText->GetText(), "Captain Whiskers");
    if (c.tap) {
      ASSERT_TRUE(TapAvatar(c.tap));
    }
    panel.randomNameText->SetText(c.typed);
    ASSERT_TRUE(Press("ButtonOK"));
    RunFrames(1);
    EXPECT_EQ(Live<PanelSetAvatar>(), nullptr) << "OK closes the screen";
    const auto saved = Saved<HeroInfo_Save>(SaveKeys::kHeroInfo);
    EXPECT_EQ(saved.idAvatar, c.savedAvatar);
    EXPECT_EQ(saved.nameUser, c.typed) << "saved as typed, even empty";
    EXPECT_EQ(HubAvatar(), AvatarOf(c.savedAvatar));
    EXPECT_EQ(TextOf(Main().userNameText), c.cornerName);
  }
}

// With no saved name the field is filled with the default text, and OK stores whatever the field
// holds. That differs from a field the player empties, which is saved as an empty string.
TEST_F(ProfileScreenTest, AFirstVisitShowsYourNameAndOkSavesItAsTheName) {
  PanelSetAvatar& panel = Open({.nameUser = ""});
  EXPECT_EQ(panel.randomNameText->GetText(), PanelSetAvatar::kDefaultName);
  ASSERT_TRUE(Press("ButtonOK"));
  EXPECT_EQ(Saved<HeroInfo_Save>(SaveKeys::kHeroInfo).nameUser, "Your Name");
}

TEST_F(ProfileScreenTest, CloseRestoresTheSavedAvatarAndSavesNothing) {
  PanelSetAvatar& panel = Open();
  // The tap has already changed the hub's avatar to hero 5, so closing must put 7 back and not
  // merely skip the save.
  ASSERT_TRUE(TapAvatar(5));
  panel.randomNameText->SetText("Nobody");
  ASSERT_TRUE(Press("ButtonClose"));
  RunFrames(1);
  EXPECT_EQ(Live<PanelSetAvatar>(), nullptr);
  const auto saved = Saved<HeroInfo_Save>(SaveKeys::kHeroInfo);
  EXPECT_EQ(saved.idAvatar, 7);
  EXPECT_EQ(saved.nameUser, "Captain Whiskers");
  EXPECT_EQ(HubAvatar(), AvatarOf(7));
  EXPECT_EQ(TextOf(Main().userNameText), engine::RichText::Literal("Captain Whiskers"));
}

TEST_F(ProfileScreenTest, TheFieldTakesTwentyCharactersAndARandomNameReplacesIt) {
  PanelSetAvatar& panel = Open();
  engine::InputField& field = *panel.randomNameText;
  EXPECT_EQ(field.CharacterLimit(), 20);
  // The field opens with "Captain Whiskers", 16 characters long, which would leave room for just 4
  // of the appended letters.
  field.SetText("");
  field.SetFocused(true);
  field.AppendText("abcdefghijklmnopqrstuvwxyz");
  // Of the 26 letters the first 20 are kept, ending at t; the rest are cut off and the text is not
  // refused as a whole.
  EXPECT_EQ(field.GetText(), "abcdefghijklmnopqrst");
  field.Submit();
  std::set<std::string> drawn;
  for (int i = 0; i < 40; ++i) {
    ASSERT_TRUE(Press("ButtonRandomName"));
    const std::string& name = field.GetText();
    EXPECT_NE(std::find(Store().RandomNames.begin(), Store().RandomNames.end(), name), Store().RandomNames.end())
        << name;
    drawn.insert(name);
  }
  // Forty draws from 50 names give about 28 different ones on average, so a bound of 10 leaves a
  // wide margin against an unlucky run.
  EXPECT_GT(drawn.size(), 10u) << "drawn at random among the 50";
}

// One fetch reports twice. The first false brings up the loading overlay; the second report takes
// it down, and opens the comparison panel if it is true.
TEST_F(ProfileScreenTest, TheCloudAnswerCountsItsFalseReportsAndOutlivesTheScreen) {
  MainManager& main = LoadHub();
  RunFrames(1);
  const std::string sync = RegisterScreen<PanelSyncData>("TestSyncData");
  // The hub opens the comparison panel by this name, so pointing it at the registered screen lets
  // the test count openings by name.
  main.strPanelSaveData = sync;
  struct Case {
    const char* what;
    bool second;
    int loading;  // the overlay live after the two reports
    int comparison;
  };
  for (const Case c : {Case{"false, false", false, 0, 0}, Case{"false, true", true, 0, 1}}) {
    SCOPED_TRACE(c.what);
    // Taken anew for each case, because the callback counts the reports of one fetch. A reused one
    // would treat the next case's first false as its third report.
    std::function<void(bool)> answer = PanelSetAvatar::CloudFetchCallback();
    answer(false);
    RunFrames(1);
    EXPECT_EQ(LiveNamed("PanelLoadData"), 1) << "the first false shows the overlay";
    answer(c.second);
    RunFrames(1);
    EXPECT_EQ(LiveNamed("PanelLoadData"), c.loading);
    EXPECT_EQ(LiveNamed("TestSyncData"), c.comparison);
    // A panel left over from this case would be counted again in the check after the loop.
    if (engine::GameObject* panel = Find("TestSyncData")) engine::Destroy(panel);
    RunFrames(1);
  }

  // The screen closes before the answer comes: the hub still gets it.
  main.ButtonOpenPanelSetAvatar();
  RunFrames(1);
  // Taken while the screen is open but answered for the second time after it has closed, so the
  // callback must not reach into the panel.
  std::function<void(bool)> late = PanelSetAvatar::CloudFetchCallback();
  late(false);
  Live<PanelSetAvatar>()->ButtonClose();  // the loading overlay covers its button
  RunFrames(1);
  late(true);
  RunFrames(1);
  EXPECT_EQ(LiveNamed("TestSyncData"), 1);
  EXPECT_EQ(LiveNamed("PanelLoadData"), 0);
}

// The lesson is a chain in which a press hands the arrow and the raised sorting to the next
// target: third avatar, random name, OK, then the hub's dial. A step that left its button raised
// would let the player press it out of turn.
TEST_F(ProfileScreenTest, StageOneLeadsFromTheThirdAvatarThroughTheNameToTheDial) {
  LoadHub({.tut = 1});
  RunFrames(1);
  PanelSetAvatar* panel = Live<PanelSetAvatar>();
  ASSERT_NE(panel, nullptr) << "the stage-1 opening shows the profile";
  TutManager& tut = Tut();
  // Index 2 is the third unlocked hero in display order, which need not be the hero with id 3.
  const int third = Store().sortHero.lstIDHero[0].lstAllHero[2];
  engine::GameObject* avatar = Find(("ButtonAvatar_" + std::to_string(third)).c_str());
  EXPECT_TRUE(Raised(avatar));
  ASSERT_NE(tut.tempArrowTut.Get(), nullptr);
  EXPECT_EQ(tut.tempArrowTut->GetTransform()->Parent(), avatar->GetTransform());
  // Dragging is locked so that the raised avatar and its arrow cannot be scrolled out of view.
  EXPECT_FALSE(panel->scr->Horizontal());
  EXPECT_TRUE(Shown(tut.parentTut)) << "the hub stays dimmed around the lesson";

  ASSERT_TRUE(Press(("ButtonAvatar_" + std::to_string(third)).c_str())) << "raised, so above the dimming";
  EXPECT_FALSE(Raised(avatar));
  EXPECT_TRUE(Raised(panel->buttonnRandomNameObject.Get()));
  EXPECT_EQ(tut.tempArrowTut->GetTransform()->Parent(), panel->buttonnRandomNameObject->GetTransform());

  ASSERT_TRUE(Press("ButtonRandomName"));
  EXPECT_FALSE(Raised(panel->buttonnRandomNameObject.Get()));
  EXPECT_TRUE(Raised(panel->buttonOkObject.Get()));
  EXPECT_TRUE(Raised(panel->randomNameText->GetGameObject()));
  EXPECT_EQ(tut.tempArrowTut->GetTransform()->Parent(), panel->buttonOkObject->GetTransform());
  // The name is drawn at random, so it is read here, before OK closes the panel, to compare with
  // the record later.
  const std::string name = panel->randomNameText->GetText();

  ASSERT_TRUE(Press("ButtonOK"));
  RunFrames(1);
  EXPECT_EQ(Live<PanelSetAvatar>(), nullptr);
  EXPECT_TRUE(Raised(tut.buttonDialObject.Get()));
  EXPECT_EQ(tut.tempArrowTut->GetTransform()->Parent(), tut.buttonDialObject->GetTransform());
  const auto saved = Saved<HeroInfo_Save>(SaveKeys::kHeroInfo);
  EXPECT_EQ(saved.idAvatar, third);
  EXPECT_EQ(saved.nameUser, name);
}

TEST_F(ProfileScreenTest, AStageOneRosterOfTwoPointsAtItsLastHero) {
  LoadHub({.tut = 1});
  RunFrames(1);
  // The panel opened with the full roster; it has to be closed and opened again to build its row
  // and lesson from the shortened one.
  Live<PanelSetAvatar>()->ButtonClose();  // under the lesson's dimming
  RunFrames(1);
  Store().ResetHero("");  // a damaged roster: fewer than three heroes unlocked
  Store().UnlockHero(2);
  Main().ButtonOpenPanelSetAvatar();
  RunFrames(1);
  const std::vector<int>& unlocked = Store().sortHero.lstIDHero[0].lstAllHero;
  ASSERT_FALSE(unlocked.empty());
  // Guards the setup: with three or more heroes the third would exist and the fallback to the last
  // one would not be tested.
  ASSERT_LT(unlocked.size(), 3u);
  const int last = unlocked.back();
  EXPECT_TRUE(Raised(Find(("ButtonAvatar_" + std::to_string(last)).c_str())));
}

}  // namespace
