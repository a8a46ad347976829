// The profile's and the settings' cloud buttons against the game-server double: the fetch with
// its loading overlay and comparison panel, a failed fetch, the sign-in first, an answer after
// the screen closed, and the upload with its indicator.
#include <string>
#include <vector>

#include "data/SaveKeys.h"
#include "economy/PanelSetAvatar.h"
#include "economy/PanelSetting.h"
#include "engine/prefs/PlayerPrefs.h"
#include "online/OnlineFixture.h"
#include "online/PanelSyncData.h"
#include "platform/services/SimulatedSocialLogin.h"

namespace {

using server_double::Fault;

// Runs the cloud buttons of two screens in a loaded hub against a server double, which holds the
// cloud rows, injects faults per action and records the actions it receives. A test first sets the
// user and any fault, because the request starts at the tap. What it checks between the tap and
// Settle is the state during the request, and what follows Settle is the state after the answer.
class CloudButtonsTest : public OnlineTest {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    LoadHub();
    RunFrames(1);
  }
  // Returns the first live component of the type, or null. Destroyed objects can still be in the
  // engine's list, so they are skipped and a closed panel counts as gone.
  template <class T>
  static T* Live() {
    for (const auto& object : engine::Engine::Get().Objects()) {
      if (object->IsDestroyed()) continue;
      if (T* component = object->GetComponent<T>()) return component;
    }
    return nullptr;
  }
  PanelSetAvatar* OpenProfile() {
    Main().ButtonOpenPanelSetAvatar();
    RunFrames(1);
    return Live<PanelSetAvatar>();
  }
  PanelSetting* OpenSettings() {
    EXPECT_TRUE(Press("ButtonSetting"));
    RunFrames(1);
    return Live<PanelSetting>();
  }
  // A user id kept by an earlier sign-in on this device, as the cloud client reads it at start.
  static void KnownUser(const std::string& id) {
    // SetUp has already loaded the hub, so the id goes both into the settings and straight into
    // the running client.
    engine::PlayerPrefs::SetString(SaveKeys::kUserID, id);
    SyncController::userOnline->userID = id;
  }
  static platform::SimulatedSocialLogin& Social() { return platform::Services::Simulated().socialLogin; }
};

TEST_F(CloudButtonsTest, TheProfileFetchesForAKnownUserAndOpensTheComparisonInSaveMode) {
  KnownUser("fb-1");
  server->PutCloudRow("fb-1", "Cloud Cat", R"({"Gold":777})");
  ASSERT_NE(OpenProfile(), nullptr);
  ASSERT_TRUE(Press("ButtonSaveData"));
  EXPECT_EQ(LiveNamed("PanelLoadData"), 1) << "the overlay shows while the request runs";
  ASSERT_TRUE(Settle());
  EXPECT_NE(Live<PanelSyncData>(), nullptr);
  EXPECT_EQ(LiveNamed("PanelLoadData"), 0);
  // The whole list is compared, so this also proves that the tap uploaded nothing.
  EXPECT_EQ(server->Actions(), std::vector<std::string>{"GetUserData"});
}

TEST_F(CloudButtonsTest, AFailedFetchRemovesTheOverlayAndOpensNoComparison) {
  KnownUser("fb-1");
  server->SetFault("GetUserData", Fault{.kind = Fault::Kind::Status, .status = 500});
  ASSERT_NE(OpenProfile(), nullptr);
  ASSERT_TRUE(Press("ButtonSaveData"));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Live<PanelSyncData>(), nullptr);
  EXPECT_EQ(LiveNamed("PanelLoadData"), 0);
  // Stops the test here when no alert came, since back() on an empty list is undefined.
  ASSERT_FALSE(Alerts().empty());
  EXPECT_EQ(Alerts().back().title, SyncController::kErrorTitle);
}

