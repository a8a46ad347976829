// The store's gem bag ("ItemBags") and the heroes' gem slots. A gem is never duplicated or lost:
// moves between bag and slot that cannot be made whole change nothing and log.
#include <string>

#include "data/DataManager.h"
#include "data/SaveKeys.h"
#include "data/SavedRecords.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

// Replaces the whole bag in memory with the saved record, so a change to itemBags that was not
// written first is lost. A missing record gives three empty lists.
void ReadBags(ItemBags_Save& bags) {
  bags = SavedRecords::Read<ItemBags_Save>(SaveKeys::kItemBags).value_or(ItemBags_Save{});
}

void WriteBags(const ItemBags_Save& bags) { SavedRecords::Write(SaveKeys::kItemBags, bags); }

}  // namespace

// The kind picks the bag list: 1 health, 2 damage, 3 crit. Any id outside 8 to 16 gives 0, which
// BagListOf turns into null.
int DataManager::CheckIdItem(int idItem) {
  if (idItem >= 8 && idItem <= 10) return 1;
  if (idItem >= 11 && idItem <= 13) return 2;
  if (idItem >= 14 && idItem <= 16) return 3;
  return 0;
}

// Each kind has three consecutive ids, so the remainder gives the level inside the kind: id 13
// gives (13 - 8) % 3 + 1 = 3, and id 14 starts again at 1.
int DataManager::ReturnLevelItem(int idItem) {
  if (idItem < 8 || idItem > 16) return 0;
  return (idItem - 8) % 3 + 1;
}

// The pointer leads into itemBags itself, so edits through it reach the next WriteBags, and a
// later ReadBags changes the contents behind it.
std::vector<Item>* DataManager::BagListOf(int idItem) {
  switch (CheckIdItem(idItem)) {
    case 1: return &itemBags.lstItem1;
    case 2: return &itemBags.lstItem2;
    case 3: return &itemBags.lstItem3;
    default: return nullptr;
  }
}

// Returns nothing, so a full list or an id that is no gem shows only in the log. A caller that
// gives up a gem in exchange must check for room first.
void DataManager::SetItemBag(int idItem) {
  ReadBags(itemBags);
  if (std::vector<Item>* list = BagListOf(idItem)) {
    if (list->size() < static_cast<std::size_t>(ItemBags_Save::kMaxPerKind)) {
      const GemStone& gem = gemStoneData[static_cast<std::size_t>(idItem - 8)];
      // The items table starts at id 1 and the gem table at id 8: gem 8 is row 7 here but entry 0
      // of gemStoneData.
      const auto row = static_cast<std::size_t>(idItem - 1);
      std::string name;
      if (row < produceDataGet.lstProduce.size()) {
        name = produceDataGet.lstProduce[row].name;
      } else {
        engine::Log::Error("data: SetItemBag: the items table has no row for gem " + std::to_string(idItem) +
                           "; stored without a name");
      }
      list->emplace_back(idItem, std::move(name), gem.health, gem.damage, gem.crit);
    } else {
      engine::Log::Debug("Full Item");
    }
  } else {
    engine::Log::Debug("data: SetItemBag: item " + std::to_string(idItem) + " is not a gem; nothing added");
  }
  WriteBags(itemBags);
}

void DataManager::RemoveItemBag(int idItem, int idPos) {
  ReadBags(itemBags);
  std::vector<Item>* list = BagListOf(idItem);
  // The id must match as well as the range, because one list mixes three levels: with ids 8, 10,
  // 8, a request for gem 8 at position 1 is refused.
  if (list && idPos >= 0 && static_cast<std::size_t>(idPos) < list->size() &&
      (*list)[static_cast<std::size_t>(idPos)].id == idItem) {
    // Later gems move down one place, so positions taken before this call no longer fit.
    list->erase(list->begin() + idPos);
  } else {
    engine::Log::Error("data: RemoveItemBag: no gem " + std::to_string(idItem) + " at position " +
                       std::to_string(idPos) + "; nothing removed");
  }
  WriteBags(itemBags);
}

void DataManager::AddSlotGemStone(int idHero, int idItem, int idPos) {
  // The bag and the slot are saved together, so a cut never loses or doubles the gem.
  engine::PlayerPrefs::Batch batch;
  HeroInfo* hero = ReadHero(idHero, "AddSlotGemStone");
  if (!hero) return;
  ReadBags(itemBags);
  std::vector<Item>* list = BagListOf(idItem);
  if (!list || idPos < 0 || static_cast<std::size_t>(idPos) >= list->size() ||
      (*list)[static_cast<std::size_t>(idPos)].id != idItem) {
    engine::Log::Error("data: AddSlotGemStone: no gem " + std::to_string(idItem) + " at position " +
                       std::to_string(idPos) + " of the bag; nothing changed");
    return;
  }
  // The first empty slot, whatever the gem's kind.
  for (int& slot : hero->slot) {
    if (slot != 0) continue;
    slot = idItem;
    RemoveItemBag(idItem, idPos);
    // Without this stop, the one gem would fill every empty slot.
    break;
  }
  // Also reached when no slot was empty; the gem then stays in the bag.
  WriteHeroInfo();
}

void DataManager::RemoveSlotGemStone(int idHero, int idSlot) {
  if (idSlot < 0 || idSlot >= HeroInfo::kSlots) {
    engine::Log::Error("data: RemoveSlotGemStone: gem slot " + std::to_string(idSlot) +
                       " is out of range; nothing changed");
    return;
  }
  HeroInfo* hero = ReadHero(idHero, "RemoveSlotGemStone");
  if (!hero) return;
  engine::PlayerPrefs::Batch batch;  // the slot and the bag together, as in AddSlotGemStone
  int& slot = hero->slot[static_cast<std::size_t>(idSlot)];
  if (slot != 0) {
    ReadBags(itemBags);
    std::vector<Item>* list = BagListOf(slot);
    if (!list) {
      engine::Log::Error("data: RemoveSlotGemStone: slot " + std::to_string(idSlot) + " of hero " +
                         std::to_string(idHero) + " holds " + std::to_string(slot) +
                         ", not a gem; left in place");
    } else if (list->size() >= static_cast<std::size_t>(ItemBags_Save::kMaxPerKind)) {
      // The bag has no room: the gem stays in its slot rather than being lost.
      engine::Log::Debug("data: RemoveSlotGemStone: the bag list of gem " + std::to_string(slot) +
                         " is full; the gem stays in its slot");
    } else {
      // The gem goes into the bag before the slot is cleared, since the slot still supplies its
      // id.
      SetItemBag(slot);
      slot = 0;
    }
  }
  WriteHeroInfo();
}
