// The hero kinds on their templates: "HeroPrefabs/Cat_N" carries Hero_N with its template values,
// and the kinds' bullets ("HeroPrefabs/Bullet_N") and skill objects ("HeroPrefabs/Skill_N").
#include "battle/HeroKindTemplates.h"

#include <string>

#include "battle/BattleContent.h"
#include "battle/BulletControl.h"
#include "battle/HeroTemplates.h"
#include "battle/Hero_1.h"
#include "battle/Hero_10.h"
#include "battle/Hero_11.h"
#include "battle/Hero_12.h"
#include "battle/Hero_13.h"
#include "battle/Hero_14.h"
#include "battle/Hero_15.h"
#include "battle/Hero_16.h"
#include "battle/Hero_17.h"
#include "battle/Hero_18.h"
#include "battle/Hero_2.h"
#include "battle/Hero_20.h"
#include "battle/Hero_21.h"
#include "battle/Hero_22.h"
#include "battle/Hero_23.h"
#include "battle/Hero_24.h"
#include "battle/Hero_25.h"
#include "battle/Hero_26.h"
#include "battle/Hero_27.h"
#include "battle/Hero_28.h"
#include "battle/Hero_29.h"
#include "battle/Hero_3.h"
#include "battle/Hero_30.h"
#include "battle/Hero_4.h"
#include "battle/Hero_5.h"
#include "battle/Hero_6.h"
#include "battle/Hero_7.h"
#include "battle/Hero_8.h"
#include "battle/Hero_9.h"
#include "battle/Skill_1.h"
#include "battle/Skill_2.h"
#include "battle/hero_19.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace battle_content {

namespace {

using engine::GameObject;

// Where the kinds' objects appear, from the hero's feet: travelling skills at chest height just
// ahead, area skills ahead of the hero so that they cover the foes in its reach.
constexpr engine::Vector2 kTravellingSkillPoint{0.6f, 0.8f};
constexpr engine::Vector2 kAreaSkillPoint{1.4f, 0.f};
constexpr engine::Vector3 kBulletPointLocal{0.5f, 0.9f, 0.f};
constexpr int kDelayedBoxHero = 17;  // its area's trigger comes on later

// Decides the spawn point in AddKind from the same list that registers the travelling skill
// templates, so the point and the template's kind agree.
bool Travels(int id) {
  for (int travelling : kTravellingSkillHeroes) {
    if (travelling == id) return true;
  }
  return false;
}

// Adds the kind's component and fills in only the fields that kind declares. The checks run at
// compile time, so a kind opts in simply by having a member named bulletPrefabs or skillPrefabs;
// renaming one would silently skip its block.
template <class Kind>
HeroControl* AddKind(GameObject* root, int id) {
  Kind* kind = root->AddComponent<Kind>();
  if constexpr (requires { kind->bulletPrefabs; }) {
    kind->bulletPrefabs = engine::Resources::Load(BulletPath(id));
    // The muzzle is a child of the hero, so it moves along with it: with an unscaled hero at (2,
    // 1) it lies at (2.5, 1.9).
    GameObject* point = GameObject::Create("bulletPoint", root->GetTransform());
    point->GetTransform()->SetLocalPosition(kBulletPointLocal);
    kind->bulletPoint = point;
  }
  if constexpr (requires { kind->skillPrefabs; }) {
    // A kind can declare the field without having a registered skill template; its skillPrefabs
    // then keeps its initial value.
    if (engine::Resources::Has(SkillPath(id))) kind->skillPrefabs = engine::Resources::Load(SkillPath(id));
  }
  // Set for every kind, with or without a skill template; an id outside the travelling list gets
  // the area point.
  kind->skillPoint = Travels(id) ? kTravellingSkillPoint : kAreaSkillPoint;
  return kind;
}

// The component type is a template argument and must be known at compile time, hence one case per
// id. A new kind needs its include and a case here.
HeroControl* AddHeroKind(GameObject* root, int id) {
  switch (id) {
    case 1:
      return AddKind<Hero_1>(root, id);
    case 2:
      return AddKind<Hero_2>(root, id);
    case 3:
      return AddKind<Hero_3>(root, id);
    case 4:
      return AddKind<Hero_4>(root, id);
    case 5:
      return AddKind<Hero_5>(root, id);
    case 6:
      return AddKind<Hero_6>(root, id);
    case 7:
      return AddKind<Hero_7>(root, id);
    case 8:
      return AddKind<Hero_8>(root, id);
    case 9:
      return AddKind<Hero_9>(root, id);
    case 10:
      return AddKind<Hero_10>(root, id);
    case 11:
      return AddKind<Hero_11>(root, id);
    case 12:
      return AddKind<Hero_12>(root, id);
    case 13:
      return AddKind<Hero_13>(root, id);
    case 14:
      return AddKind<Hero_14>(root, id);
    case 15:
      return AddKind<Hero_15>(root, id);
    case 16:
      return AddKind<Hero_16>(root, id);
    case 17:
      return AddKind<Hero_17>(root, id);
    case 18:
      return AddKind<Hero_18>(root, id);
    case 19:
      return AddKind<hero_19>(root, id);
    case 20:
      return AddKind<Hero_20>(root, id);
    case 21:
      return AddKind<Hero_21>(root, id);
    case 22:
      return AddKind<Hero_22>(root, id);
    case 23:
      return AddKind<Hero_23>(root, id);
    case 24:
      return AddKind<Hero_24>(root, id);
    case 25:
      return AddKind<Hero_25>(root, id);
    case 26:
      return AddKind<Hero_26>(root, id);
    case 27:
      return AddKind<Hero_27>(root, id);
    case 28:
      return AddKind<Hero_28>(root, id);
    case 29:
      return AddKind<Hero_29>(root, id);
    case 30:
      return AddKind<Hero_30>(root, id);
    // An id without a kind still yields a working pointer: it gets the plain base component, with
    // no bullet or skill fields filled in.
    default:
      return root->AddComponent<HeroControl>();
  }
}

// Builds one hero bullet. BulletPath serves twice, as the template's registered path and as the
// sprite's name, so changing its format affects both.
GameObject* Bullet(int id, engine::Transform* parent) {
  GameObject* object = GameObject::Create("Bullet_" + std::to_string(id), parent);
  auto* sprite = object->AddComponent<engine::SpriteRenderer>();
  sprite->sprite = BulletPath(id);
  sprite->size = {0.35f, 0.2f};
  sprite->sortingOrder = 6;
  // The contact circle is 0.24 across, slightly more than the sprite's height of 0.2 but less than
  // its length of 0.35.
  object->AddComponent<engine::CircleCollider2D>()->SetRadius(0.12f);
  object->AddComponent<BulletControl>();
  return object;
}

GameObject* TravellingSkill(int id, engine::Transform* parent) {
  GameObject* object = GameObject::Create("Skill_" + std::to_string(id), parent);
  auto* sprite = object->AddComponent<engine::SpriteRenderer>();
  sprite->sprite = SkillPath(id);
  sprite->size = {1.2f, 0.8f};
  sprite->sortingOrder = 6;
  auto* box = object->AddComponent<engine::BoxCollider2D>();
  // The box is as high as the sprite but 0.2 narrower than its drawn width of 1.2.
  box->SetSize({1.f, 0.8f});
  auto* skill = object->AddComponent<Skill_1>();
  skill->idSkill = id;
  return object;
}

// Builds a skill object that is drawn by a skeleton rather than a sprite; for id 17 the data name
// becomes "Skill/TX_hero_17/TX_hero_17_SkeletonData".
GameObject* AreaSkill(int id, engine::Transform* parent) {
  GameObject* object = GameObject::Create("Skill_" + std::to_string(id), parent);
  std::string n = std::to_string(id);
  auto* skeleton = object->AddComponent<engine::SkeletonAnimation>();
  skeleton->Setup({.data = "Skill/TX_hero_" + n + "/TX_hero_" + n + "_SkeletonData"});
  auto* box = object->AddComponent<engine::BoxCollider2D>();
  box->SetSize({2.4f, 1.6f});
  // Raising the box by half its height puts its lower edge on the object's origin: it spans -1.2
  // to 1.2 across and 0 to 1.6 up. Placed at kAreaSkillPoint, it covers 0.2 to 2.6 ahead of the
  // hero.
  box->SetOffset({0.f, 0.8f});
  // Disabled only after its size and offset are set, so enabling it later needs no further set-up.
  if (id == kDelayedBoxHero) box->SetEnabled(false);
  object->AddComponent<Skill_2>()->anim = skeleton;
  return object;
}

}  // namespace

