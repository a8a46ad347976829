#pragma once
// The runtime enemies table: dog kind n is row n - 1; kinds 15 to 20 are the bosses.
#include <string>
#include <utility>
#include <vector>

struct Enemy_Get {
  int id = 0;
  int typeBoss = 0;
  std::string name;
  int health = 0;
  int damage = 0;
  float distanceAttack = 0.f;     // hundredths of a world unit
  float distanceFindY = 0.f;      // hundredths of a world unit
  float timeBetweenAttack = 0.f;  // seconds
  float speed = 0.f;              // hundredths of a world unit per second
  std::string strHeadImage;       // resource path of the head icon

  Enemy_Get(int id_, int typeBoss_, std::string name_, int health_, int damage_, float distanceAttack_,
            float distanceFindY_, float timeBetweenAttack_, float speed_, std::string strHeadImage_)
      : id(id_),
        typeBoss(typeBoss_),
        name(std::move(name_)),
        health(health_),
        damage(damage_),
        distanceAttack(distanceAttack_),
        distanceFindY(distanceFindY_),
        timeBetweenAttack(timeBetweenAttack_),
        speed(speed_),
        strHeadImage(std::move(strHeadImage_)) {}
};

struct EnemyData_Get {
  std::vector<Enemy_Get> lstEnemyGet;

  EnemyData_Get() = default;
  explicit EnemyData_Get(std::vector<Enemy_Get> lstEnemyGet_) : lstEnemyGet(std::move(lstEnemyGet_)) {}
};
