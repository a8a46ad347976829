#pragma once
// Cookie counts under "ItemCookies": entry 0, 1, 2 for the cookie items 5, 6, 7.
#include <utility>
#include <vector>

#include "engine/json/JsonFields.h"

struct ItemCookies_Save {
  static constexpr int kKinds = 3;

  std::vector<int> cookies = std::vector<int>(kKinds, 0);

  ItemCookies_Save() = default;
  explicit ItemCookies_Save(std::vector<int> cookies_) : cookies(std::move(cookies_)) {}
};
CATS_JSON_FIELDS(ItemCookies_Save, CATS_FIXED(cookies, 3))
