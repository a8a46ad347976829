#pragma once
// The kitchen under "Kitchen": the date stamp (DateTime::ToBinary, a JSON number) at which each of
// the three stoves started cooking, 0 when idle, and the stove 1 to 3 that cooks (0 none).
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/json/JsonFields.h"

struct Kitchen_Save {
  static constexpr int kStoves = 3;

  std::vector<std::int64_t> timeKitchen = std::vector<std::int64_t>(kStoves, 0);
  int idCooking = 0;

  Kitchen_Save() = default;
  Kitchen_Save(std::vector<std::int64_t> timeKitchen_, int idCooking_)
      : timeKitchen(std::move(timeKitchen_)), idCooking(idCooking_) {}
};
CATS_JSON_FIELDS(Kitchen_Save, CATS_FIXED(timeKitchen, 3), idCooking)
