#pragma once
// The hub loaded from the full test save (its roster edited first when asked) with the hero screen
// opened in the main slot and started, and helpers to reach its tabs, the saved heroes and toasts.
#include <functional>
#include <string>

#include "MainHubFixture.h"
#include "data/HeroInfo_Save.h"
#include "data/ItemCookies_Save.h"
#include "data/SaveKeys.h"
#include "data/SavedRecords.h"
#include "engine/l10n/Localization.h"
#include "engine/prefs/PlayerPrefs.h"
#include "hub/PanelHero.h"
#include "hub/PanelSpecialSkill.h"
#include "hub/PanelStats.h"

class HeroScreenTest : public MainHubTest {
 protected:
  using RosterEdit = std::function<void(HeroInfo_Save&)>;

  // The hub of the full save, with `edit` applied to the saved roster before the load.
  MainManager& LoadEditedHub(const RosterEdit& edit = {}, const full_save::Options& options = {}) {
    full_save::Write(options);
    if (edit) {
      HeroInfo_Save roster = SavedRecords::Read<HeroInfo_Save>(SaveKeys::kHeroInfo).value();
      edit(roster);
      SavedRecords::Write(SaveKeys::kHeroInfo, roster);
    }
    LoadNow(hub_content::kMain);
    RunFrames(1);
    return Main();
  }
  PanelHero& OpenHeroScreen(const RosterEdit& edit = {}, const full_save::Options& options = {}) {
    LoadEditedHub(edit, options).ButtonOpenPanelHero();
    RunFrames(1);
    return Panel();
  }
  static PanelHero& Panel() { return *Main().TempPanelBot->GetComponent<PanelHero>(); }
  // Shows `idHero` and opens the stats tab on it.
  static PanelStats& OpenStats(int idHero) {
    Panel().idHeroNow = idHero;
    Panel().ButtonOpenStats();
    return *Panel().TempResourceObject->GetComponent<PanelStats>();
  }
  static PanelSpecialSkill& OpenSpecialSkills(int idHero) {
    Panel().idHeroNow = idHero;
    Panel().ButtonOpenFragmentSpecialSkill();
    return *Panel().TempResourceObject->GetComponent<PanelSpecialSkill>();
  }
  // The store's copy after its last read, and the record as saved.
  static HeroInfo& Hero(int idHero) { return Store().heroInfoSave.heroInfo[static_cast<std::size_t>(idHero - 1)]; }
  static HeroInfo SavedHero(int idHero) {
    return SavedRecords::Read<HeroInfo_Save>(SaveKeys::kHeroInfo)
        .value()
        .heroInfo[static_cast<std::size_t>(idHero - 1)];
  }
  static int Gold() { return engine::PlayerPrefs::GetInt(SaveKeys::kGold); }
  static void SetGold(int gold) { engine::PlayerPrefs::SetInt(SaveKeys::kGold, gold); }
  static void SetDiamond(int diamond) { engine::PlayerPrefs::SetInt(SaveKeys::kDiamond, diamond); }
  static void SetCookies(int kind5, int kind6, int kind7) {
    ItemCookies_Save cookies({kind5, kind6, kind7});
    SavedRecords::Write(SaveKeys::kItemCookies, cookies);
    Store().itemCookies = cookies;
  }
  // Live toasts showing the text of `key`.
  static int Toasts(const char* key) {
    const std::string text = engine::Localization::Get(key);
    int n = 0;
    for (const auto& object : engine::Engine::Get().Objects()) {
      if (object->IsDestroyed() || object->Name() != "DialogNotification") continue;
      auto* label = object->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<engine::Text>();
      n += label && label->GetText() == text;
    }
    return n;
  }
  static bool ShownObject(const engine::Ref<engine::GameObject>& object) {
    return object && object->ActiveInHierarchy();
  }
};
