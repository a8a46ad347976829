/*
 * Drives the PvP lobby. Awake starts the GetUser sequence; ShowUIHero and SpawnFrameSelectEnemy
 * parse received texts, store the results in DataManager and draw the player's own row and the
 * opponents' cards. The buttons test their flags and the player's energy, diamonds or name before
 * they start a coroutine, so a refused tap costs nothing. Overlays are opened through the hub and
 * receive the lobby. Helpers tolerate a missing hub, store or widget.
 */
#include "online/PanelPvP.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "data/DataManager.h"
#include "data/HeroRecipe.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "hub/MainManager.h"
#include "online/FrameSelectEnemy.h"
#include "online/PanelHistoryPvP.h"
#include "online/PanelRewardPvP.h"
#include "online/PanelShopPvP.h"
#include "online/PvPReaders.h"

namespace {

MainManager* Hub() { return MainManager::Instance.Value().get(); }
DataManager* Store() { return DataManager::Instance.Value().get(); }

void SetText(const engine::Ref<engine::Text>& label, std::string text) {
  if (engine::Text* t = label.Get()) t->SetText(std::move(text));
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// Opens an overlay above the lobby and hands the lobby to it.
template <class Screen>
void OpenOverlay(const std::string& path, PanelPvP* lobby) {
  // Each step may yield nothing: no hub, no spawned screen or no such component. The overlay
  // learns of its lobby only through GetObject, so a screen without the component opens
  // unconnected.
  MainManager* main = Hub();
  if (!main) return;
  engine::GameObject* screen = main->SpawnByResource_3(path, main->mainParent.Get());
  if (!screen) return;
  if (auto* overlay = screen->GetComponent<Screen>()) overlay->GetObject(lobby);
}

}  // namespace

// ---- Lifecycle -----------------------------------------------------------------------------------

void PanelPvP::Awake() {
  _PanelPvP = this;
  // Caps the field's own character count; the minimum is tested separately in ButtonOKRegister.
  if (engine::InputField* field = nameRegisterText.Get()) field->SetCharacterLimit(kNameLimit);
  StartCoroutine(GetUser());
}

void PanelPvP::Start() {
  if (MainManager* main = Hub()) main->SetScaleAnimTransition(bgParent.Get());
}

void PanelPvP::OnDestroy() {
  if (waiting > 0) {
    // The sequence ends with the lobby and its late answer is dropped; its overlay must not stay.
    if (MainManager* main = Hub()) main->DestroyPanelLoadData_PvP();
    waiting = 0;
  }
}

void PanelPvP::Close() {
  // Several controls lead here, and the flag makes sure the object is destroyed once.
  if (closing) return;
  closing = true;
  engine::Destroy(GetGameObject());
}

void PanelPvP::Toast(const char* key) {
  if (MainManager* main = Hub()) main->CreateDialogNotification(key);
}

// ---- Showing -------------------------------------------------------------------------------------

std::string PanelPvP::Highlighted(std::string_view value) {
  std::string text = kColorOpen;
  text += value;
  text += kColorClose;
  return text;
}

std::string PanelPvP::AvatarOf(int id) {
  const DataManager* store = Store();
  if (!store) return {};
  const auto& heroes = store->heroDataGet.lstHeroGet;
  // Ids count from 1, the list from 0. With 20 heroes, id 20 reads index 19, while 0 or 21 falls
  // back to hero 1. An empty list gives an empty path.
  if (id < 1 || id > static_cast<int>(heroes.size())) id = 1;
  return heroes.empty() ? std::string() : heroes[static_cast<std::size_t>(id - 1)].avatar;
}

// Sums the heroes' power from two rosters indexed by id - 1: level and star come from levels, gem
// slots from slots. Without a recipe the power is 0.
int PanelPvP::TeamPower(const std::vector<int>& team, const HeroInfo_Save& levels, const HeroInfo_Save& slots) {
  const HeroRecipe* recipe = HeroRecipe::Instance.Value().get();
  if (!recipe) return 0;
  long long power = 0;
  for (int id : team) {
    // Skips ids outside the hero range, among them 0, which marks an empty place.
    if (id < PvPReaders::kMinHero || id > PvPReaders::kMaxHero) continue;
    const auto index = static_cast<std::size_t>(id - 1);
    // Both rosters must reach the index; a hero missing from either adds nothing.
    if (index >= levels.heroInfo.size() || index >= slots.heroInfo.size()) continue;
    const HeroInfo& own = levels.heroInfo[index];
    power += recipe->ReturnPowerHero(id, own.level, own.star, slots.heroInfo[index].slot);
  }
  // The sum is kept in 64 bits and capped at the largest int, so a huge total can't wrap to a
  // negative number.
  return static_cast<int>(std::min<long long>(power, 2147483647LL));
}

// Returns false, with the stored row and the widgets untouched, when the text can't be read or
// there is no store.
bool PanelPvP::ShowUIHero(const std::string& data) {
  DataManager* store = Store();
  std::optional<HeroPvP_Get> row = PvPReaders::ReadHeroPvP(data);
  if (!row || !store) return false;
  // In memory only: the server keeps its own copy; the battle fights with this team too.
  if (PvPReaders::WithDefaultTeam(row->_pvpData)) {
    engine::Log::Debug("online: the own PvP row has no team; heroes 1, 2 and 13 stand in");
  }
  // Stored only after the default team is filled in, so later readers of the store see the same
  // team as the screen.
  store->heroPvP_Get = std::move(*row);
  const HeroPvP_Get& own = store->heroPvP_Get;
  const std::vector<int>& team = own._pvpData.selected;
  for (std::size_t slot = 0; slot < heroImage.size(); ++slot) {
    engine::Image* image = heroImage[slot].Get();
    if (!image) continue;
    // A place beyond the team's end counts as empty. For the team {5, 0}, the first image shows
    // hero 5, the second is hidden, and so is a third.
    const int id = slot < team.size() ? team[slot] : 0;
    image->GetGameObject()->SetActive(id != 0);
    if (id != 0) image->SetSprite(AvatarOf(id));
  }
  // Levels and stars from the local roster, gem slots from the server's copy.
  const int power = TeamPower(team, store->heroInfoSave, own._heroInfo);
  SetText(myRankText, std::to_string(own.rank));
  SetText(myPowerText, std::to_string(power));
  SetText(myEnergyText, std::to_string(own.energy) + "/" + std::to_string(kMaxEnergy));
  return true;
}

// Replaces the cards with one per opponent. An unreadable list returns false before anything is
// destroyed, so the old cards stay.
bool PanelPvP::SpawnFrameSelectEnemy(const std::string& data) {
  DataManager* store = Store();
  std::optional<Competitor_Get> list = PvPReaders::ReadCompetitors(data);
  if (!list || !store) return false;
  for (auto& card : lstFrameEnemy) {
    if (engine::GameObject* object = card.Get()) engine::Destroy(object);
  }
  lstFrameEnemy.clear();
  // An empty team would hand out a free victory: opponents get the same stand-ins.
  for (EnemPvP_Get& opponent : list->listCompetitor) PvPReaders::WithDefaultTeam(opponent._pvpData);
  store->enemyPvP_Get = std::move(*list);
  if (!frameSelectEnemy) {
    engine::Log::Error("online: the lobby has no card template; no opponent is shown");
    // Still true: the list was read and stored, only the cards can't be drawn.
    return true;
  }
  // One copy serves all cards of this list, so replacing the store's list later doesn't change
  // what they hold.
  auto shared = std::make_shared<const Competitor_Get>(store->enemyPvP_Get);
  const auto count = static_cast<int>(shared->listCompetitor.size());
  lstFrameEnemy.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    engine::GameObject* card = engine::Instantiate(frameSelectEnemy, parentFrameSelectEnemy.Get());
    // The loop index, not the number of cards made, goes to GetObject, so a skipped card doesn't
    // shift the others to wrong opponents.
    if (!card) continue;
    card->GetTransform()->SetLocalScale({1.f, 1.f, 1.f});
    if (auto* frame = card->GetComponent<FrameSelectEnemy>()) frame->GetObject(this, shared, i);
    lstFrameEnemy.emplace_back(card);
  }
  return true;
}

