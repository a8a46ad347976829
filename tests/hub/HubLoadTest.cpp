/*
 * Loads the hub scene, goes back to it through the loading screen, and compares what stays with
 * what is replaced. The services are expected to stay single and keep their App object, while the
 * store, recipe, tutorial state and hub controller come anew with the scene. The tests hold shared
 * pointers to the first scene's objects, so these can still be read and compared once the statics
 * point at the second scene's. The return helper goes through the store's static, so a hub must
 * have been loaded before it is called.
 */
#include <memory>
#include <optional>
#include <string>

#include "HubFixture.h"
#include "battle/modes/TutManager.h"
#include "data/DataManager.h"
#include "data/HeroRecipe.h"
#include "data/SaveKeys.h"
#include "engine/prefs/PlayerPrefs.h"
#include "hub/App.h"
#include "hub/LoadingControl.h"
#include "hub/MainManager.h"
#include "hub/MainThreadDispatcher.h"
#include "hub/PanelHero.h"
#include "platform/services/Services.h"
#include "support/save/FullSave.h"

using Queue = MainThreadDispatcher::MainThreadDispatcherPlaymode;

namespace {

// The purchase runtime, counting how often the game asks it to start.
class CountingPurchases : public platform::SimulatedPurchases {
 public:
  void Initialise() override {
    ++initialiseCalls;
    // The simulated start still runs, so the code that waits on the purchase runtime sees the
    // usual behaviour and the count is the sole difference.
    SimulatedPurchases::Initialise();
  }
  int initialiseCalls = 0;
};

int LiveObjectsNamed(const std::string& name) {
  int n = 0;
  // The condition adds 1 or 0. Destroyed objects can still be in the engine's list, so without the
  // first test a service that was removed and created again would count as two.
  for (const auto& object : engine::Engine::Get().Objects()) n += !object->IsDestroyed() && object->Name() == name;
  return n;
}

const char* const kServices[] = {"App", "AdsController", "IapController", "RateController", "FirebaseController",
                                 Queue::kSingletonName};

}  // namespace

class HubLoadTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    // Installed before the first load, because that load is what starts the runtime. A new object
    // for each test starts the count at 0.
    purchases = std::make_shared<CountingPurchases>();
    platform::Services::SetPurchases(purchases);
  }
  // Back to "Main" the way a battle returns: through the loading screen.
  void ReturnThroughTheLoadingScreen() {
    DataManager::Instance->LoadScene(2);
    // 3.2 s outlasts the loading screen. The assertion below returns from this helper and not from
    // the calling test, which therefore runs on after a failure.
    RunSeconds(3.2f);
    ASSERT_EQ(Scene(), hub_content::kMain);
  }
  std::shared_ptr<CountingPurchases> purchases;
};

TEST_F(HubLoadTest, TwoHubLoadsStartTheServicesOnceAndRegisterTheSecondScenesObjects) {
  full_save::Write();  // "Tut" 4, a finished mission
  LoadNow(hub_content::kMain);
  RunFrames(1);
  for (const char* name : kServices) EXPECT_EQ(LiveObjectsNamed(name), 1) << name;
  App* app = Singleton<App>::Instance;
  ASSERT_NE(app, nullptr);
  // The queue shares the App object's life by being its child, so it needs no handling of its own
  // at a scene change.
  EXPECT_EQ(Singleton<Queue>::Instance->GetTransform()->Parent(), app->GetTransform());
  EXPECT_EQ(purchases->initialiseCalls, 1);
  // Each wrapper registers itself and lives under the App object.
  ASSERT_TRUE(App::Ad.Value() && App::Iap.Value() && App::Rate.Value());
  for (const engine::Component* wrapper : {static_cast<const engine::Component*>(App::Ad.Value().Get()),
                                           static_cast<const engine::Component*>(App::Iap.Value().Get()),
                                           static_cast<const engine::Component*>(App::Rate.Value().Get())}) {
    EXPECT_EQ(wrapper->GetTransform()->Parent(), app->GetTransform());
  }
  // These copies keep the first scene's objects in memory after the statics move on. With raw
  // pointers the checks after the return would read freed objects.
  const std::shared_ptr<DataManager> firstStore = DataManager::Instance;
  const std::shared_ptr<HeroRecipe> firstRecipe = HeroRecipe::Instance;
  const std::shared_ptr<TutManager> firstTutorial = TutManager::Instance;
  const std::shared_ptr<MainManager> firstMain = MainManager::Instance;
  ASSERT_TRUE(firstStore && firstRecipe && firstTutorial && firstMain);

  ReturnThroughTheLoadingScreen();
  RunFrames(1);
  for (const char* name : kServices) EXPECT_EQ(LiveObjectsNamed(name), 1) << name << " after the second load";
  // The count above shows that one App is alive; the same address shows that it is the first one
  // and not a replacement.
  EXPECT_EQ(Singleton<App>::Instance.Get(), app);
  EXPECT_EQ(purchases->initialiseCalls, 1) << "the purchase runtime is started once";

  // The closed scene's objects stay readable, but the statics hold the new scene's, and the new
  // store was handed the new tutorial state, never the closed one.
  EXPECT_TRUE(firstStore->IsDestroyed());
  EXPECT_TRUE(firstRecipe->IsDestroyed());
  EXPECT_TRUE(firstTutorial->IsDestroyed());
  EXPECT_TRUE(firstMain->IsDestroyed());
  // The casts give the four unrelated pointer types one common base, which the braced list needs
  // to have a single element type.
  for (const engine::Object* live : {static_cast<const engine::Object*>(DataManager::Instance.Value().get()),
                                     static_cast<const engine::Object*>(HeroRecipe::Instance.Value().get()),
                                     static_cast<const engine::Object*>(TutManager::Instance.Value().get()),
                                     static_cast<const engine::Object*>(MainManager::Instance.Value().get())}) {
    ASSERT_NE(live, nullptr);
    EXPECT_FALSE(live->IsDestroyed());
  }
  EXPECT_EQ(DataManager::Instance->_TutManager.Get(), TutManager::Instance.Value().get());
  EXPECT_EQ(DataManager::Instance->_Main.Get(), MainManager::Instance.Value().get());
  EXPECT_NE(MainManager::Instance.Value(), firstMain) << "no hub controller of a closed scene is reachable";
  // The store's load set the mission dot and ran the collection check on this scene's controller;
  // the closed one's dots are gone with its scene.
  EXPECT_TRUE(MainManager::Instance->redPointMission->ActiveSelf());
  EXPECT_TRUE(MainManager::Instance->redPointFriend->ActiveSelf());
  // The controller itself is kept by the shared pointer, but its references to scene objects turn
  // empty when those objects are destroyed.
  EXPECT_FALSE(firstMain->redPointMission);
  EXPECT_FALSE(firstMain->redPointFriend);
}

