// The comparison panel: both columns, the modes, Load, Save, close, cancel and the id copy; and the
// two scene runs against the double (the first loading screen's Load, the hub's Save).
#include <string>

#include "OnlineFixture.h"
#include "data/SaveKeys.h"
#include "engine/core/Resources.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/RichText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hub/PanelFirstLoading.h"
#include "online/PanelSyncData.h"
#include "support/save/FullSave.h"

using engine::PlayerPrefs;

// Checks the panel that compares the local game with the cloud copy, first alone and then inside
// the real scene flow. The panel tests prepare PlayerPrefs or the hub, place a bundle in
// SyncController::standardData, open the panel and read its labels and buttons. Load writes the
// bundle into PlayerPrefs, while Save sends the local data to the double. The state has to be in
// place before the panel opens, and a frame must run after a press before the number of live
// panels is counted.
class PanelSyncDataTest : public OnlineTest {
 protected:
  // Takes a plain int so that tests pick the mode by number: 0 offers Load and 1 offers Save. Each
  // call builds its own canvas and panel, so several panels can be open at once. The mode is set
  // before the frame runs, and the labels are read after it.
  PanelSyncData* Open(int syncType) {
    engine::GameObject* canvas = ui_widgets::Canvas("Opener", 0);
    engine::GameObject* object =
        engine::Instantiate(engine::Resources::Load(PanelSyncData::kPath), canvas->GetTransform());
    auto* panel = object->GetComponent<PanelSyncData>();
    panel->SetSyncType(static_cast<PanelSyncData::SyncType>(syncType));
    RunFrames(1);
    return panel;
  }
  static std::string Label(const engine::Ref<engine::Text>& label) { return label->GetText(); }
  static bool ButtonShown(const engine::Ref<engine::Button>& button) { return button->GetGameObject()->ActiveSelf(); }
  // Contacts no server: it puts the bundle where a finished download would leave it.
  static void Download(StandardData bundle) { SyncController::standardData = std::optional<StandardData>(bundle); }
};

// Before the hub: hero 1, "Unknown" and the stored currencies; the cloud side from the bundle.
TEST_F(PanelSyncDataTest, LoadModeWithoutTheStateStore) {
  SyncController::userOnline->userID = "fb-3";
  PlayerPrefs::SetInt(SaveKeys::kGold, 120);
  PlayerPrefs::SetInt(SaveKeys::kDiamond, 7);
  StandardData cloud;
  cloud.Gold = 777777;
  cloud.Diamond = 4321;
  cloud.HeroInfo.idAvatar = 12;
  // The markup in the name must come out as visible characters, so the label is compared with the
  // literal form and not with the raw text.
  cloud.HeroInfo.nameUser = "<color=#FF0000>Tom</color>";
  Download(cloud);
  PanelSyncData* panel = Open(0);
  EXPECT_EQ(Label(panel->_userID), "ID:fb-3");
  EXPECT_EQ(panel->_currentAvt->SpritePath(), "UI_yxw/gongyong/tx_h_1");
  EXPECT_EQ(Label(panel->_currentName), "Unknown");
  EXPECT_EQ(Label(panel->_currentGold), "120");
  EXPECT_EQ(Label(panel->_currentDiamond), "7");
  EXPECT_EQ(panel->_savedAvt->SpritePath(), "UI_yxw/gongyong/tx_h_12");
  EXPECT_EQ(Label(panel->_savedName), engine::RichText::Literal("<color=#FF0000>Tom</color>")) << "shown as typed";
  EXPECT_EQ(Label(panel->_savedGold), "777777");
  EXPECT_EQ(Label(panel->_savedDiamond), "4321");
  EXPECT_TRUE(ButtonShown(panel->_btnLoad));
  EXPECT_FALSE(ButtonShown(panel->_btnSave));

  ASSERT_TRUE(Press("ButtonLoad"));
  RunFrames(1);
  // Load has replaced the stored 120 with the cloud's amount.
  EXPECT_EQ(PlayerPrefs::GetInt(SaveKeys::kGold), 777777);
  EXPECT_EQ(LiveNamed("PanelSyncData"), 0) << "a Load that wrote closes the panel";
}

