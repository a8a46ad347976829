// The hub controller's button operations: opening screens and the built-in panels, the close
// operations the back button runs, the red dots, the bought offers and the PvP entry.
#include <string>

#include "battle/modes/TutManager.h"
#include "data/DataManager.h"
#include "data/KitchenTime.h"
#include "data/SaveKeys.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "hub/App.h"
#include "hub/ButtonBackControl.h"
#include "hub/GroupHero.h"
#include "hub/HubLayout.h"
#include "hub/MainManager.h"
#include "hub/MapManager.h"
#include "hub/PanelHero.h"
#include "hub/SelectHeroManager.h"
#include "online/SyncController.h"
#include "platform/services/Services.h"
#include "platform/settings/GameSettings.h"

namespace {

// Opens and closes the hub's screens while keeping the back button in step. An opener shows a
// built-in panel, fills the main slot or adds an overlay; the panel and main-slot openers mostly
// also give ButtonBackControl an id, and the matching close operation restores the id of what lies
// beneath. Some operations also move the tutorial on, depending on its TutIndex. The PvP entry may
// wait for a sign-in and is then run again by the login event. The checks at the end derive the
// red dots and offers from the saved data.
DataManager* Store() { return DataManager::Instance.Value().get(); }

}  // namespace

// ---- Helpers -----------------------------------------------------------------------------------

void MainManager::SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// Sets where the team selection lies among the canvases. Opening it over the challenge screen
// raises it to 25, so the other openers set kPanelsSorting first and never inherit that raise.
// Without a panel or canvas nothing changes.
void MainManager::SetTeamPanelSorting(int order) {
  engine::GameObject* panel = panelSelectHero.Get();
  if (auto* canvas = panel ? panel->GetComponent<engine::Canvas>() : nullptr) canvas->SetSortingOrder(order);
}

SelectHeroManager* MainManager::TeamPanel() const {
  engine::GameObject* panel = panelSelectHero.Get();
  return panel ? panel->GetComponent<SelectHeroManager>() : nullptr;
}

void MainManager::NotYetThere(std::string_view what) {
  engine::Log::Debug("hub: " + std::string(what) + " is not written yet; skipped");
}

// The shared pointer can still hold a tutorial that has been destroyed, so a non-null pointer is
// not enough. Callers fetch it anew through here and do not keep it.
TutManager* MainManager::Tutorial() {
  TutManager* tut = TutManager::Instance.Value().get();
  return tut && !tut->IsDestroyed() ? tut : nullptr;
}

// False at every stage when there is no tutorial, so callers need no null check of their own.
bool MainManager::TutorialAt(int stage) {
  TutManager* tut = Tutorial();
  return tut && tut->TutIndex == stage;
}

void MainManager::LowerTutorial() {
  if (TutManager* tut = Tutorial()) tut->RemoveCanvas();
}

void MainManager::RaiseAndPoint(const engine::Ref<engine::GameObject>& target) {
  TutManager* tut = Tutorial();
  engine::GameObject* object = target.Get();
  // Both are needed before anything is done, so an object is never raised without its arrow.
  if (!tut || !object) return;
  tut->AddCanvas(object);
  tut->CreateArrowTut(object);
}

// ---- Built-in panels ---------------------------------------------------------------------------

void MainManager::ButtonPlayOpenMap() {
  if (TutorialAt(1) || TutorialAt(2)) LowerTutorial();
  SetShown(panelMap, true);
  SetShown(panelTopMap, true);
  if (MapManager* map = _Map.Get()) map->ActiveStage();
  ButtonBackControl::SetIDBackButton(1);
}

void MainManager::ButtonOpenSelectMap() {
  SetShown(panelSelectMap, true);
  // Type 1 enters from the left and type 0 from the right, so the two halves of the background
  // close in from their own sides.
  SetMoveAnimTransition(bgLeftSelectMap.Get(), 1);
  SetMoveAnimTransition(bgRightSelectMap.Get(), 0);
  ButtonBackControl::SetIDBackButton(2);
}

void MainManager::ButtonOpenSelectHero() {
  if (TutorialAt(1) || TutorialAt(2)) LowerTutorial();
  SetTeamPanelSorting(hub_layout::kPanelsSorting);
  SetShown(panelSelectHero, true);
  if (SelectHeroManager* team = TeamPanel()) {
    // The mode is set before GetObject rebuilds the list, so the list never starts from the mode
    // of the previous opening.
    team->isSelectPVP = 0;
    team->GetObject();
  }
  ButtonBackControl::SetIDBackButton(3);
}

