// The battle's effect, number, pickup and map templates. Without art, sprites are their paths and
// the front-end draws them as labelled shapes; numbers are world texts.
#include <string>

#include "battle/BattleContent.h"
#include "battle/hud/FlyDiamondDrop.h"
#include "battle/hud/FlyHealthEnemy.h"
#include "battle/hud/FlyHealthHero.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"

namespace battle_content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;

constexpr int kNumberFontSize = 5;  // world units at scale 1: legible at the numbers' 0.1 to 0.13

// Adds the text part shared by the numbers and the pickup's label. It sets no scale: that is up to
// the caller or to whoever shows the number, and at scale 1 the text would be 5 world units high.
engine::Text* WorldText(GameObject* object, Color color) {
  auto* text = object->AddComponent<engine::Text>();
  text->SetFontSize(kNumberFontSize);
  text->SetAlignment(engine::TextAlignment::MiddleCenter);
  text->SetColor(color);
  return text;
}

// Builds a number over an enemy; the plain and the skill template differ only in name and colour.
// The marker is a child, so its size and place shrink with the number: at scale 0.1 its 6 by 3
// becomes 0.6 by 0.3, and it sits 0.4 above.
GameObject* EnemyNumber(const char* name, Transform* parent, Color color) {
  GameObject* object = GameObject::Create(name, parent);
  WorldText(object, color);
  auto* number = object->AddComponent<FlyHealthEnemy>();
  GameObject* marker =
      Sprite("criticalObject", object->GetTransform(), "Effect/critical", {6.f, 3.f}, 9, {1.f, 0.3f, 0.2f, 1.f});
  marker->GetTransform()->SetLocalPosition({0.f, 4.f, 0.f});
  // Hidden from the start, so a number shows no critical mark unless something switches it on
  // through criticalObject.
  marker->SetActive(false);
  number->criticalObject = marker;
  return object;
}

// The name is also the last part of the sprite's path: "GoldDrop" draws "EnemyPrefabs/GoldDrop".
// Renaming a pickup therefore changes its picture as well.
GameObject* Pickup(const char* name, Transform* parent, int typeElement, Color color) {
  GameObject* object = Sprite(name, parent, std::string("EnemyPrefabs/") + name, {0.5f, 0.5f}, 8, color);
  auto* pickup = object->AddComponent<FlyDiamondDrop>();
  pickup->typeElement = typeElement;
  // Only type 0, the gold, carries a value label. For the diamond _txtValue is not assigned here,
  // so code that writes the value must allow for that.
  if (typeElement == 0) {
    GameObject* label = GameObject::Create("_txtValue", object->GetTransform());
    label->GetTransform()->SetLocalPosition({0.f, 0.45f, 0.f});
    label->GetTransform()->SetLocalScale({0.1f, 0.1f, 1.f});
    pickup->_txtValue = WorldText(label, {1.f, 0.85f, 0.2f, 1.f});
  }
  return object;
}

// Sky and ground of one world, from x -20 to 400, below every unit.
GameObject* Map(int world, Transform* parent) {
  // Both tables are read at world - 1, so the world must be 1 to kWorlds; anything else reads
  // outside them. When kWorlds grows, each table needs a new entry, or the added world gets a
  // default colour.
  static constexpr Color kSky[kWorlds] = {{0.55f, 0.78f, 0.95f, 1.f}, {0.95f, 0.75f, 0.5f, 1.f},
                                          {0.6f, 0.85f, 0.7f, 1.f},   {0.7f, 0.65f, 0.9f, 1.f},
                                          {0.9f, 0.9f, 0.95f, 1.f},   {0.45f, 0.4f, 0.55f, 1.f}};
  static constexpr Color kGround[kWorlds] = {{0.45f, 0.7f, 0.3f, 1.f},  {0.8f, 0.6f, 0.35f, 1.f},
                                             {0.3f, 0.55f, 0.35f, 1.f}, {0.5f, 0.45f, 0.6f, 1.f},
                                             {0.85f, 0.9f, 0.95f, 1.f}, {0.35f, 0.3f, 0.3f, 1.f}};
  constexpr float kLeft = -20.f;
  constexpr float kRight = 400.f;
  constexpr float kWidth = kRight - kLeft;
  // The centre is 190 and the width 420, which gives the span from -20 to 400.
  constexpr float kCentre = (kLeft + kRight) * 0.5f;
  std::string suffix = std::to_string(world);
  GameObject* map = GameObject::Create("Map_" + suffix, parent);
  // The world's pictures; under --debug-draw the labelled shapes keep the world's colours.
  GameObject* sky = Sprite("sky", map->GetTransform(), "Battle/sky_" + suffix, {kWidth, 12.f}, -20, kSky[world - 1]);
  sky->GetComponent<engine::SpriteRenderer>()->color = Color::White();
  // At 12 high around y 1.5 the sky covers y -4.5 to 7.5.
  sky->GetTransform()->SetLocalPosition({kCentre, 1.5f, 0.f});
  GameObject* ground =
      Sprite("ground", map->GetTransform(), "Battle/ground_" + suffix, {kWidth, 4.5f}, -10, kGround[world - 1]);
  ground->GetComponent<engine::SpriteRenderer>()->color = Color::White();
  // The ground covers y -5.15 to -0.65, so the heroes' spawn points, at y -1 to -1.8, lie on it.
  // It overlaps the lower sky and hides it through its higher sorting order, -10 against -20.
  ground->GetTransform()->SetLocalPosition({kCentre, -2.9f, 0.f});
  return map;
}

}  // namespace

