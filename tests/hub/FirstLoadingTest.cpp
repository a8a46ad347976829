#include <functional>
#include <string>
#include <vector>

#include "HubFixture.h"
#include "data/SaveKeys.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/l10n/Localization.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/Text.h"
#include "hub/ButtonBinding.h"
#include "engine/ui/UiWidgets.h"
#include "hub/PanelFirstLoading.h"
#include "online/PanelSyncData.h"
#include "online/SyncController.h"
#include "platform/services/Services.h"

using engine::GameObject;

namespace {

// Stand-ins for the accounts' panels, under paths of their own so the real ones stay untouched.
constexpr const char* kTestLogin = "Test/PanelLogin";
constexpr const char* kTestSync = "Test/PanelSyncData";
// Differs from the panel above only in lacking PanelSyncData, the component that the comparison
// data is handed to.
constexpr const char* kTestSyncWithout = "Test/PanelWithoutSyncData";

void RegisterStandIns() {
  // The outer lambda fixes the name and the choice of component. What it returns is the builder
  // that gets registered, which makes a new object under the given parent on each call.
  auto stretched = [](const char* name, bool withSync) {
    return [name, withSync](engine::Transform* parent) {
      GameObject* root = GameObject::Create<engine::RectTransform>(name, parent);
      static_cast<engine::RectTransform*>(root->GetTransform())->StretchToParent();
      if (withSync) root->AddComponent<PanelSyncData>();
      return root;
    };
  };
  engine::Resources::Register(kTestLogin, stretched("TestLogin", false));
  engine::Resources::Register(kTestSync, stretched("TestSync", true));
  engine::Resources::Register(kTestSyncWithout, stretched("TestSyncWithout", false));
}

int LiveObjectsNamed(const std::string& name) {
  int n = 0;
  // Destroyed objects that the engine still holds are skipped, so a closed panel does not count.
  // The condition adds 0 or 1 for each object.
  for (const auto& object : engine::Engine::Get().Objects()) n += !object->IsDestroyed() && object->Name() == name;
  return n;
}

// These are matched as parts of log lines, so they must change together with the wording that the
// screen logs.
constexpr const char* kNoOverlayLine = "Check Panel Load Data. Null";
constexpr const char* kLateAnswerLine = "after the first loading screen had closed";

}  // namespace

class FirstLoadingTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    RegisterStandIns();
  }
  PanelFirstLoading* Open() {
    LoadNow(hub_content::kFirstLoading);
    auto* screen = engine::Engine::Get().FindObjectOfType<PanelFirstLoading>();
    // A fatal ASSERT does not compile in a function that returns a value, so a missing screen is
    // reported here and null is still returned.
    EXPECT_NE(screen, nullptr);
    return screen;
  }
  static bool LoginShown(PanelFirstLoading* screen) { return screen->buttonLogin->ActiveSelf(); }
  static bool MainPanelShown(PanelFirstLoading* screen) { return screen->panelFirstMainObject->ActiveSelf(); }
};

TEST_F(FirstLoadingTest, TheDeviceLanguageFrameRateAndSleepAreSetAsTheScreenIsCreated) {
  struct Case {
    const char* device;
    const char* language;
  };
  for (const Case& c : {Case{"Vietnamese", "VietNamese"}, Case{"English", "English"}, Case{"French", "English"}}) {
    // Starting each case from English keeps the VietNamese set by the first case from carrying
    // over. The device language has to be set before Open, because the screen reads it as it is
    // created.
    engine::Localization::SetLanguage("English");
    platform::Services::Simulated().device.SetLanguage(c.device);
    Open();
    EXPECT_EQ(engine::Localization::CurrentLanguage(), c.language) << c.device;
  }
  EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
  EXPECT_EQ(engine::Application::SleepTimeout(), engine::Application::kNeverSleep);
}

// The sign-in button follows "typeLogin" for the first 3 s, then whether anybody is signed in.
TEST_F(FirstLoadingTest, TheSignInButtonByTypeLoginAndThenBySignIn) {
  for (int typeLogin : {0, 1, 2}) {
    for (bool signedIn : {false, true}) {
      SCOPED_TRACE("typeLogin " + std::to_string(typeLogin) + (signedIn ? ", signed in" : ", signed out"));
      engine::PlayerPrefs::SetInt(SaveKeys::kTypeLogin, typeLogin);
      // Clears the sign-in of the previous round, which would otherwise still hold when typeLogin
      // 0 signed in is followed by typeLogin 1 signed out. Preferences and services must both be
      // ready before the screen opens.
      platform::Services::ResetToSimulated();
      if (signedIn) platform::Services::Simulated().socialLogin.SetLoggedIn("fb-42", "Mochi");
      PanelFirstLoading* screen = Open();
      RunFrames(1);
      // Signing in does not matter yet: with typeLogin 0 and a signed-in player the button shows
      // now and hides after 3 s, and with typeLogin 2 and nobody signed in it is the other way
      // round.
      EXPECT_EQ(LoginShown(screen), typeLogin == 0);
      EXPECT_FALSE(MainPanelShown(screen));
      // One frame and 2.9 s stay just short of the 3 s mark, and the next 0.2 s pass it.
      RunSeconds(2.9f);
      EXPECT_FALSE(MainPanelShown(screen)) << "not before 3 s";
      RunSeconds(0.2f);
      EXPECT_TRUE(MainPanelShown(screen));
      EXPECT_EQ(LoginShown(screen), !signedIn);
      if (signedIn) {
        EXPECT_EQ(SyncController::userOnline->userID, "fb-42") << "the identity is refreshed";
      }
    }
  }
}

