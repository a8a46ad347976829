#pragma once
// The runtime heroes table: one Hero_Get per hero, row = hero id - 1.
#include <array>
#include <string>
#include <utility>
#include <vector>

struct Hero_Get {
  int id = 0;
  std::string name;
  std::string typeImage;  // resource path of the type badge
  std::string avatar;     // resource path of the portrait
  std::string border;     // resource path of the portrait's frame
  std::string asset;      // start of the skeleton data's resource path
  int typeAttack = 0;     // 0 melee blows (can make a dog flinch), 1 bullets
  int typeHero1 = 0;      // group 1 to 3
  int typeHero2 = 0;      // class 1 to 3 inside the group
  float scale = 0.f;
  float distanceAttack = 0.f;            // reach along x, hundredths of a world unit
  float distanceFindY = 0.f;             // reach along y, hundredths of a world unit
  float timeBetweenAttack = 0.f;         // seconds
  std::array<int, 5> property{};         // level-1 health, damage, crit, rage, agile
  std::array<float, 5> propertyIndex{};  // growth of each per level
  std::string fragment;                  // resource path of the fragment icon
  std::array<float, 3> star1{};          // health, damage, crit added at star 1
  std::array<float, 3> star2{};
  std::array<float, 3> star3{};

  Hero_Get(int id_, std::string name_, std::string typeImage_, std::string avatar_, std::string border_,
           std::string asset_, int typeAttack_, int typeHero1_, int typeHero2_, float scale_, float distanceAttack_,
           float distanceFindY_, float timeBetweenAttack_, std::array<int, 5> property_,
           std::array<float, 5> propertyIndex_, std::string fragment_, std::array<float, 3> star1_,
           std::array<float, 3> star2_, std::array<float, 3> star3_)
      : id(id_),
        name(std::move(name_)),
        typeImage(std::move(typeImage_)),
        avatar(std::move(avatar_)),
        border(std::move(border_)),
        asset(std::move(asset_)),
        typeAttack(typeAttack_),
        typeHero1(typeHero1_),
        typeHero2(typeHero2_),
        scale(scale_),
        distanceAttack(distanceAttack_),
        distanceFindY(distanceFindY_),
        timeBetweenAttack(timeBetweenAttack_),
        property(property_),
        propertyIndex(propertyIndex_),
        fragment(std::move(fragment_)),
        star1(star1_),
        star2(star2_),
        star3(star3_) {}
};

struct HeroData_Get {
  std::vector<Hero_Get> lstHeroGet;

  HeroData_Get() = default;
  explicit HeroData_Get(std::vector<Hero_Get> lstHeroGet_) : lstHeroGet(std::move(lstHeroGet_)) {}
};
