#pragma once
// The gem bag under "ItemBags": one list per gem kind (health 8-10, damage 11-13, crit 14-16),
// each at most kMaxPerKind gems. A gem's position is its index in its list.
#include <string>
#include <utility>
#include <vector>

#include "engine/json/JsonFields.h"

struct Item {
  int id = 0;  // 8 to 16
  std::string name;  // the items-table name of the id
  int health = 0;
  int damage = 0;
  int crit = 0;

  Item() = default;
  Item(int id_, std::string name_, int health_, int damage_, int crit_)
      : id(id_), name(std::move(name_)), health(health_), damage(damage_), crit(crit_) {}
};
CATS_JSON_FIELDS(Item, id, name, health, damage, crit)

struct ItemBags_Save {
  static constexpr int kMaxPerKind = 9;

  std::vector<Item> lstItem1;  // health gems
  std::vector<Item> lstItem2;  // damage gems
  std::vector<Item> lstItem3;  // crit gems

  ItemBags_Save() = default;
  ItemBags_Save(std::vector<Item> lstItem1_, std::vector<Item> lstItem2_, std::vector<Item> lstItem3_)
      : lstItem1(std::move(lstItem1_)), lstItem2(std::move(lstItem2_)), lstItem3(std::move(lstItem3_)) {}
};
CATS_JSON_FIELDS(ItemBags_Save, lstItem1, lstItem2, lstItem3)