TEST_F(FirstLoadingTest, ASignInAfterAFailedOneIsStillHeardOnce) {
  PanelFirstLoading* screen = Open();
  // The path is read when the button is pressed, so changing it after the screen has opened is
  // enough.
  screen->strPanelLogin = kTestLogin;
  RunSeconds(3.1f);
  ASSERT_TRUE(screen->IsSubscribedToLogin());
  screen->ButtonLogin();
  SyncController::EventLogin(false);
  EXPECT_FALSE(screen->IsSubscribedToLogin()) << "the one-shot event forgot the handler";
  EXPECT_TRUE(LoginShown(screen)) << "a failed sign-in changes nothing here";

  // The first press has to subscribe again after the event dropped the handler, and the second
  // must notice that this is already done.
  screen->ButtonLogin();
  screen->ButtonLogin();
  EXPECT_EQ(SyncController::OnLoginResult->Count(), 1u) << "never more than one subscription";
  // One panel from before the failed sign-in and two from the presses after it; the failure closes
  // none of them.
  EXPECT_EQ(LiveObjectsNamed("TestLogin"), 3) << "each press creates a new panel";
  // Cleared so that the download line can only come from the successful sign-in.
  engine::Log::Clear();
  SyncController::EventLogin(true);
  EXPECT_FALSE(LoginShown(screen));
  EXPECT_TRUE(engine::Log::Contains("cloud download")) << "the download was asked for";

  // The sign-in panel covers the screen's parent and reaches 5 units past each edge.
  GameObject* panel = engine::Engine::Get().Find("TestLogin");
  auto* rect = static_cast<engine::RectTransform*>(panel->GetTransform());
  EXPECT_EQ(rect->Parent(), screen->GetTransform()->Parent());
  EXPECT_EQ(rect->OffsetMin(), (engine::Vector2{-5.f, -5.f}));
  EXPECT_EQ(rect->OffsetMax(), (engine::Vector2{5.f, 5.f}));
}

TEST_F(FirstLoadingTest, TheScreenLeavesTheSignInEventWhenItCloses) {
  PanelFirstLoading* screen = Open();
  RunFrames(1);
  // The screen subscribes by itself as it starts, without a press. The event is static and
  // outlives the scene, so a handler left in it would later be called for a closed screen.
  ASSERT_TRUE(screen->IsSubscribedToLogin());
  LoadNow(hub_content::kMain);
  EXPECT_EQ(SyncController::OnLoginResult->Count(), 0u);
}

