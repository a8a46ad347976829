#pragma once
// One data line of the items table, its columns in file order (5 columns). Built by CSVReader.
#include <string>
#include <utility>

struct Produce_CSV {
  int id = 0;             // 0
  std::string name;       // 1
  std::string pathAsset;  // 2
  std::string D;          // 3
  std::string E;          // 4

  Produce_CSV(int id_, std::string name_, std::string pathAsset_, std::string D_, std::string E_)
      : id(id_), name(std::move(name_)), pathAsset(std::move(pathAsset_)), D(std::move(D_)), E(std::move(E_)) {}
};
