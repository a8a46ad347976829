// The store's currencies, cookies and hub labels. Gold, diamonds and energy count up or down on
// their labels with a short tween; the stored value is final before the tween starts.
#include <string>

#include "data/DataManager.h"
#include "data/SaveKeys.h"
#include "data/SavedInt.h"
#include "data/SavedRecords.h"
#include "engine/core/Clock.h"
#include "engine/l10n/Localization.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"

using engine::PlayerPrefs;

namespace {

// The 100 is written out rather than taken from kMaxEnergy, so the two must change together.
// Energy has no upper bound, so a text such as "130 / 100" is normal.
std::string EnergyText(int value) { return std::to_string(value) + " / 100"; }

}  // namespace

// ---- Labels ------------------------------------------------------------------------------------

void DataManager::SetLabelText(const engine::Ref<engine::Text>& label, const std::string& text) {
  // During a battle the hub's labels are gone; the value is stored all the same.
  if (engine::Text* shown = label.Get()) shown->SetText(text);
}

// The three setters change only the display field and its labels, not the stored amount, so a
// running count can pass through values the player never had in the save.
void DataManager::SetLabelValue(LabelKind kind, int value) {
  switch (kind) {
    case LabelKind::Gold:
      SetGoldValue(value);
      break;
    case LabelKind::Diamond:
      SetDiamondValue(value);
      break;
    case LabelKind::Energy:
      SetEnergyValue(value);
      break;
  }
}

void DataManager::SetEnergyValue(int value) {
  energy = value;
  const std::string text = EnergyText(value);
  SetLabelText(energyText1, text);
  SetLabelText(energyText2, text);
}

void DataManager::SetGoldValue(int value) {
  gold = value;
  const std::string text = std::to_string(value);
  SetLabelText(goldText1, text);
  SetLabelText(goldText2, text);
}

void DataManager::SetDiamondValue(int value) {
  diamond = value;
  const std::string text = std::to_string(value);
  SetLabelText(diamondText1, text);
  SetLabelText(diamondText2, text);
}

// Gold 500 with SubGold(120) gives delta -120: the display field is set to 500, the key to 380,
// and the label then counts from 500 to 380. The delta is a long long so that a negated int always
// fits.
void DataManager::ChangeCurrency(std::string_view key, LabelKind kind, long long delta) {
  const int before = PlayerPrefs::GetInt(key);
  const int after = SavedInt::Add(before, delta, key);
  // The display value starts at the stored one, so the count begins where the label is.
  switch (kind) {
    // The fields are set directly, not through the setters, so the label texts are left alone
    // until the tween moves them.
    case LabelKind::Gold: gold = before; break;
    case LabelKind::Diamond: diamond = before; break;
    case LabelKind::Energy: energy = before; break;
  }
  PlayerPrefs::SetInt(key, after);
  TweenLabel(kind, before, after);
}

// ---- Currencies --------------------------------------------------------------------------------

int DataManager::GetGold() { return PlayerPrefs::GetInt(SaveKeys::kGold); }
int DataManager::GetDiamond() { return PlayerPrefs::GetInt(SaveKeys::kDiamond); }
int DataManager::GetEnergy() { return PlayerPrefs::GetInt(SaveKeys::kEnergy); }
int DataManager::GetTicket() { return PlayerPrefs::GetInt(SaveKeys::kTicket); }

void DataManager::AddGold(int _gold) { ChangeCurrency(SaveKeys::kGold, LabelKind::Gold, _gold); }
// Widened before the minus sign: negating the smallest int would overflow an int.
void DataManager::SubGold(int _gold) {
  ChangeCurrency(SaveKeys::kGold, LabelKind::Gold, -static_cast<long long>(_gold));
}
void DataManager::AddDiamond(int _diamond) { ChangeCurrency(SaveKeys::kDiamond, LabelKind::Diamond, _diamond); }
void DataManager::SubDiamond(int _diamond) {
  ChangeCurrency(SaveKeys::kDiamond, LabelKind::Diamond, -static_cast<long long>(_diamond));
}
void DataManager::AddEnergy(int _energy) { ChangeCurrency(SaveKeys::kEnergy, LabelKind::Energy, _energy); }

