#pragma once
// The hero screen of the full save with its gem bag tab (or the merge tab reached from it) opened
// on a hero and started, with the bag replaced first when asked, and helpers to read the bag.
#include <optional>
#include <vector>

#include "HeroScreenFixture.h"
#include "data/ItemBags_Save.h"
#include "engine/ui/UiInput.h"
#include "hub/ButtonItem.h"
#include "hub/ButtonItemMerge.h"
#include "hub/PanelBag.h"
#include "hub/PanelMerge.h"

class GemTabsTest : public HeroScreenTest {
 protected:
  using Ids = std::vector<int>;

  static ItemBags_Save BagOf(const Ids& health, const Ids& damage, const Ids& crit) {
    ItemBags_Save bag;
    for (int id : health) bag.lstItem1.emplace_back(id, "", 0, 0, 0);
    for (int id : damage) bag.lstItem2.emplace_back(id, "", 0, 0, 0);
    for (int id : crit) bag.lstItem3.emplace_back(id, "", 0, 0, 0);
    return bag;
  }
  PanelBag& OpenBag(int idHero, const RosterEdit& edit = {}, const std::optional<ItemBags_Save>& bag = {}) {
    OpenHeroScreen(edit);
    if (bag) {
      SavedRecords::Write(SaveKeys::kItemBags, *bag);
      Store().GetItemBags();
    }
    Panel().idHeroNow = idHero;
    Panel().ButtonOpenBag();
    RunSeconds(0.5f);  // started, slid in and laid out
    return *Panel().TempResourceObject->GetComponent<PanelBag>();
  }
  PanelMerge& OpenMerge(const std::optional<ItemBags_Save>& bag = {}) {
    OpenBag(5, {}, bag).ButtonMerge();
    RunSeconds(0.5f);
    return *Panel().TempResourceObject->GetComponent<PanelMerge>();
  }
  // The saved list of kind index 0..2.
  static Ids SavedIds(int typeItem) {
    const ItemBags_Save bag = SavedRecords::Read<ItemBags_Save>(SaveKeys::kItemBags).value();
    const std::vector<Item>* lists[] = {&bag.lstItem1, &bag.lstItem2, &bag.lstItem3};
    Ids ids;
    for (const Item& item : *lists[typeItem]) ids.push_back(item.id);
    return ids;
  }
  template <class Entries>
  static Ids ShownIds(const Entries& entries) {
    Ids ids;
    for (const auto& entry : entries) ids.push_back(entry->idItem);
    return ids;
  }
  // The kind tab marked grey, -1 when none or several.
  template <class Tab>
  static int ChosenKind(const Tab& tab) {
    int chosen = -1;
    for (int k = 0; k < 3; ++k) {
      if (tab.buttonGemBag[static_cast<std::size_t>(k)]->GetMaterial() == nullptr) continue;
      if (chosen != -1) return -1;
      chosen = k;
    }
    return chosen;
  }
  static engine::Vector2 Centre(const engine::Component& component) {
    engine::Rect r = component.GetGameObject()->GetComponent<engine::Button>()->GetRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  static bool ShownImage(const engine::Ref<engine::Image>& image) {
    return image && image->GetGameObject()->ActiveInHierarchy();
  }
};
