// The identity at creation, the sign-in event and the sign-in panel's buttons and attempts.
#include <string>
#include <vector>

#include "OnlineFixture.h"
#include "data/SaveKeys.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "online/PanelLogin.h"

using engine::PlayerPrefs;

// Presses the sign-in panel's buttons against simulated services and checks what a sign-in leaves
// behind: the event, the saved keys and the identity in memory. A typical test calls Listen and
// OpenPanel, scripts the service's answer, presses and runs a few frames, after which events holds
// the reported results. The identity, the handler list and the running state are static and
// outlast the panel, so tests with several rounds reset what the next round depends on.
class SignInTest : public OnlineTest {
 protected:
  PanelLogin* OpenPanel() {
    engine::GameObject* canvas = ui_widgets::Canvas("Opener", 0);
    engine::GameObject* object = engine::Instantiate(engine::Resources::Load(PanelLogin::kPath), canvas->GetTransform());
    RunFrames(1);
    return object ? object->GetComponent<PanelLogin>() : nullptr;
  }
  // Raising the event empties its handler list, so this must be called again before each further
  // sign-in whose result a test expects.
  void Listen() {
    SyncController::OnLoginResult->Add([this](bool result) { events.push_back(result); });
  }
  static platform::SimulatedSocialLogin& Social() { return platform::Services::Simulated().socialLogin; }
  static platform::SimulatedGamesService& Games() { return platform::Services::Simulated().games; }
  std::vector<bool> events;
};

TEST_F(SignInTest, TheIdentityComesFromTheSavedKeysAtCreation) {
  // A fresh service object, made after the keys are saved.
  engine::Destroy(SyncController::Instance->GetGameObject());
  RunFrames(1);
  engine::GameStatics::ResetAll();
  // Taken before the new service exists, as an earlier one may have reported already.
  const int activations = Social().ActivationReports();
  PlayerPrefs::SetString(SaveKeys::kUserID, "gp-7");
  PlayerPrefs::SetString(SaveKeys::kSignInUserName, "Mochi");
  platform::Services::Simulated().device.SetPlatformName("Android");
  (void)SyncController::Instance.Get();
  EXPECT_EQ(SyncController::userOnline->userID, "gp-7");
  EXPECT_EQ(SyncController::userOnline->userName, "Mochi");
  EXPECT_EQ(SyncController::platform.Value(), "Android");
  EXPECT_EQ(SyncController::version.Value(), platform::Services::Device().Version());
  RunFrames(2);
  EXPECT_EQ(Social().ActivationReports(), activations + 1) << "the activation is reported";
  EXPECT_TRUE(Games().IsActivated());
  EXPECT_FALSE(SyncController::IsLoggedIn()) << "a remembered id is no live login";
  // While the social login covers the game, game time stands still; uncovering starts it again.
  Social().CoverGame(true);
  RunFrames(2);
  EXPECT_EQ(engine::Time::TimeScale(), 0.f);
  Social().CoverGame(false);
  RunFrames(2);
  EXPECT_EQ(engine::Time::TimeScale(), 1.f);
}

// Which buttons show, by "typeLogin" and platform.
TEST_F(SignInTest, TheButtonsFollowTypeLoginAndThePlatform) {
  struct Case {
    const char* platformName;
    int typeLogin;
    bool google, gameCenter, facebook;
  };
  // Type 0 offers both ways in, 1 the Facebook button alone, 2 the games service alone. The
  // platform decides which games service: Game Center on IPhonePlayer, Google on the other two,
  // LinuxPlayer included.
  const Case cases[] = {
      {"Android", 0, true, false, true},       {"Android", 1, false, false, true},
      {"Android", 2, true, false, false},      {"IPhonePlayer", 0, false, true, true},
      {"IPhonePlayer", 1, false, false, true}, {"IPhonePlayer", 2, false, true, false},
      {"LinuxPlayer", 0, true, false, true},   {"LinuxPlayer", 1, false, false, true},
      {"LinuxPlayer", 2, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.platformName) + " " + std::to_string(c.typeLogin));
    platform::Services::Simulated().device.SetPlatformName(c.platformName);
    // Set before the panel is made, since it picks its buttons as it opens.
    PlayerPrefs::SetInt(SaveKeys::kTypeLogin, c.typeLogin);
    PanelLogin* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->_loginWithGoogle->ActiveSelf(), c.google);
    EXPECT_EQ(panel->_loginWithGameCenter->ActiveSelf(), c.gameCenter);
    EXPECT_EQ(panel->_loginWithFacebook->ActiveSelf(), c.facebook);
    engine::Destroy(panel->GetGameObject());
  }
}

