// The dog templates "EnemyPrefabs/Dog_1" to "Dog_20" and the bullets of the shooting kinds,
// "EnemyPrefabs/Bullet_K". A dog stands on its position facing left with its skeleton, a trigger
// box over its body that covers the point (x, y + 0.5) bullets home on, its middle, the height
// of its stun mark and a health bar over its head; the bosses are drawn larger.
#include <array>
#include <string>

#include "battle/BattleContent.h"
#include "battle/dogs/EnemyBulletControl.h"
#include "battle/dogs/EnemyControl.h"
#include "battle/dogs/Enemy_1.h"
#include "battle/dogs/Enemy_10.h"
#include "battle/dogs/Enemy_11.h"
#include "battle/dogs/Enemy_12.h"
#include "battle/dogs/Enemy_13.h"
#include "battle/dogs/Enemy_14.h"
#include "battle/dogs/Enemy_15.h"
#include "battle/dogs/Enemy_16.h"
#include "battle/dogs/Enemy_17.h"
#include "battle/dogs/Enemy_18.h"
#include "battle/dogs/Enemy_19.h"
#include "battle/dogs/Enemy_2.h"
#include "battle/dogs/Enemy_20.h"
#include "battle/dogs/Enemy_3.h"
#include "battle/dogs/Enemy_4.h"
#include "battle/dogs/Enemy_5.h"
#include "battle/dogs/Enemy_6.h"
#include "battle/dogs/Enemy_7.h"
#include "battle/dogs/Enemy_8.h"
#include "battle/dogs/Enemy_9.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace battle_content {

