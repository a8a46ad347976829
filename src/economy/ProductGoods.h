#pragma once
// What each of the twelve products of the purchase catalogue gives, and the one grant both roads
// use: an offer screen's success callback and the purchase service's grant by name (a completion
// no screen waits for, such as a redeemed gift code). The two roads give the same goods, except
// the "Starter Package", whose screen gives more than the store's gift code does.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

enum class GrantRoad {
  Screen,  // the offer or shop screen that bought it
  ByName,  // the store completed it with no screen waiting
};

struct ProductGoods {
  std::string name{};  // the catalogue name, compared exactly
  int diamonds = 0;
  int gold = 0;
  std::vector<std::pair<int, int>> cookies{};  // (cookie item 5 to 7, count)
  std::vector<int> gems{};                     // one gem of each id
  int hero = 0;                                // 0: none
  int package = -1;                            // its flag in the saved package list; -1: not a package

  // The five diamond packs, then the seven packages in package order.
  static const std::vector<ProductGoods>& Catalogue();
  // The goods `product` gives on `road`; null for a name none of the twelve is.
  static const ProductGoods* Find(std::string_view product, GrantRoad road);
};

// Grants `goods` through the state store in one write scope: the goods in table order, then for a
// package its popup (the reward popup, or `heroPopupPath` for a hero, whose popup grants the hero
// once more: 5 fragments of the hero just unlocked), its flag, and the hub's offer buttons hidden.
// With no hub on screen the popups are skipped (logged) and the hero's popup grant is applied
// without it, so the goods never depend on a popup.
void GrantProductGoods(const ProductGoods& goods, std::string_view heroPopupPath);