TEST_F(PanelSyncDataTest, WithoutABundleTheCloudColumnKeepsItsDashesAndLoadStays) {
  PanelSyncData* panel = Open(0);
  EXPECT_EQ(Label(panel->_savedName), "-");
  EXPECT_EQ(Label(panel->_savedGold), "-");
  // With no bundle to restore, Load leaves the panel open and shows no alert.
  ASSERT_TRUE(Press("ButtonLoad"));
  RunFrames(1);
  EXPECT_EQ(LiveNamed("PanelSyncData"), 1);
  EXPECT_TRUE(Alerts().empty());
  // Each round opens a second panel and closes one, so the count goes from 1 to 2 and back to 1.
  for (const char* button : {"ButtonCancel", "ButtonClose"}) {
    Open(0);
    ASSERT_TRUE(Press(button)) << button;
    RunFrames(1);
  }
  EXPECT_EQ(LiveNamed("PanelSyncData"), 1) << "the first one is still open; the others closed";
}

TEST_F(PanelSyncDataTest, NamesAvatarsModesAndTheIdCopy) {
  // An empty name is treated differently on each side: the local column shows it as it is, the
  // cloud column falls back to "Unknown".
  LoadHub({.nameUser = "", .idAvatar = 9});
  StandardData cloud;
  cloud.HeroInfo.idAvatar = 31;
  Download(cloud);
  SyncController::userOnline->userID = "a&b";
  PanelSyncData* panel = Open(1);
  EXPECT_EQ(panel->_currentAvt->SpritePath(), "UI_yxw/gongyong/tx_h_9");
  EXPECT_EQ(Label(panel->_currentName), "") << "an empty local name shows empty";
  EXPECT_EQ(Label(panel->_savedName), "Unknown");
  EXPECT_EQ(panel->_savedAvt->SpritePath(), "UI_yxw/gongyong/tx_h_1") << "outside 1-30: hero 1";
  EXPECT_FALSE(ButtonShown(panel->_btnLoad));
  EXPECT_TRUE(ButtonShown(panel->_btnSave));
  // 5 matches neither mode, so the buttons must stay as mode 1 left them.
  panel->SetSyncType(static_cast<PanelSyncData::SyncType>(5));
  EXPECT_TRUE(ButtonShown(panel->_btnSave)) << "another value changes no button";
  EXPECT_FALSE(ButtonShown(panel->_btnLoad));

  ASSERT_TRUE(Press("ButtonCopyID"));
  EXPECT_EQ(platform::Services::Clipboard().Text(), "ID:a&b");
  EXPECT_EQ(platform::Services::Simulated().alerts.Toasts().back(), "Successfully copied to clipboard");

  const std::string longName(100, 'x');
  EXPECT_EQ(PanelSyncData::ShownName(longName), std::string(64, 'x'));
  std::string accents;
  // 70 letters of two bytes each make 140 bytes. The limit counts 64 characters, so 128 bytes
  // remain; a limit in bytes would have kept just 32 letters.
  for (int i = 0; i < 70; ++i) accents += "\xC3\xA9";
  EXPECT_EQ(PanelSyncData::ShownName(accents), accents.substr(0, 128)) << "cut between characters";
  // The tagged name has 73 characters, of which 64 stay: the tag and 61 letters. The cut comes
  // before the markup is made literal, so whatever that step adds neither counts towards the limit
  // nor gets cut in half.
  const std::string tagged = "<b>" + std::string(70, 'y');
  EXPECT_EQ(PanelSyncData::ShownName(tagged), engine::RichText::Literal(tagged.substr(0, 64)));
}