// ---- Controls ------------------------------------------------------------------------------------

void PanelPvP::ButtonStart() {
  if (fighting) {
    engine::Log::Debug("online: a PvP battle is already being started; the tap is ignored");
    return;
  }
  const DataManager* store = Store();
  // A missing store is treated like zero energy.
  if (!store || store->heroPvP_Get.energy <= 0) {
    Toast(kNoEnergyKey);
    return;
  }
  StartCoroutine(DecreaseEnergy());
}

void PanelPvP::ButtonOpenDialogBuyEnergy() {
  SetShown(panelDialogBuyEnergy, true);
  if (MainManager* main = Hub()) main->SetScaleAnimTransition(dialogBuyEnergy.Get());
}

void PanelPvP::ButtonBuyEnergy() {
  if (refilling) {
    engine::Log::Debug("online: an energy refill is in flight; the tap is ignored");
    return;
  }
  DataManager* store = Store();
  // Exactly kRefillPrice diamonds are enough; one less brings the notice.
  if (!store || store->GetDiamond() < kRefillPrice) {
    Toast(kNoDiamondKey);
    return;
  }
  StartCoroutine(ResetEnergy());
}

void PanelPvP::ButtonCloseDialogBuyEnergy() { SetShown(panelDialogBuyEnergy, false); }