// The download's callback, driven as the cloud request would: false as it starts, then false on
// failure or true once the answer was handled.
TEST_F(FirstLoadingTest, TheDownloadCallbackShowsTheOverlayThenTheComparisonPanel) {
  struct Case {
    const char* name;
    // The values passed to one callback in order; the flags after it describe the state once the
    // last call is done.
    std::vector<bool> calls;
    bool overlay;
    bool comparison;
    bool noOverlayLine;
  };
  // The same false means different things by its position: the first shows the overlay, the second
  // removes it, and a third finds none and logs the line. A true with no start before it also
  // finds no overlay, but still shows the comparison panel.
  const Case cases[] = {
      {"started", {false}, true, false, false},
      {"failed", {false, false}, false, false, false},
      {"answered", {false, true}, false, true, false},
      {"answered without a start", {true}, false, true, true},
      {"failed twice", {false, false, false}, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PanelFirstLoading* screen = Open();
    screen->strPanelSaveData = kTestSync;
    RunSeconds(3.1f);
    engine::Log::Clear();
    // Each case takes a new callback and uses it for all its calls, because the meaning of a false
    // depends on the calls before it.
    std::function<void(bool)> callback = screen->CreateDownloadCallback();
    for (bool handled : c.calls) {
      callback(handled);
      RunFrames(1);  // answers come in frames of their own
    }
    EXPECT_EQ(static_cast<bool>(screen->TempPanelLoadData), c.overlay);
    // Counting live objects as well shows that the overlay was really destroyed, which an empty
    // reference alone would not.
    EXPECT_EQ(LiveObjectsNamed("PanelLoadData"), c.overlay ? 1 : 0);
    EXPECT_EQ(static_cast<bool>(screen->TempPanelSyncData), c.comparison);
    EXPECT_EQ(engine::Log::Contains(kNoOverlayLine), c.noOverlayLine);
    EXPECT_FALSE(engine::Log::Contains("could not be handed over"));
    EXPECT_TRUE(MainPanelShown(screen)) << "start stays usable whatever the download does";
  }
}

TEST_F(FirstLoadingTest, TheLoadingOverlayCoversTheScreenAndTakesEveryTap) {
  PanelFirstLoading* screen = Open();
  // Past 3 s the main panel is up, so the refused press below is due to the overlay and not to a
  // hidden button.
  RunSeconds(3.1f);
  screen->CreatePanelLoadData();
  auto* rect = static_cast<engine::RectTransform*>(screen->TempPanelLoadData->GetTransform());
  // Zero offsets end the overlay exactly at its parent's edges, unlike the sign-in panel, which
  // reaches past them.
  EXPECT_EQ(rect->OffsetMin(), (engine::Vector2{0.f, 0.f}));
  EXPECT_EQ(rect->OffsetMax(), (engine::Vector2{0.f, 0.f}));
  EXPECT_EQ(rect->Parent(), screen->GetTransform()->Parent());
  EXPECT_FALSE(Press("ButtonOpen")) << "the overlay is in the way of the start button";
  EXPECT_EQ(screen->TempPanelLoadData->GetComponentInChildren<engine::Text>()->GetText(), "Loading...");
}

TEST_F(FirstLoadingTest, AComparisonPanelWithoutItsComponentIsReportedAndACloudAnswerAfterLeavingIsIgnored) {
  PanelFirstLoading* screen = Open();
  screen->strPanelSaveData = kTestSyncWithout;
  screen->CreatePanelSyncData();
  EXPECT_EQ(engine::Log::CountContaining("could not be handed over"), 1u);

  // Only the callback is used once the scene has changed, since the screen it came from is gone by
  // then. It has to notice this itself and log one line for each answer, here one failure and one
  // success.
  std::function<void(bool)> late = screen->CreateDownloadCallback();
  late(false);
  LoadNow(hub_content::kMain);
  engine::Log::Clear();
  late(false);
  late(true);
  EXPECT_EQ(engine::Log::CountContaining(kLateAnswerLine), 2u);
  EXPECT_EQ(LiveObjectsNamed("PanelLoadData"), 0);
}

// Until the accounts register the sign-in panel, its button is shown as coming.
TEST_F(FirstLoadingTest, TheSignInButtonIsComingUntilItsPanelIsRegistered) {
  PanelFirstLoading* screen = Open();
  auto* button = screen->buttonLogin->GetComponent<engine::Button>();
  const bool registered = engine::Resources::Has(screen->strPanelLogin);
  EXPECT_EQ(ButtonBinding::IsComing(button), !registered);
  // The screen keeps its own panel path here, so the outcome depends on what is registered. The
  // checks below hold only for a button that is still coming.
  if (registered) return;
  RunFrames(1);
  EXPECT_EQ(button->GetComponent<engine::Image>()->GetMaterial(), &engine::Material::Gray());
  EXPECT_TRUE(Press("ButtonLogin"));
  EXPECT_EQ(engine::Log::CountContaining("is coming soon"), 1u);
  // This is the subscription made as the screen started; pressing a coming button adds none.
  EXPECT_EQ(SyncController::OnLoginResult->Count(), 1u);
}

TEST_F(FirstLoadingTest, BindingAButtonToARegisteredScreenMakesItWork) {
  struct Case {
    const char* path;
    bool live;
  };
  for (const Case& c : {Case{kTestLogin, true}, Case{"Test/NotYetWritten", false}}) {
    SCOPED_TRACE(c.path);
    // Leaves a single ButtonThing to be found by name in each round. The registrations from SetUp
    // must survive the reset, as the first path is still expected to work.
    engine::Engine::Reset();
    engine::Log::Clear();
    GameObject* canvas = ui_widgets::Canvas("Canvas", 0);
    engine::Button* button = ui_widgets::CaptionButton("ButtonThing", canvas->GetTransform(), {0.5f, 0.5f}, {0, 0},
                                                        {300, 120}, "Main/start", 40, engine::Color::White());
    int taps = 0;
    // Bind returns whether the path is registered. Only then does a tap run the action; otherwise
    // the button still takes the tap but just logs the notice.
    EXPECT_EQ(ButtonBinding::Bind(button, c.path, [&taps] { ++taps; }), c.live);
    EXPECT_TRUE(Press("ButtonThing"));
    EXPECT_EQ(taps, c.live ? 1 : 0);
    EXPECT_EQ(ButtonBinding::IsComing(button), !c.live);
    EXPECT_EQ(engine::Log::CountContaining("is coming soon"), c.live ? 0u : 1u);
    const engine::Material* look = button->GetComponent<engine::Image>()->GetMaterial();
    // Gray is one shared material, so comparing addresses is enough.
    EXPECT_EQ(look == &engine::Material::Gray(), !c.live);
  }
}