TEST_F(SignInTest, AFirstSocialSignInSavesTheKeysThenTakesTheNameInMemory) {
  for (bool graphFails : {false, true}) {
    SCOPED_TRACE(graphFails ? "the graph query fails" : "the graph query answers");
    // An id left from the first pass would turn the second into a sign-in with a known id, which
    // saves nothing and leaves the panel open.
    SyncController::userOnline = UserOnline{};
    PlayerPrefs::DeleteAll();
    events.clear();
    Social().LogOut();
    Social().SetGraphFails(graphFails);
    Listen();
    OpenPanel();
    Social().ScriptNextLogin({.userId = "fb-1", .userName = "Face Name"});
    ASSERT_TRUE(Press("_loginWithFacebook"));
    RunFrames(3);
    EXPECT_EQ(events, (std::vector<bool>{true}));
    EXPECT_EQ(PlayerPrefs::GetInt(SaveKeys::kTypeLogin), 1);
    EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::kUserID), "fb-1");
    // The saved name stays empty even when the query answers: the name it brings goes to memory
    // and is not written to the key.
    EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::kSignInUserName), "");
    EXPECT_EQ(SyncController::userOnline->userName, graphFails ? "" : "Face Name") << "in memory only";
    EXPECT_EQ(LiveNamed("PanelLogin"), 0) << "the panel closed itself";
  }
  // One query per pass, the failing one included; its failure does not undo the sign-in.
  EXPECT_EQ(Social().GraphQueries(), (std::vector<std::string>{"me?fields=name", "me?fields=name"}));
}

TEST_F(SignInTest, AFirstGamesServiceSignInRaisesThenSaves) {
  Listen();
  OpenPanel();
  Games().ScriptNextSignIn({.userId = "gp-2", .userName = "Play Name"});
  ASSERT_TRUE(Press("_loginWithGoogle"));
  RunFrames(3);
  EXPECT_EQ(events, (std::vector<bool>{true}));
  EXPECT_EQ(PlayerPrefs::GetInt(SaveKeys::kTypeLogin), 2);
  EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::kUserID), "gp-2");
  // Here the name comes with the id in the service's answer and is saved, unlike the social
  // login's.
  EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::kSignInUserName), "Play Name");
  EXPECT_EQ(LiveNamed("PanelLogin"), 0);
}

// With an id already known: the games service reports at once, the social login after its own
// login; nothing is saved and the panel stays.
TEST_F(SignInTest, AKnownIdReportsSuccessAndThePanelStays) {
  SyncController::userOnline->userID = "remembered";
  PlayerPrefs::SetInt(SaveKeys::kTypeLogin, 2);
  Listen();
  OpenPanel();
  ASSERT_TRUE(Press("_loginWithGoogle"));
  // No frame has run since the press, so the result was reported at once, without a request to the
  // service.
  EXPECT_EQ(events, (std::vector<bool>{true}));
  EXPECT_EQ(Games().SignInRequests(), 0);
  Listen();
  Social().ScriptNextLogin({.userId = "fb-other"});
  PanelLogin* panel = engine::Engine::Get().FindObjectOfType<PanelLogin>();
  panel->OnLoginFacebookClicked();
  RunFrames(3);
  EXPECT_EQ(events, (std::vector<bool>{true, true}));
  // The social login is still asked, but the id it returns, "fb-other", does not replace the known
  // one.
  EXPECT_EQ(Social().LoginRequests(), 1);
  EXPECT_EQ(SyncController::userOnline->userID, "remembered");
  EXPECT_EQ(PlayerPrefs::GetInt(SaveKeys::kTypeLogin), 2);
  EXPECT_FALSE(PlayerPrefs::HasKey(SaveKeys::kUserID));
  EXPECT_EQ(LiveNamed("PanelLogin"), 1);
}

