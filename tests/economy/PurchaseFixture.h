#pragma once
// The hub on the full save with the purchase, ads and rating services live, a recording alert
// service that notes where and when each alert was shown, and helpers to open the shops and
// offers as the hub opens them and to read the goods they change.
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "EconomyFixture.h"
#include "data/ItemBags_Save.h"
#include "data/UnlockPackage_Save.h"
#include "hub/App.h"
#include "platform/services/Services.h"

// Every alert and toast with the diamonds saved at that moment and whether it came on the test's
// (main) thread.
class RecordingAlerts : public platform::AlertService {
 public:
  struct Entry {
    std::string title;
    std::string message;
    int diamonds = -1;  // read only on the main thread
    bool onMainThread = false;
  };
  explicit RecordingAlerts(std::thread::id main) : mainThread(main) {}
  void ShowAlert(const std::string& title, const std::string& message) override {
    const bool onMain = std::this_thread::get_id() == mainThread;
    alerts.push_back({title, message, onMain ? engine::PlayerPrefs::GetInt(SaveKeys::kDiamond) : -1, onMain});
    platform::Services::Simulated().alerts.ShowAlert(title, message);
  }
  void ShowToast(const std::string& text) override {
    toasts.push_back(text);
    platform::Services::Simulated().alerts.ShowToast(text);
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> messages;
    for (const Entry& e : alerts) messages.push_back(e.message);
    return messages;
  }

  std::vector<Entry> alerts;
  std::vector<std::string> toasts;

 private:
  std::thread::id mainThread;
};

class PurchaseTest : public EconomyTest {
 protected:
  void SetUp() override {
    EconomyTest::SetUp();
    alerts = std::make_shared<RecordingAlerts>(std::this_thread::get_id());
    platform::Services::SetAlerts(alerts);
  }
  void TearDown() override {
    Purchases().JoinCallbackThreads();
    platform::Services::SetAlerts(nullptr);
    EconomyTest::TearDown();
  }

  static platform::SimulatedPurchases& Purchases() { return platform::Services::Simulated().purchases; }
  static platform::SimulatedAds& Ads() { return platform::Services::Simulated().ads; }
  static IapController& Iap() { return *App::Iap.Value().Get(); }
  static std::string Title() { return platform::Services::Device().ProductName(); }
  static std::string Completed(const std::string& product) {
    return "The purchase of product " + product + " has completed successfully.";
  }
  static std::string Failed(const std::string& product) {
    return "The purchase of product " + product + " has failed.";
  }

  // Runs `raise` on a thread of its own, as a store does, and waits for it.
  static void FromOtherThread(const std::function<void()>& raise) {
    std::thread thread(raise);
    thread.join();
  }

  // The one live screen carrying `T` (opened by `open` on the hub), or null.
  template <class T>
  T* Open(void (MainManager::*open)()) {
    (Main().*open)();
    std::vector<T*> live = Live<T>();
    EXPECT_EQ(live.size(), 1u);
    return live.empty() ? nullptr : live.back();
  }
  template <class T>
  static bool IsOpen() {
    return !Live<T>().empty();
  }

  static int Gold() { return engine::PlayerPrefs::GetInt(SaveKeys::kGold); }
  static int Energy() { return engine::PlayerPrefs::GetInt(SaveKeys::kEnergy); }
  static std::vector<bool> Packages() {
    return SavedRecords::Read<UnlockPackage_Save>(SaveKeys::kUnlockPackage).value_or(UnlockPackage_Save{}).package;
  }
  static ItemBags_Save Bags() {
    return SavedRecords::Read<ItemBags_Save>(SaveKeys::kItemBags).value_or(ItemBags_Save{});
  }
  static void EmptyBag() { SavedRecords::Write(SaveKeys::kItemBags, ItemBags_Save{}); }
  static int Fragments(int idHero) { return Heroes()[static_cast<std::size_t>(idHero - 1)].numberFragment; }
  static bool Unlocked(int idHero) { return Heroes()[static_cast<std::size_t>(idHero - 1)].isUnlock; }
  static void Relock(int idHero) {
    HeroInfo_Save roster = SavedRecords::Read<HeroInfo_Save>(SaveKeys::kHeroInfo).value_or(HeroInfo_Save{});
    roster.heroInfo[static_cast<std::size_t>(idHero - 1)].isUnlock = false;
    SavedRecords::Write(SaveKeys::kHeroInfo, roster);
  }

  std::shared_ptr<RecordingAlerts> alerts;
};