// Differs from ButtonOpenSelectHero in the mode and in leaving the back id as it was.
// ButtonBackPvP leaves it alone too, so the pair stays balanced.
void MainManager::ButtonOpenSelectHeroPvP() {
  SetTeamPanelSorting(hub_layout::kPanelsSorting);
  SetShown(panelSelectHero, true);
  if (SelectHeroManager* team = TeamPanel()) {
    team->isSelectPVP = 1;
    team->GetObject();
  }
}

void MainManager::ButtonOpenPanelSlectHeroInChallenge() {
  // The list is not rebuilt: the challenge screen has just chosen the mode it keeps. The challenge
  // screen lies in the main slot's canvas, above the built-in panels: the team goes over it.
  SetTeamPanelSorting(kTeamOverChallengeSorting);
  SetShown(panelSelectHero, true);
  if (SelectHeroManager* team = TeamPanel()) team->isSelectPVP = 0;
  ShowPanelTop();
  ButtonBackControl::SetIDBackButton(20);
}

// ---- Main-slot screens -------------------------------------------------------------------------

void MainManager::ButtonOpenPanelHero() {
  if (TutorialAt(2)) LowerTutorial();
  SpawnByResource(strHero, mainParent.Get());
  ShowPanelTop();
  ButtonBackControl::SetIDBackButton(11);
}

void MainManager::ButtonOpenPanelGroupHero() {
  engine::GameObject* screen = SpawnByResource(strGroupHero, mainParent.Get());
  // With an unregistered path the main slot is unchanged, so the back id must stay with the screen
  // still showing.
  if (!screen) return;
  if (auto* collection = screen->GetComponent<GroupHero>()) collection->GetObject(this);
  ButtonBackControl::SetIDBackButton(13);
}

void MainManager::ButtonOpenPanelFriendZone() { SpawnByResource(strFriendZone, mainParent.Get()); }

void MainManager::ButtonOpenPanelSignReward() {
  SpawnByResource(strSignReward, mainParent.Get());
  if (TutorialAt(3)) EndTutorial();
}

// Closes the tutorial for good. Stage 4 goes both to the store and to the live TutIndex: the first
// keeps it for later runs, the second makes the checks for stages 1 to 3 fail from now on. The
// arrow's link is cleared along with the arrow.
void MainManager::EndTutorial() {
  TutManager* tut = Tutorial();
  if (!tut) return;
  tut->RemoveCanvas();
  if (DataManager* store = Store()) store->SetTut(4);
  tut->TutIndex = 4;
  tut->countTut = 0;
  SetShown(tut->parentTut, false);
  if (engine::GameObject* arrow = tut->tempArrowTut.Get()) engine::Destroy(arrow);
  tut->tempArrowTut = nullptr;
}

void MainManager::ButtonOpenPanelDial() {
  SpawnByResource(strDial, mainParent.Get());
  ShowPanelTop();
  if (TutorialAt(1)) LowerTutorial();
  ButtonBackControl::SetIDBackButton(16);
}

void MainManager::ButtonOpenPanelKitchen() {
  SpawnByResource(strKitchen, mainParent.Get());
  ShowPanelTop();
  ButtonBackControl::SetIDBackButton(17);
}

// Opens the same screen as ButtonOpenPanelKitchen; only the back id differs, 21 against 17, which
// tells the two ways in apart.
void MainManager::ButtonOpenPanelKitchenFromSummon() {
  SpawnByResource(strKitchen, mainParent.Get());
  ShowPanelTop();
  ButtonBackControl::SetIDBackButton(21);
}

void MainManager::ButtonOpenPanelMission() {
  SpawnByResource(strMission, mainParent.Get());
  ShowPanelTop();
  ButtonBackControl::SetIDBackButton(18);
}

// ---- PvP entry ---------------------------------------------------------------------------------

void MainManager::ButtonOpenPanelPvP() {
  // Level 9 is still refused and 10 is the first to pass. This early return leaves isEndPvP
  // untouched.
  if (engine::PlayerPrefs::GetInt(SaveKeys::kLevelGamePlay) <= kPvPLevelGate) {
    CreateDialogNotification(kRequirePvPKey);
    return;
  }
  // An empty userID means nobody is signed in. The login panel then opens, and a successful result
  // leads through OnLoginPVPHandler back to this method, which by then finds a user and opens the
  // lobby.
  if (!SyncController::userOnline->userID.empty()) {
    SpawnByResource(strPanelPvP, mainParent.Get());
  } else {
    CreatePanelLogin();
    AddPvPLoginHandler();
  }
  isEndPvP = false;
}

