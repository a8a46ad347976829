#pragma once
// The day's PvP ticket shop under "Shop_PvP": whether today's offers were drawn, then the offers
// (six once drawn). The constructor takes the offers first, the reverse of the key order.
#include <utility>
#include <vector>

#include "engine/json/JsonFields.h"

struct ShopPvP {
  int idHero = 0;  // the hero whose fragments are offered
  int price = 0;   // tickets
  int number = 0;  // stock left

  ShopPvP() = default;
  ShopPvP(int idHero_, int price_, int number_) : idHero(idHero_), price(price_), number(number_) {}
};
CATS_JSON_FIELDS(ShopPvP, idHero, price, number)

struct ShopRewardPvP {
  bool isRefresh = false;
  std::vector<ShopPvP> shopPvP;

  ShopRewardPvP() = default;
  ShopRewardPvP(std::vector<ShopPvP> shopPvP_, bool isRefresh_)
      : isRefresh(isRefresh_), shopPvP(std::move(shopPvP_)) {}
};
CATS_JSON_FIELDS(ShopRewardPvP, isRefresh, shopPvP)
