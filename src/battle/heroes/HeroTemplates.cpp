// The hero templates "HeroPrefabs/Cat_1" to "Cat_30": a hero standing on its position with its
// skeleton, its middle point, a health bar over its head and a trigger box over its body, which
// covers the point (x, y + 0.5) that bullets home on.
#include "battle/heroes/HeroTemplates.h"

#include <string>

#include "battle/BattleContent.h"
#include "battle/heroes/HeroControl.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"

namespace battle_content {

namespace {

using engine::GameObject;

constexpr float kMiddleHeight = 0.8f;
constexpr float kBarHeight = 2.05f;
constexpr engine::Vector3 kBarScale{1.f, 0.12f, 1.f};

engine::Image* Bar(const char* name, engine::Transform* parent, engine::Color color) {
  GameObject* object = GameObject::Create(name, parent);
  object->GetTransform()->SetLocalPosition({0.f, kBarHeight, 0.f});
  object->GetTransform()->SetLocalScale(kBarScale);
  auto* image = object->AddComponent<engine::Image>();
  image->SetColor(color);
  return image;
}

}  // namespace

GameObject* BuildHero(int id, engine::Transform* parent, const HeroUnitFactory& addUnit) {
  GameObject* root = GameObject::Create("Cat_" + std::to_string(id), parent);
  root->SetTag("Hero");
  auto* skeleton = root->AddComponent<engine::SkeletonAnimation>();
  std::string n = std::to_string(id);
  skeleton->Setup({.data = "Hero/hero_" + n + "/hero_" + n + "_SkeletonData"});
  auto* body = root->AddComponent<engine::BoxCollider2D>();
  body->SetSize({0.8f, 1.6f});
  body->SetOffset({0.f, 0.8f});
  body->SetReportsContacts(false);  // bodies only receive: bullets and skill objects handle the contacts
  GameObject* middle = GameObject::Create("midPos", root->GetTransform());
  middle->GetTransform()->SetLocalPosition({0.f, kMiddleHeight, 0.f});
  Bar("healthBarBack", root->GetTransform(), {0.15f, 0.1f, 0.1f, 0.8f});
  engine::Image* fill = Bar("healthBarImage", root->GetTransform(), {0.2f, 0.85f, 0.3f, 1.f});
  fill->SetType(engine::ImageType::Filled);
  fill->SetFillMethod(engine::FillMethod::Horizontal);
  fill->SetSortingOrder(1);
  HeroControl* hero = addUnit ? addUnit(root) : root->AddComponent<HeroControl>();
  hero->idHero = id;
  hero->anim = skeleton;
  hero->midPos = middle->GetTransform();
  hero->healthBarImage = fill;
  return root;
}

}  // namespace battle_content
