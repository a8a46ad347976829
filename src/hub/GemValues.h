#pragma once
// Gems as the hero screen's bag and merge tabs show them: the bag list of a kind, a gem's icon and
// the tabs' grid of entries.
#include <string>
#include <vector>

#include "data/ItemBags_Save.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"

namespace gem_values {

inline constexpr int kKinds = 3;
inline constexpr int kEntries = ItemBags_Save::kMaxPerKind;  // one entry per place in a kind list
inline constexpr int kFirstGem = 8;
inline constexpr int kLastGem = 16;

// The store's bag list of kind index `typeItem` (0 health, 1 damage, 2 crit), or null (one log line)
// for another index or without a store.
std::vector<Item>* KindList(int typeItem);
// The gem's icon from the items table (row id - 1), or "" with one log line for an id outside
// 8..16 or a missing row.
std::string Sprite(int idGem);

// Rebuilds a tab's grid: the old entries leave at once (destroyed at the frame's end), then one
// entry of `entry` per place of kind `typeItem`'s list, named prefix + 1..9 for scripted presses,
// each bound by `bind(entry, gem id or 0, place)`.
template <class Entry, class Bind>
void RespawnEntries(std::vector<engine::Ref<Entry>>& entries, const engine::Template& entry, engine::Transform* parent,
                    const std::string& namePrefix, int typeItem, Bind bind) {
  for (const engine::Ref<Entry>& old : entries) {
    if (Entry* item = old.Get()) {
      item->GetGameObject()->SetActive(false);  // out of the grid now; destroyed at the frame's end
      engine::Destroy(item->GetGameObject());
    }
  }
  entries.clear();
  const std::vector<Item>* list = KindList(typeItem);
  for (int i = 0; i < kEntries; ++i) {
    engine::GameObject* object = engine::Instantiate(entry, parent);
    if (!object) return;
    object->GetTransform()->SetLocalScale({1.f, 1.f, 1.f});
    object->SetName(namePrefix + std::to_string(i + 1));
    auto* made = object->GetComponent<Entry>();
    if (!made) continue;
    entries.emplace_back(made);
    const int id = list && static_cast<std::size_t>(i) < list->size() ? (*list)[static_cast<std::size_t>(i)].id : 0;
    bind(made, id, i);
  }
}

}  // namespace gem_values