void DataManager::SubEnergy(int _energy) {
  PlayerPrefs::Batch batch;  // the stamp and the energy are saved together
  // Spending restarts the countdown to the next energy point.
  SetTimeEnergy();
  ChangeCurrency(SaveKeys::kEnergy, LabelKind::Energy, -static_cast<long long>(_energy));
}

// Tickets have no LabelKind, display field or tween, so they bypass ChangeCurrency and their one
// label jumps straight to the new amount.
void DataManager::AddTicket(int _ticket) {
  const int tickets = SavedInt::Add(GetTicket(), _ticket, SaveKeys::kTicket);
  PlayerPrefs::SetInt(SaveKeys::kTicket, tickets);
  SetLabelText(ticketText, std::to_string(tickets));
}

void DataManager::SubTicket(int _ticket) {
  const int tickets = SavedInt::Add(GetTicket(), -static_cast<long long>(_ticket), SaveKeys::kTicket);
  PlayerPrefs::SetInt(SaveKeys::kTicket, tickets);
  SetLabelText(ticketText, std::to_string(tickets));
}

// The Show methods put the stored amount on the labels at once, without a count.
void DataManager::ShowGold() { SetGoldValue(GetGold()); }
void DataManager::ShowDiamond() { SetDiamondValue(GetDiamond()); }
void DataManager::ShowEnergy() { SetEnergyValue(GetEnergy()); }
void DataManager::ShowTicket() { SetLabelText(ticketText, std::to_string(GetTicket())); }

// Only raises: 40 becomes 100, while 130 stays 130. The display field and labels are not touched
// here; ShowEnergy brings them up to date.
void DataManager::CheckEnergy() {
  if (GetEnergy() < kMaxEnergy) PlayerPrefs::SetInt(SaveKeys::kEnergy, kMaxEnergy);
}

// The field and the key take the same stamp, so the countdown that reads the field agrees with the
// save.
void DataManager::SetTimeEnergy() {
  timeEnergySave = engine::Clock::Now().ToBinary();
  SavedRecords::WriteStamp(SaveKeys::kTimeEnergy, timeEnergySave);
}

void DataManager::SetDiamondTut() {
  // One scope for all the writes, so that the save is not left with the diamonds at 0 between the
  // two steps.
  PlayerPrefs::Batch batch;
  // Subtracting the whole amount gives 0 whatever it was: 75 - 75, or -20 + 20. The next call then
  // starts its count at 0 and ends at 300.
  SubDiamond(GetDiamond());
  AddDiamond(300);
  AddGold(10000);
}

// ---- Cookies -----------------------------------------------------------------------------------

void DataManager::ItemCookiesChange(int idItem, long long number) {
  // The stored record is read again, so the change applies to what is saved and not to an older
  // copy in the field.
  itemCookies = SavedRecords::Read<ItemCookies_Save>(SaveKeys::kItemCookies).value_or(ItemCookies_Save{});
  // Ids 5, 6 and 7 lie at indexes 0, 1 and 2. Another id skips the change but still reaches the
  // write below.
  if (idItem >= 5 && idItem <= 7) {
    int& count = itemCookies.cookies[static_cast<std::size_t>(idItem - 5)];
    count = SavedInt::Add(count, number, "cookies");
  }
  SavedRecords::Write(SaveKeys::kItemCookies, itemCookies);
}

void DataManager::SetItemCookies(int idItem, int number) { ItemCookiesChange(idItem, number); }
void DataManager::SubItemCookies(int idItem, int number) { ItemCookiesChange(idItem, -static_cast<long long>(number)); }

// ---- Label texts -------------------------------------------------------------------------------

void DataManager::ShowUITextType1(engine::Text* txt, std::string_view str) {
  if (txt) txt->SetText(engine::Localization::Get(str));
}

// Only str1 is looked up as a localization key; str2 is shown as given, which suits numbers and
// names.
void DataManager::ShowUITextType2(engine::Text* txt, std::string_view str1, std::string_view str2) {
  if (txt) txt->SetText(engine::Localization::Get(str1) + ": " + std::string(str2));
}