// The size is in the object's own units, so a scale on it or on a parent changes what is seen.
// Higher sorting orders are drawn over lower ones.
GameObject* Sprite(const std::string& name, Transform* parent, const std::string& path, engine::Vector2 size,
                   int sortingOrder, Color color) {
  GameObject* object = GameObject::Create(name, parent);
  auto* sprite = object->AddComponent<engine::SpriteRenderer>();
  sprite->sprite = path;
  sprite->size = size;
  sprite->sortingOrder = sortingOrder;
  sprite->color = color;
  return object;
}

// The one place that forms a map's key, used both to register and to load it: world 3 gives
// "Battle/Map_3".
std::string MapPath(int world) { return "Battle/Map_" + std::to_string(world); }

// Registers a factory under each key; every factory builds its object under the parent it is given
// and returns the root. This has to run before BuildGamePlay loads the same keys, and
// RegisterBattle sees to that order.
void RegisterTemplates() {
  using engine::Resources;
  for (int world = 1; world <= kWorlds; ++world) {
    // The world is captured by value because the factory outlives the loop; a reference would
    // dangle.
    Resources::Register(MapPath(world), [world](Transform* parent) { return Map(world, parent); });
  }
  Resources::Register(kEffBoss, [](Transform* parent) {
    return Sprite("_effBoss", parent, "Effect/effBoss", {1.4f, 0.4f}, 4, {0.9f, 0.2f, 0.2f, 0.8f});
  });
  Resources::Register(kFlyHealthEnemy, [](Transform* parent) {
    return EnemyNumber("flyHealthEnemy", parent, {1.f, 1.f, 1.f, 1.f});
  });
  Resources::Register(kFlyHealthEnemySkill, [](Transform* parent) {
    return EnemyNumber("flyHealthEnemySkill", parent, {1.f, 0.8f, 0.1f, 1.f});
  });
  // Unlike the healing text below, this one carries its own component and gets no scale here.
  Resources::Register(kFlyHealthHero, [](Transform* parent) {
    GameObject* object = GameObject::Create("flyHealthHero", parent);
    WorldText(object, {1.f, 0.25f, 0.2f, 1.f});
    object->AddComponent<FlyHealthHero>();
    return object;
  });
  Resources::Register(kFlyHealing, [](Transform* parent) {
    // A plain text: the healed hero sets it, moves it and destroys it.
    GameObject* object = GameObject::Create("flyHealing", parent);
    // Brings the font size of 5 down to half a world unit.
    object->GetTransform()->SetLocalScale({0.1f, 0.1f, 1.f});
    WorldText(object, {0.3f, 1.f, 0.35f, 1.f});
    return object;
  });
  Resources::Register(kStunEffect, [](Transform* parent) {
    return Sprite("stunEffect", parent, "Effect/stun", {0.6f, 0.3f}, 6, {1.f, 0.95f, 0.3f, 1.f});
  });
  Resources::Register(kBuffDamageEffect, [](Transform* parent) {
    return Sprite("buffDamageEffect", parent, "Effect/buffDamage", {0.8f, 0.8f}, 3, {1.f, 0.4f, 0.3f, 0.6f});
  });
  Resources::Register(kBuffArmorEffect, [](Transform* parent) {
    return Sprite("buffArmorEffect", parent, "Effect/buffArmor", {0.8f, 0.8f}, 3, {0.4f, 0.6f, 1.f, 0.6f});
  });
  Resources::Register(kMiss, [](Transform* parent) {
    return Sprite("missPrefab", parent, "miss", {0.8f, 0.35f}, 10, {0.9f, 0.9f, 0.9f, 1.f});
  });
  Resources::Register(kEffectHit, [](Transform* parent) {
    return Sprite("effectHit", parent, "Effect/hit", {0.5f, 0.5f}, 7, {1.f, 0.9f, 0.6f, 1.f});
  });
  Resources::Register(kRotateRGB, [](Transform* parent) {
    // A flat ring at the hero's feet.
    GameObject* object = GameObject::Create("rotateRGBPrefab", parent);
    // Squashes the ring to about a ninth of its width, so that it seems to lie on the ground.
    object->GetTransform()->SetLocalScale({1.1f, 0.12f, 1.f});
    object->AddComponent<engine::SkeletonAnimation>()->Setup({.data = "Effect/rotateRGB/rotateRGB_SkeletonData"});
    return object;
  });
  // The number after the parent is the pickup's type: 0 here brings the value label, 1 for the
  // diamond leaves it out.
  Resources::Register(kGoldDrop, [](Transform* parent) {
    return Pickup("GoldDrop", parent, 0, {1.f, 0.8f, 0.1f, 1.f});
  });
  Resources::Register(kDiamondDrop, [](Transform* parent) {
    return Pickup("DiamondDrop", parent, 1, {0.4f, 0.8f, 1.f, 1.f});
  });
}

}  // namespace battle_content