// Registration and loading both build their paths here, so they cannot drift apart; the number is
// not padded, as in "HeroPrefabs/Bullet_7".
std::string BulletPath(int id) { return "HeroPrefabs/Bullet_" + std::to_string(id); }
std::string SkillPath(int id) { return "HeroPrefabs/Skill_" + std::to_string(id); }

// Registers bullets and skills before the heroes, because building a hero looks those templates up
// by path.
void RegisterHeroKindTemplates() {
  for (int id : kBulletHeroes) {
    // The id is captured by value: the builder is kept beyond this loop, where a reference to the
    // loop variable would dangle.
    engine::Resources::Register(BulletPath(id), [id](engine::Transform* parent) { return Bullet(id, parent); });
  }
  for (int id : kTravellingSkillHeroes) {
    engine::Resources::Register(SkillPath(id), [id](engine::Transform* parent) { return TravellingSkill(id, parent); });
  }
  // Both skill loops register under SkillPath, so an id belongs in only one of the two lists.
  for (int id : kAreaSkillHeroes) {
    engine::Resources::Register(SkillPath(id), [id](engine::Transform* parent) { return AreaSkill(id, parent); });
  }
  for (int id = 1; id <= kHeroes; ++id) {
    engine::Resources::Register(kHeroPrefix + std::to_string(id), [id](engine::Transform* parent) {
      // BuildHero receives the kind as a callback, so it needs no knowledge of the concrete
      // classes; it gets back a HeroControl pointer whichever kind was added.
      return BuildHero(id, parent, [id](GameObject* root) { return AddHeroKind(root, id); });
    });
  }
}

}  // namespace battle_content