void MainManager::AddPvPLoginHandler() {
  // The handler holds a Ref, not a bare pointer, so a result arriving after the controller has
  // gone does nothing. The id is kept for OnDestroy to remove and PendingLoginHandlers to count.
  engine::Ref<MainManager> self(this);
  loginHandlers.push_back(SyncController::OnLoginResult->Add([self](bool result) {
    if (MainManager* main = self.Get()) main->OnLoginPVPHandler(result);
  }));
}

void MainManager::OnLoginPVPHandler(bool result) {
  if (result) ButtonOpenPanelPvP();
}

// Asks the event about each id, since loginHandlers keeps ids until OnDestroy even when the event
// has dropped them. With ids 4, 7 and 9 stored and only 9 still registered, the result is 1.
std::size_t MainManager::PendingLoginHandlers() const {
  std::size_t pending = 0;
  for (int id : loginHandlers) pending += SyncController::OnLoginResult->Contains(id) ? 1 : 0;
  return pending;
}

// ---- Overlays ----------------------------------------------------------------------------------

void MainManager::ButtonOpenPanelChallenge() { SpawnByResource_3(strChallenge, mainParent.Get()); }
void MainManager::ButtonOpenPanelSetAvatar() { SpawnByResource_3(strSetAvatar, mainParent.Get()); }
// Like the other overlay openers here, this sets no back id: the screen beneath stays open and its
// id stays in force.
void MainManager::ButtonOpenPanelShopEnergy() { SpawnByResource_2(strShopEnergy, mainParent.Get()); }
void MainManager::ButtonOpenPanelShopGold() { SpawnByResource_2(strShopGold, mainParent.Get()); }
void MainManager::ButtonOpenPanelShopDiamond() { SpawnByResource_2(strShopDiamond, mainParent.Get()); }
void MainManager::ButtonOpenPanelSetting() { SpawnByResource_2(strPanelSetting, mainParent.Get()); }
void MainManager::ButtonOpenPanelRanking() { SpawnByResource_2(strPanelRanking, mainParent.Get()); }
void MainManager::ButtonOpenPanelGiftGoldAndDiamond() { SpawnByResource_2(strGiftGoldAndDiamond, mainParent.Get()); }
void MainManager::ButtonOpenPanelGiftCookies() { SpawnByResource_2(strPanelGiftCookies, mainParent.Get()); }
void MainManager::ButtonOpenPanelGiftComboCookies() { SpawnByResource_2(strPanelGiftComboCookies, mainParent.Get()); }
void MainManager::ButtonOpenPanelGiftComboCookies_2() {
  SpawnByResource_2(strPanelGiftComboCookies_2, mainParent.Get());
}
void MainManager::ButtonOpenPanelGiftGemStone() { SpawnByResource_2(strPanelGiftGemStone, mainParent.Get()); }
void MainManager::ButtonOpenPanelGiftHero_1() { SpawnByResource_2(strPanelGiftHero_1, mainParent.Get()); }
void MainManager::ButtonOpenPanelGiftHero_2() { SpawnByResource_2(strPanelGiftHero_2, mainParent.Get()); }

void MainManager::ButtonOpenPanelGiftCode() {
  platform::Services::Urls().OpenUrl(platform::GameSettings::Current().socialPageUrl);
}

// Only the back id changes here. The merge screen itself hangs on the PanelHero as
// TempResourceObject, where ButtonCloseMerge finds it.
void MainManager::ButtonOpenMerge() { ButtonBackControl::SetIDBackButton(19); }

void MainManager::ButtonRateUs() {
  if (RateController* rate = App::Rate.Value().Get()) rate->OpenStore();
}

// ---- Close operations --------------------------------------------------------------------------

void MainManager::ButtonBackMapToMain() {
  SetShown(panelMap, false);
  SetShown(panelTopMap, false);
}

void MainManager::ButtonBackSelectMapToMap() {
  SetShown(panelSelectMap, false);
  // The built-in panels step back as a chain, from team 3 to map selection 2 to map 1; each close
  // sets the id that the opener of the panel below had set.
  ButtonBackControl::SetIDBackButton(1);
}

void MainManager::ButtonBackSelectHeroToSelectMap() {
  SetShown(panelSelectHero, false);
  ButtonBackControl::SetIDBackButton(2);
}

void MainManager::ClosePanelHero() {
  if (TutorialAt(2)) {
    // Lowering comes first, so that RemoveCanvas does not undo the raise of the play button that
    // follows.
    LowerTutorial();
    RaiseAndPoint(buttonPlayTut);
  }
  DestroyMainSlot();
  HidePanelTop();
  ButtonBackControl::SetIDBackButton(0);
}

void MainManager::ClosePanelGroupHero() {
  DestroyMainSlot();
  HidePanelTop();
  ButtonBackControl::SetIDBackButton(0);
}