TEST_F(HubLoadTest, TheRatingFlagIsReadAtEveryHubLoad) {
  struct Case {
    std::optional<int> rateUs;  // none: unset
    bool expected;
  };
  // The value 5 shows that the flag is not a comparison with 1, while an unset key and a stored 0
  // both give false.
  for (const Case& c : {Case{std::nullopt, false}, Case{0, false}, Case{5, true}}) {
    engine::PlayerPrefs::OpenInMemory();
    engine::PlayerPrefs::SetInt(SaveKeys::kTut, 4);  // past the tutorial: the hub stays
    if (c.rateUs) engine::PlayerPrefs::SetInt(SaveKeys::kRateUs, *c.rateUs);
    LoadNow(hub_content::kMain);
    // In the failure text -1 stands for the unset key.
    EXPECT_EQ(App::IsRateUs.Value(), c.expected) << (c.rateUs ? *c.rateUs : -1);
  }
  // The last case left the flag true, so a false after the return proves that the load read the
  // key again.
  engine::PlayerPrefs::SetInt(SaveKeys::kRateUs, 0);
  ReturnThroughTheLoadingScreen();
  EXPECT_FALSE(App::IsRateUs.Value()) << "refreshed by the next hub load";
  // Saving changes the flag at once and stores 1, with no hub load in between.
  App::SaveRateUs();
  EXPECT_TRUE(App::IsRateUs.Value());
  EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::kRateUs), 1);
}

TEST_F(HubLoadTest, TheHeroScreenOfASecondHubLoadReachesOnlyTheSecondHubController) {
  full_save::Write();
  LoadNow(hub_content::kMain);
  RunFrames(1);
  const std::shared_ptr<MainManager> firstMain = MainManager::Instance;
  // With 2 stored, the next hub start opens the hero screen in the main slot, which is why the
  // second controller's slot is checked below and the first one's must be empty.
  engine::PlayerPrefs::SetInt(SaveKeys::kNextLevel, 2);
  ReturnThroughTheLoadingScreen();
  RunSeconds(0.2f);
  // Taken after the return, since the static held the first controller until then.
  MainManager& second = *MainManager::Instance.Value();
  ASSERT_NE(&second, firstMain.get());
  ASSERT_TRUE(second.TempPanelBot);
  auto* panel = second.TempPanelBot->GetComponent<PanelHero>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(second.TempPanelBot->GetTransform()->Parent(), second.mainParent.Get());
  ASSERT_TRUE(panel->TempResourceObject) << "the stats tab opened";
  EXPECT_TRUE(second.panelTopMap->ActiveInHierarchy());
  EXPECT_FALSE(firstMain->TempPanelBot);
  // A toast of the hero screen appears under the second hub's screens.
  panel->idHeroNow = 21;
  // The screen is refreshed for the hero number just set before the star-up button is pressed; for
  // hero 21 that press answers with a toast.
  panel->ShowInfoAll_2();
  panel->ButtonOpenPanelStarUp();
  engine::GameObject* toast = Find("DialogNotification");
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->GetTransform()->Parent(), second.mainParent.Get());
  // The gem bag's merge tab and its back action reach the second hub's hero screen only.
  panel->idHeroNow = 5;
  panel->ButtonOpenBag();
  RunSeconds(0.5f);
  ASSERT_TRUE(Press("ButtonMerge"));
  RunSeconds(0.5f);
  // The same field tracks whichever sub-screen is open: first the merge panel, then, after the
  // back button, an object with the bag's tag.
  ASSERT_TRUE(panel->TempResourceObject);
  EXPECT_EQ(panel->TempResourceObject->Name(), "PanelMerge");
  ASSERT_TRUE(Press("ButtonBack"));
  RunFrames(1);
  ASSERT_TRUE(panel->TempResourceObject);
  EXPECT_EQ(panel->TempResourceObject->Tag(), PanelHero::kBagTag);
  EXPECT_FALSE(firstMain->TempPanelBot);
}