TEST_F(CloudButtonsTest, WithoutAUserTheProfileAsksForASignInAndHearsOneResultPerOpening) {
  PanelSetAvatar* panel = OpenProfile();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(Press("ButtonSaveData"));
  EXPECT_EQ(LiveNamed("PanelLogin"), 1);
  // This failed result uses up the one that the opened profile listens for, which is why the
  // success sent next starts no request.
  SyncController::EventLogin(false);
  RunFrames(1);
  EXPECT_NE(Live<PanelSetAvatar>(), nullptr) << "a failed sign-in leaves the screen as it was";
  // The id is set before the event, so a missing user cannot be the reason that no fetch follows.
  SyncController::userOnline->userID = "fb-2";
  SyncController::EventLogin(true);
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(server->Actions().empty()) << "a later success does not fetch";

  panel->ButtonClose();
  RunFrames(1);
  ASSERT_NE(OpenProfile(), nullptr);
  // The save button is not tapped again after reopening, so it is the opening itself that makes
  // the profile listen.
  SyncController::EventLogin(true);
  ASSERT_TRUE(Settle());
  // Only the first action is checked, because registering the unknown user may add others after
  // it.
  EXPECT_EQ(server->Actions().front(), "GetUserData") << "opened again, a sign-in fetches";
  EXPECT_NE(Live<PanelSyncData>(), nullptr) << "an unknown user is registered and compared";
}

TEST_F(CloudButtonsTest, AnAnswerAfterTheProfileClosedStillReachesTheHub) {
  KnownUser("fb-1");
  server->PutCloudRow("fb-1", "Cloud Cat", R"({"Gold":777})");
  // The stall holds the answer back long enough for the profile to close while the request is
  // still running.
  server->SetFault("GetUserData", Fault{.kind = Fault::Kind::Stall, .stall = std::chrono::milliseconds(200)});
  PanelSetAvatar* panel = OpenProfile();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(Press("ButtonSaveData"));
  panel->ButtonClose();  // under the loading overlay, as the device's back key would
  RunFrames(1);
  // The profile is gone before the answer arrives, so the comparison has to be opened by something
  // that outlives it.
  EXPECT_EQ(Live<PanelSetAvatar>(), nullptr);
  ASSERT_TRUE(Settle());
  EXPECT_NE(Live<PanelSyncData>(), nullptr);
  EXPECT_EQ(LiveNamed("PanelLoadData"), 0);
}

TEST_F(CloudButtonsTest, TheSettingsUploadShowsItsIndicatorUntilTheAnswerEitherWay) {
  Social().SetLoggedIn("fb-3", "Face");
  for (const bool fails : {false, true}) {
    SCOPED_TRACE(fails ? "failing" : "answered");
    // Only the second pass sets the fault, so the first runs against a server that answers
    // normally.
    if (fails) server->SetFault("SetUserData", Fault{.kind = Fault::Kind::Status, .status = 500});
    PanelSetting* panel = OpenSettings();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Press("ButtonSaveData"));
    EXPECT_TRUE(Shown(panel->loading)) << "shown as the request starts";
    ASSERT_TRUE(Settle());
    // The indicator belongs to the panel, so the settings stay open until this check and are
    // closed at the end of the pass.
    EXPECT_FALSE(Shown(panel->loading));
    if (!fails) {
      EXPECT_EQ(server->CloudField("fb-3", "userName"), "Captain Whiskers");
      EXPECT_EQ(Alerts().back().message, SyncController::kSaved);
    } else {
      EXPECT_EQ(Alerts().back().title, SyncController::kErrorTitle);
    }
    ASSERT_TRUE(Press("ButtonClose"));
    RunFrames(1);
  }
}

TEST_F(CloudButtonsTest, ClosingTheSettingsDuringAnUploadLosesNothing) {
  Social().SetLoggedIn("fb-4", "Face");
  server->SetFault("SetUserData", Fault{.kind = Fault::Kind::Stall, .stall = std::chrono::milliseconds(200)});
  ASSERT_NE(OpenSettings(), nullptr);
  ASSERT_TRUE(Press("ButtonSaveData"));
  ASSERT_TRUE(Press("ButtonClose"));
  RunFrames(1);
  EXPECT_EQ(Live<PanelSetting>(), nullptr);
  ASSERT_TRUE(Settle());
  // The row can only come from the upload begun before the close, as the test puts none there
  // itself.
  EXPECT_TRUE(server->HasCloudRow("fb-4"));
}

}  // namespace