// The hub from a full save, signed in: Save uploads exactly DataToJson's text under the overlay,
// then the panel closes; a failed Save closes it too.
TEST_F(PanelSyncDataTest, SaveInTheHubUploadsTheLocalBundle) {
  // The stored id and the one in memory name the same user, so the uploaded row is found under
  // "fb-hub" whichever of them is used.
  PlayerPrefs::SetInt(SaveKeys::kTypeLogin, 1);
  PlayerPrefs::SetString(SaveKeys::kUserID, "fb-hub");
  MainManager& main = LoadHub();
  SyncController::userOnline->userID = "fb-hub";
  RunFrames(2);
  main.CreatePanelSyncData(1);
  RunFrames(1);
  ASSERT_TRUE(Press("ButtonSave"));
  // Has to be checked before Settle, because the answer to the upload hides the overlay.
  EXPECT_TRUE(Shown(main.TempPanelLoadData)) << "the overlay while the upload runs";
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(Shown(main.TempPanelLoadData));
  EXPECT_EQ(LiveNamed("PanelSyncData"), 0);
  EXPECT_EQ(server->CloudField("fb-hub", "standardData"), SyncController::DataToJson());
  EXPECT_EQ(server->CloudField("fb-hub", "userName"), "Captain Whiskers") << "the roster's player name";
  EXPECT_EQ(server->CloudField("fb-hub", "isBlock"), "0");
  // Fatal, because back() on an empty list is undefined.
  ASSERT_FALSE(Alerts().empty());
  EXPECT_EQ(Alerts().back(), (platform::Alert{"Message", "Data has been saved successfully."}));

  server->SetFault("SetUserData", server_double::Fault{.kind = server_double::Fault::Kind::Status, .status = 500});
  main.CreatePanelSyncData(1);
  RunFrames(1);
  ASSERT_TRUE(Press("ButtonSave"));
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(Shown(main.TempPanelLoadData));
  EXPECT_EQ(LiveNamed("PanelSyncData"), 0);
  // The success alert from the first Save is still in the list, so the last entry is the one that
  // counts.
  EXPECT_EQ(Alerts().back(), (platform::Alert{"Error", SyncController::kCheckConnection}));
}

// The first loading screen with a cloud row: sign in, the overlay, the panel with the cloud's
// currencies, Load, start; the hub shows the restored gold.
TEST_F(PanelSyncDataTest, FirstLoadingRestoresTheCloudCopy) {
  // The row has no user name and the bundle holds just four keys, so the restore works from a
  // partial save.
  server->PutCloudRow("fb-cloud", "", R"({"Gold":777777,"Diamond":4321,"LevelGamePlay":12,"Tut":4})");
  platform::Services::Simulated().socialLogin.ScriptNextLogin({.userId = "fb-cloud", .userName = "Face"});
  // Held a moment, so that the overlay is seen while the download runs.
  server->SetFault("GetUserData", server_double::Fault{.kind = server_double::Fault::Kind::Stall,
                                                       .stall = std::chrono::milliseconds(1000)});
  LoadNow(hub_content::kSplash);
  RunFrames(2);
  ASSERT_EQ(Scene(), hub_content::kFirstLoading);
  // Simulated time, advanced frame by frame, unlike the stall above, which runs in real time.
  RunSeconds(3.2f);
  ASSERT_TRUE(Press("ButtonLogin"));
  RunFrames(1);
  ASSERT_TRUE(Press("_loginWithFacebook"));
  RunFrames(3);
  EXPECT_EQ(LiveNamed("PanelLoadData"), 1) << "the overlay while the download runs";
  // The limit of five real seconds leaves ample room for the one-second stall.
  ASSERT_TRUE(WaitFor([&] { return LiveNamed("PanelSyncData") == 1; }));
  RunFrames(1);
  auto* panel = engine::Engine::Get().FindObjectOfType<PanelSyncData>();
  EXPECT_EQ(panel->_savedGold->GetText(), "777777");
  EXPECT_EQ(panel->_savedDiamond->GetText(), "4321");
  EXPECT_EQ(LiveNamed("PanelLoadData"), 0);
  ASSERT_TRUE(Press("ButtonLoad"));
  RunFrames(1);
  EXPECT_EQ(PlayerPrefs::GetInt(SaveKeys::kGold), 777777);
  ASSERT_TRUE(Press("ButtonOpen"));
  RunFrames(3);
  ASSERT_EQ(Scene(), hub_content::kMain);
  // The value has travelled from the cloud row through PlayerPrefs into the hub's state store,
  // which is filled when the main scene loads.
  EXPECT_EQ(Store().GetGold(), 777777);
  EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::kUserID), "fb-cloud");
}
