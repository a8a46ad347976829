#pragma once
// The hub "Main" on the full test save, with the economy's screens opened as the hub opens them
// and helpers to read the saved state the screens change.
#include <string>
#include <vector>

#include "data/HeroInfo_Save.h"
#include "data/ItemCookies_Save.h"
#include "data/Kitchen_Save.h"
#include "data/Mission_Save.h"
#include "data/SaveKeys.h"
#include "data/SavedRecords.h"
#include "economy/ItemReward.h"
#include "economy/PanelDial.h"
#include "economy/PanelDialogReward.h"
#include "economy/PanelKitchen.h"
#include "engine/core/Clock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "hub/MainHubFixture.h"

class EconomyTest : public MainHubTest {
 protected:
  // The hub loaded and started (its first frame run), so its red dots are set.
  MainManager& StartHub(const full_save::Options& options = {}) {
    MainManager& main = LoadHub(options);
    RunFrames(1);
    return main;
  }

  PanelKitchen& OpenKitchen() {
    Main().ButtonOpenPanelKitchen();
    auto* kitchen = Main().TempPanelBot ? Main().TempPanelBot->GetComponent<PanelKitchen>() : nullptr;
    EXPECT_NE(kitchen, nullptr);
    return *kitchen;
  }
  PanelDial& OpenDial() {
    Main().ButtonOpenPanelDial();
    auto* dial = Main().TempPanelBot ? Main().TempPanelBot->GetComponent<PanelDial>() : nullptr;
    EXPECT_NE(dial, nullptr);
    return *dial;
  }

  static std::vector<int> Cookies() {
    return SavedRecords::Read<ItemCookies_Save>(SaveKeys::kItemCookies).value_or(ItemCookies_Save{}).cookies;
  }
  static int Cookie(int idItem) { return Cookies()[static_cast<std::size_t>(idItem - 5)]; }
  static Kitchen_Save KitchenRecord() {
    return SavedRecords::Read<Kitchen_Save>(SaveKeys::kKitchen).value_or(Kitchen_Save{});
  }
  static int Mission(int i) {
    return SavedRecords::Read<Mission_Save>(SaveKeys::kMission)
        .value_or(Mission_Save{})
        .mission[static_cast<std::size_t>(i)];
  }
  static std::vector<HeroInfo> Heroes() {
    return SavedRecords::Read<HeroInfo_Save>(SaveKeys::kHeroInfo).value_or(HeroInfo_Save{}).heroInfo;
  }
  static int Diamonds() { return engine::PlayerPrefs::GetInt(SaveKeys::kDiamond); }

  // The live popups (not being destroyed) carrying `T`, oldest first.
  template <class T>
  static std::vector<T*> Live() {
    std::vector<T*> found;
    for (const auto& object : engine::Engine::Get().Objects()) {
      if (object->IsDestroyed()) continue;
      if (auto* c = object->GetComponent<T>()) found.push_back(c);
    }
    return found;
  }
  // The cells' texts of a reward popup, in order.
  static std::vector<std::string> CellTexts(PanelDialogReward& popup) {
    std::vector<std::string> texts;
    engine::Transform* row = popup.parent.Get();
    for (int i = 0; row && i < row->ChildCount(); ++i) {
      if (auto* cell = row->GetChild(i)->GetGameObject()->GetComponent<ItemReward>()) {
        texts.push_back(cell->numberItemText ? cell->numberItemText->GetText() : "<none>");
      }
    }
    return texts;
  }
  static std::string ToastText() {
    engine::GameObject* toast = Find("DialogNotification");
    if (!toast || toast->IsDestroyed()) return "<none>";
    return toast->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<engine::Text>()->GetText();
  }
};
