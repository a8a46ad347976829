#pragma once
// The runtime items table: item id n is row n - 1 (1 energy, 2 gold, 3 diamonds, 4 PvP tickets,
// 5 to 7 cookies, 8 to 16 gems, hero id + 46 that hero's fragments).
#include <string>
#include <utility>
#include <vector>

struct Produce {
  int id = 0;
  std::string name;
  std::string pathAsset;  // resource path of the icon

  Produce(int id_, std::string name_, std::string pathAsset_)
      : id(id_), name(std::move(name_)), pathAsset(std::move(pathAsset_)) {}
};

struct Produce_Get {
  std::vector<Produce> lstProduce;

  Produce_Get() = default;
  explicit Produce_Get(std::vector<Produce> lstProduce_) : lstProduce(std::move(lstProduce_)) {}
};