TEST_F(SignInTest, FailuresAlertAndKeepThePanelClosingRaisesNothing) {
  for (const char* button : {"_loginWithFacebook", "_loginWithGoogle"}) {
    SCOPED_TRACE(button);
    events.clear();
    platform::Services::Simulated().alerts.Clear();
    Listen();
    OpenPanel();
    Social().ScriptNextLogin({.succeeds = false, .cancelled = true});
    Games().ScriptNextSignIn({.succeeds = false});
    ASSERT_TRUE(Press(button));
    RunFrames(3);
    EXPECT_EQ(events, (std::vector<bool>{false}));
    ASSERT_EQ(Alerts().size(), 1u);
    EXPECT_EQ(Alerts()[0], (platform::Alert{"Login Failed", "Please check your connection and try again!"}));
    EXPECT_FALSE(PlayerPrefs::HasKey(SaveKeys::kTypeLogin));
    EXPECT_EQ(LiveNamed("PanelLogin"), 1);
    ASSERT_TRUE(Press("ButtonClose"));
    RunFrames(1);
  }
  events.clear();
  // The failures in the loop emptied the handler list, so the count of 1 below is the handler
  // added here, still present because closing raises no event.
  Listen();
  OpenPanel();
  ASSERT_TRUE(Press("ButtonClose"));
  RunFrames(1);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(SyncController::OnLoginResult->Count(), 1u) << "the subscriber keeps its handler";
}

// A sign-in that finishes after the panel closed still counts; a second press while one runs is
// ignored.
TEST_F(SignInTest, ACompletionAfterTheCloseStillSignsInAndPressesWhileRunningAreIgnored) {
  Listen();
  PanelLogin* panel = OpenPanel();
  ASSERT_TRUE(Press("_loginWithFacebook"));  // waits for the service's answer
  ASSERT_TRUE(PanelLogin::IsSignInRunning());
  // Called on the panel directly. The running state covers both services: a pending social login
  // holds back a games sign-in too.
  panel->OnLoginFacebookClicked();
  panel->OnLoginGoogleClicked();
  EXPECT_EQ(Social().LoginRequests(), 1);
  EXPECT_EQ(Games().SignInRequests(), 0);
  EXPECT_TRUE(engine::Log::Contains("press is ignored"));
  ASSERT_TRUE(Press("ButtonClose"));
  RunFrames(1);
  EXPECT_TRUE(events.empty());
  Social().AnswerLogin({.userId = "fb-late", .userName = "Late"});
  RunFrames(2);
  EXPECT_EQ(events, (std::vector<bool>{true}));
  EXPECT_EQ(SyncController::userOnline->userID, "fb-late");
  EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::kUserID), "fb-late");
  // Must be cleared even though the panel is gone, or later presses would go on being ignored.
  EXPECT_FALSE(PanelLogin::IsSignInRunning());

  // The same for the games service, whose answer here waits for the player.
  SyncController::userOnline = UserOnline{};
  // Identity and keys are both cleared: with an id still known, the games service would report at
  // once instead of waiting for the answer.
  PlayerPrefs::DeleteAll();
  Listen();
  OpenPanel();
  ASSERT_TRUE(Press("_loginWithGoogle"));
  ASSERT_TRUE(Games().IsSignInPending());
  ASSERT_TRUE(Press("ButtonClose"));
  RunFrames(1);
  Games().AnswerSignIn({.userId = "gp-late", .userName = "Late Play"});
  RunFrames(2);
  EXPECT_EQ(events, (std::vector<bool>{true, true}));
  EXPECT_EQ(PlayerPrefs::GetInt(SaveKeys::kTypeLogin), 2);
  EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::kSignInUserName), "Late Play");
}

TEST_F(SignInTest, TheEventCallsEachHandlerOnceAndEmptiesItsList) {
  SyncController::EventLogin(true);
  EXPECT_EQ(SyncController::OnLoginResult->Count(), 0u);
  auto handler = [this](bool r) { events.push_back(r); };
  SyncController::OnLoginResult->Add(handler);
  SyncController::OnLoginResult->Add(handler);
  // The same handler was added twice and is called twice for this raise. The list is empty
  // afterwards, so the true that follows reaches no handler.
  SyncController::EventLogin(false);
  SyncController::EventLogin(true);
  EXPECT_EQ(events, (std::vector<bool>{false, false}));
}

TEST_F(SignInTest, IsLoggedInPrefersTheSocialLoginAndKeepsTheName) {
  SyncController::userOnline->userName = "Kept";
  // Both services are signed in, and the social id wins. The name already held stays, although the
  // social login has "Face".
  Social().SetLoggedIn("fb-9", "Face");
  Games().SetSignedIn("gp-9", "Play");
  EXPECT_TRUE(SyncController::IsLoggedIn());
  EXPECT_EQ(SyncController::userOnline->userID, "fb-9");
  EXPECT_EQ(SyncController::userOnline->userName, "Kept");
}
