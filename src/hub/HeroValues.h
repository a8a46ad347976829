#pragma once
// What the hero screens read of one hero: its saved record and table row from the state store,
// and saved values held to the ranges the screens index tables with. A damaged or downloaded save
// may hold any number; the held value is only shown and priced, never written back.
#include <string>

struct HeroInfo;
struct Hero_Get;

namespace hero_values {

inline constexpr int kHeroes = 30;
inline constexpr int kMaxLevel = 30;
inline constexpr int kMaxStar = 3;

// The store's last-read record of hero `idHero`, or null (one log line) for an id outside 1..30
// or without a store.
HeroInfo* Saved(int idHero);
// Its heroes-table row, or null (one log line).
const Hero_Get* Row(int idHero);
// The level held to 1..30 and the stars to 0..3, one log line when the saved value is outside.
int HeldLevel(const HeroInfo& hero, int idHero);
int HeldStar(const HeroInfo& hero, int idHero);
// typeHero2 - 1 (the class badge) or typeHero1 - 1 (the group), -1 with one log line when the
// row's value is outside 1..3.
int ClassIndex(const Hero_Get& row);
int GroupIndex(const Hero_Get& row);
// A value in hundredths as a decimal number with at most two decimals and no trailing zeros:
// 250 "2.5", 300 "3", 125 "1.25".
std::string Hundredths(int value);
// The hero's skeleton for screens: "HeroUI/hero_N_lh/hero_N_lh_SkeletonData".
std::string SkeletonPath(int idHero);

}  // namespace hero_values