// Shares the collection's close, as the mission screen does: a change in ClosePanelGroupHero
// reaches all three.
void MainManager::ButtonClosePanelDial() { ClosePanelGroupHero(); }
void MainManager::ButtonClosePanelMission() { ClosePanelGroupHero(); }

void MainManager::ButtonClosePanelKitchen() {
  DestroyMainSlot();
  HidePanelTop();
  // At stage 3 the tutorial goes on from the kitchen to the sign-in reward, whose opener ends it.
  if (TutorialAt(3)) {
    LowerTutorial();
    RaiseAndPoint(buttonSignInRewardTut);
  }
  ButtonBackControl::SetIDBackButton(0);
}

void MainManager::ButtonClosePanelKitchenAndOpenSummon() {
  // The order matters: closing empties the main slot, hides the top bar and sets id 0, then the
  // dial fills the slot, shows the bar and sets 16. The other way round, the close would destroy
  // the dial just opened.
  ButtonClosePanelKitchen();
  ButtonOpenPanelDial();
}

void MainManager::ButtonCloseMerge() {
  // The main slot may be empty or hold another screen; then only the back id is set. Otherwise the
  // merge screen is destroyed, its link cleared and the bag opened again on the hero screen.
  PanelHero* hero = TempPanelBot ? TempPanelBot->GetComponent<PanelHero>() : nullptr;
  if (hero) {
    if (engine::GameObject* merge = hero->TempResourceObject.Get()) engine::Destroy(merge);
    hero->TempResourceObject = nullptr;
    hero->ButtonOpenBag();
  }
  ButtonBackControl::SetIDBackButton(11);
}

void MainManager::ButtonBackSelectHeroToChallenge() {
  SetShown(panelSelectHero, false);
  // Undoes the raise to 25 made for the challenge screen.
  SetTeamPanelSorting(hub_layout::kPanelsSorting);
  HidePanelTop();
  ButtonBackControl::SetIDBackButton(0);
}

void MainManager::ButtonBackPvP() { SetShown(panelSelectHero, false); }

// ---- Red dots and offers -----------------------------------------------------------------------

void MainManager::ShowRedPoint() { SetShown(redPointMission, true); }
void MainManager::HideRedPointMission() { SetShown(redPointMission, false); }

void MainManager::CheckCookFinish() {
  DataManager* store = Store();
  if (!store) return;
  // The kitchen screen reads the same function, so the dot and the stoves agree.
  const KitchenTime time = KitchenTime::At(store->kitchenSave, engine::Clock::Now());
  if (!time.damage.empty()) engine::Log::Debug("hub: " + time.damage + "; the kitchen reads as idle, no dot");
  // Set on every call, so the dot also goes out once the state is no longer Done.
  SetShown(redPointKitchen, time.state == KitchenTime::State::Done);
}

// True only if every hero of the group is unlocked. Ids count from 1, and an id beyond the saved
// list counts as locked: with 12 heroes saved, group1 {18, 6, 10} fails at 18. An empty group
// would give true.
bool MainManager::checkUnlockHero(const std::vector<int>& group) const {
  DataManager* store = Store();
  if (!store) return false;
  const std::vector<HeroInfo>& heroes = store->heroInfoSave.heroInfo;
  for (int id : group) {
    if (id < 1 || id > static_cast<int>(heroes.size()) || !heroes[static_cast<std::size_t>(id - 1)].isUnlock) {
      return false;
    }
  }
  return true;
}

void MainManager::CheckRewardFriendZone() {
  DataManager* store = Store();
  if (!store) return;
  // The dot starts hidden and one complete group with an uncollected reward is enough to light it.
  SetShown(redPointFriend, false);
  const std::vector<int>* groups[] = {&group1, &group2, &group3, &group4, &group5};
  const std::vector<bool>& received = store->friendZoneSave.isReceive;
  for (std::size_t k = 0; k < std::size(groups); ++k) {
    // A saved list shorter than the groups reads as not received: with three entries, groups 4 and
    // 5 count as still to collect.
    const bool taken = k < received.size() && received[k];
    if (checkUnlockHero(*groups[k]) && !taken) SetShown(redPointFriend, true);
  }
}

void MainManager::CheckShowPackage() {
  DataManager* store = Store();
  if (!store) return;
  const std::vector<bool>& bought = store->unlockPackage.package;
  // Stops at the shorter of the two lists, so a save with more or fewer entries than the 7 offer
  // buttons is not overrun. Bought offers are hidden; the others keep the state they have.
  for (std::size_t i = 0; i < bought.size() && i < packageObject.size(); ++i) {
    if (bought[i]) SetShown(packageObject[i], false);
  }
}