namespace {

using engine::GameObject;

constexpr int kDogs = 20;
constexpr const char* kDogPrefix = "EnemyPrefabs/Dog_";
constexpr const char* kBulletPrefix = "EnemyPrefabs/Bullet_";
constexpr int kShooters[] = {8, 9, 10, 13, 15};

// The pause after each attack, by kind: the enemies table's timeBetweenAttack, copied here
// because the dog itself never reads that column.
constexpr std::array<float, kDogs> kPauseAfterAttack = {1.23f, 1.26f, 1.29f, 1.32f, 1.35f, 1.38f, 1.41f,
                                                        1.44f, 1.47f, 1.5f,  1.53f, 1.56f, 1.59f, 1.2f,
                                                        2.f,   2.04f, 2.08f, 2.12f, 2.16f, 2.2f};

constexpr float kBossScale = 1.35f;
constexpr engine::Vector2 kBodySize{0.9f, 1.2f};
constexpr engine::Vector2 kBodyOffset{0.f, 0.6f};
constexpr float kMiddleHeight = 0.6f;
constexpr float kStunHeight = 1.45f;
constexpr float kBarHeight = 1.65f;
constexpr engine::Vector3 kBarScale{0.9f, 0.1f, 1.f};
constexpr engine::Vector3 kMuzzle{-0.55f, 0.7f, 0.f};  // the mouth, on the left: dogs face left
constexpr float kBulletRadius = 0.15f;
constexpr engine::Vector2 kBulletSize{0.3f, 0.3f};

GameObject* Point(const char* name, engine::Transform* parent, engine::Vector3 local) {
  GameObject* object = GameObject::Create(name, parent);
  object->GetTransform()->SetLocalPosition(local);
  return object;
}

engine::Image* Bar(const char* name, engine::Transform* parent, engine::Color color) {
  GameObject* object = Point(name, parent, {0.f, kBarHeight, 0.f});
  object->GetTransform()->SetLocalScale(kBarScale);
  auto* image = object->AddComponent<engine::Image>();
  image->SetColor(color);
  return image;
}

template <class Kind>
EnemyControl* AddKind(GameObject* root, int /*id*/) {
  return root->AddComponent<Kind>();
}

template <class Kind>
EnemyControl* AddShooter(GameObject* root, int id) {
  auto* kind = root->AddComponent<Kind>();
  kind->bulletPoint = Point("bulletPoint", root->GetTransform(), kMuzzle)->GetTransform();
  kind->bulletPrefab = engine::Resources::Load(kBulletPrefix + std::to_string(id));
  return kind;
}

using KindMaker = EnemyControl* (*)(GameObject*, int);
constexpr std::array<KindMaker, kDogs> kKinds = {
    AddKind<Enemy_1>,  AddKind<Enemy_2>,  AddKind<Enemy_3>,     AddKind<Enemy_4>,    AddKind<Enemy_5>,
    AddKind<Enemy_6>,  AddKind<Enemy_7>,  AddShooter<Enemy_8>,  AddShooter<Enemy_9>, AddShooter<Enemy_10>,
    AddKind<Enemy_11>, AddKind<Enemy_12>, AddShooter<Enemy_13>, AddKind<Enemy_14>,   AddShooter<Enemy_15>,
    AddKind<Enemy_16>, AddKind<Enemy_17>, AddKind<Enemy_18>,    AddKind<Enemy_19>,   AddKind<Enemy_20>};

GameObject* BuildDog(int id, engine::Transform* parent) {
  std::string n = std::to_string(id);
  GameObject* root = GameObject::Create("Dog_" + n, parent);
  root->SetTag("Dog");
  bool boss = id >= EnemyControl::kFirstBoss && id <= EnemyControl::kLastBoss;
  if (boss) root->GetTransform()->SetLocalScale({kBossScale, kBossScale, 1.f});
  auto* skeleton = root->AddComponent<engine::SkeletonAnimation>();
  // The rigs face right; a dog is turned once, here, and never at run time.
  skeleton->Setup({.data = "Enemy/npc_" + n + "/npc_" + n + "_SkeletonData", .flipX = true});
  auto* body = root->AddComponent<engine::BoxCollider2D>();
  body->SetSize(kBodySize);
  body->SetOffset(kBodyOffset);
  body->SetReportsContacts(false);  // bodies only receive: bullets and skill objects handle the contacts
  GameObject* middle = Point("midPos", root->GetTransform(), {0.f, kMiddleHeight, 0.f});
  GameObject* stun = Point("stunPos", root->GetTransform(), {0.f, kStunHeight, 0.f});
  Bar("healthBarBack", root->GetTransform(), {0.15f, 0.1f, 0.1f, 0.8f});
  engine::Image* fill = Bar("healthBarImage", root->GetTransform(), {0.9f, 0.2f, 0.15f, 1.f});
  fill->SetType(engine::ImageType::Filled);
  fill->SetFillMethod(engine::FillMethod::Horizontal);
  fill->SetSortingOrder(1);
  EnemyControl* dog = kKinds[static_cast<std::size_t>(id - 1)](root, id);
  dog->idDog = id;
  dog->anim = skeleton;
  dog->midPos = middle->GetTransform();
  dog->stunPos = stun->GetTransform();
  dog->healthBarImage = fill;
  dog->maxCoolDownTimeBetweenAttack = kPauseAfterAttack[static_cast<std::size_t>(id - 1)];
  return root;
}

GameObject* BuildBullet(int id, engine::Transform* parent) {
  std::string path = kBulletPrefix + std::to_string(id);
  GameObject* root = Sprite("Bullet_" + std::to_string(id), parent, path, kBulletSize, 6, {0.95f, 0.55f, 0.2f, 1.f});
  root->AddComponent<engine::CircleCollider2D>()->SetRadius(kBulletRadius);
  root->AddComponent<EnemyBulletControl>()->speed = 6.f;
  return root;
}

}  // namespace

void RegisterDogTemplates() {
  for (int id : kShooters) {
    engine::Resources::Register(kBulletPrefix + std::to_string(id),
                                [id](engine::Transform* parent) { return BuildBullet(id, parent); });
  }
  for (int id = 1; id <= kDogs; ++id) {
    engine::Resources::Register(kDogPrefix + std::to_string(id),
                                [id](engine::Transform* parent) { return BuildDog(id, parent); });
  }
}

}  // namespace battle_content