void PanelPvP::ButtonSelectHero() {
  // The hero selection is opened through the hub, and the lobby then closes behind it.
  if (MainManager* main = Hub()) main->ButtonOpenSelectHeroPvP();
  Close();
}

void PanelPvP::ButtonShop() { OpenOverlay<PanelShopPvP>(strPanelShopPvP, this); }
void PanelPvP::ButtonHistory() { OpenOverlay<PanelHistoryPvP>(strPanelHistoryPvP, this); }
void PanelPvP::ButtonReward() { OpenOverlay<PanelRewardPvP>(strPanelRewardPvP, this); }
void PanelPvP::ButtonClose() { Close(); }
void PanelPvP::OpenPanelRegister() { SetShown(panelRegister, true); }
// Dismissing the registration closes the whole lobby, not just the dialog.
void PanelPvP::ButtonClosePanelRegister() { Close(); }

void PanelPvP::CheckOpenPanelRegister() {
  if (registering) {
    engine::Log::Debug("online: a PvP registration is in flight; the query waits for it");
    return;
  }
  StartCoroutine(GetUser());
}

// Counts characters of UTF-8 text without spaces, newlines and tabs. "Zoë K" has six bytes: the
// second byte of ë and the space are skipped, which leaves 4.
int PanelPvP::CountNameChars(std::string_view name) {
  int count = 0;
  for (char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes of the form 10xxxxxx continue a character whose first byte was already counted.
    if ((byte & 0xC0) == 0x80) continue;  // inside a character
    if (c == ' ' || c == '\n' || c == '\t') continue;
    ++count;
  }
  return count;
}

void PanelPvP::ButtonOKRegister() {
  if (registering || registered) {
    engine::Log::Debug("online: this lobby has registered already; the tap is ignored");
    return;
  }
  engine::InputField* field = nameRegisterText.Get();
  // A missing field counts as an empty name.
  const std::string name = field ? field->GetText() : std::string();
  if (CountNameChars(name) < kMinNameChars) {
    Toast(kNameShortKey);
    return;
  }
  SetShown(panelRegister, false);
  // The name is stored as typed, inner spaces included, before the registration starts.
  if (DataManager* store = Store()) store->SetUserName(name);
  StartCoroutine(CreateNewUser());
}
