// The hero kinds on their templates: "HeroPrefabs/Cat_N" carries Hero_N with its template values,
// and the kinds' bullets ("HeroPrefabs/Bullet_N"), skill objects and effects ("HeroPrefabs/Skill_N")
// and the two summons.
#include "battle/heroes/HeroKindTemplates.h"

#include <string>

#include "battle/BattleContent.h"
#include "battle/heroes/BulletControl.h"
#include "battle/heroes/HeroTemplates.h"
#include "battle/heroes/Hero_1.h"
#include "battle/heroes/Hero_10.h"
#include "battle/heroes/Hero_11.h"
#include "battle/heroes/Hero_12.h"
#include "battle/heroes/Hero_13.h"
#include "battle/heroes/Hero_14.h"
#include "battle/heroes/Hero_15.h"
#include "battle/heroes/Hero_16.h"
#include "battle/heroes/Hero_17.h"
#include "battle/heroes/Hero_18.h"
#include "battle/heroes/Hero_2.h"
#include "battle/heroes/Hero_20.h"
#include "battle/heroes/Hero_21.h"
#include "battle/heroes/Hero_22.h"
#include "battle/heroes/Hero_23.h"
#include "battle/heroes/Hero_24.h"
#include "battle/heroes/Hero_25.h"
#include "battle/heroes/Hero_26.h"
#include "battle/heroes/Hero_27.h"
#include "battle/heroes/Hero_28.h"
#include "battle/heroes/Hero_29.h"
#include "battle/heroes/Hero_3.h"
#include "battle/heroes/Hero_30.h"
#include "battle/heroes/Hero_4.h"
#include "battle/heroes/Hero_5.h"
#include "battle/heroes/Hero_6.h"
#include "battle/heroes/Hero_7.h"
#include "battle/heroes/Hero_8.h"
#include "battle/heroes/Hero_9.h"
#include "battle/skills/Skill_1.h"
#include "battle/skills/Skill_2.h"
#include "battle/skills/TimedEffect.h"
#include "battle/heroes/Trooper_13.h"
#include "battle/heroes/Trooper_30.h"
#include "battle/heroes/hero_19.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace battle_content {

namespace {

using engine::GameObject;

// Where the kinds' objects appear, from the hero's feet: travelling skills at chest height just
// ahead, area skills ahead of the hero so that they cover the foes in its reach.
constexpr engine::Vector2 kTravellingSkillPoint{0.6f, 0.8f};
// At foot level, since the area box has its own upward offset. The box is 2.4 wide, so unscaled it
// reaches from 1.4 - 1.2 = 0.2 to 1.4 + 1.2 = 2.6 ahead of the hero.
constexpr engine::Vector2 kAreaSkillPoint{1.4f, 0.f};
// Local to the hero's root: 0.1 beyond the edge of the 0.8 wide body box, and a little above its
// middle.
constexpr engine::Vector3 kBulletPointLocal{0.5f, 0.9f, 0.f};
constexpr int kDelayedBoxHero = 17;  // its area's trigger comes on later

// The series: each object 1.5 units further ahead, 0.3 s apart (hero 21 waits its own 0.2 s).
constexpr float kSeriesStep = 1.5f;
constexpr float kSeriesWait = 0.3f;
constexpr int kBuffDamage = 40;  // about half of hero 12's damage
constexpr int kBuffArmor = 300;  // about a third of hero 14's health
constexpr float kEffectSeconds = 1.f;

bool Travels(int id) {
  for (int travelling : kTravellingSkillHeroes) {
    if (travelling == id) return true;
  }
  return false;
}

// Adds the kind's component and fills just the fields that the kind declares. Each `requires`
// tests for a member at compile time, so a kind without it drops the block, and a renamed field is
// skipped with no compile error. The id comes as an argument because BuildHero sets idHero only
// after this returns.
template <class Kind>
HeroControl* AddKind(GameObject* root, int id) {
  Kind* kind = root->AddComponent<Kind>();
  // The field decides here, not kBulletHeroes, so a kind that declares bulletPrefabs also needs
  // its id in that list, or no bullet is registered under the path. It must declare bulletPoint
  // too, or the block does not compile.
  if constexpr (requires { kind->bulletPrefabs; }) {
    kind->bulletPrefabs = engine::Resources::Load(BulletPath(id));
    // A child of the root, so the muzzle follows the hero without further code.
    GameObject* point = GameObject::Create("bulletPoint", root->GetTransform());
    point->GetTransform()->SetLocalPosition(kBulletPointLocal);
    kind->bulletPoint = point;
  }
  if constexpr (requires { kind->skillPrefabs; }) {
    // Ids 8, 11, 12, 14, 27 and 30 are in none of the three skill lists. The check leaves
    // skillPrefabs as it was for a kind that declares the field but has no registered template.
    if (engine::Resources::Has(SkillPath(id))) kind->skillPrefabs = engine::Resources::Load(SkillPath(id));
  }
  // The step between the objects of a series. With skillPoint.x = 1.4, a level 3 series stands at
  // 1.4, 2.9 and 4.4 ahead.
  if constexpr (requires { kind->plusPointX; }) kind->plusPointX = kSeriesStep;
  if constexpr (requires { kind->delayTimeLimitSkill; }) kind->delayTimeLimitSkill = kSeriesWait;
  // Heroes 12 and 14 declare their buff values as 0, so without these two lines their buffs would
  // add nothing.
  if constexpr (requires { kind->buffDamageValue; }) kind->buffDamageValue = kBuffDamage;
  if constexpr (requires { kind->buffArmorValue; }) kind->buffArmorValue = kBuffArmor;
  if constexpr (requires { kind->trooperPrefabs; }) {
    // Any kind other than 13 that declares trooperPrefabs gets the striker; a third summon needs
    // its own case here.
    kind->trooperPrefabs = engine::Resources::Load(id == 13 ? kTrooperPath : kStrikerPath);
  }
  // Heroes with no travelling skill all get the area point, hero 13's effect included. The height
  // counts as well: hero 10 draws its burst heights from 0.5 to skillPoint.y + 0.5, here 1.3.
  kind->skillPoint = Travels(id) ? kTravellingSkillPoint : kAreaSkillPoint;
  return kind;
}

// Turns the run-time id into the compile-time type that AddKind needs; a new kind takes a case
// here as well as its include.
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
    // An id without a case still gives a working unit of the base class, but AddKind is not run,
    // so it has no bullets, skill template or skillPoint from here.
    default:
      return root->AddComponent<HeroControl>();
  }
}

GameObject* Bullet(int id, engine::Transform* parent) {
  GameObject* object = Sprite("Bullet_" + std::to_string(id), parent, BulletPath(id), {0.35f, 0.2f}, 6);
  object->AddComponent<engine::CircleCollider2D>()->SetRadius(0.12f);
  object->AddComponent<BulletControl>();
  return object;
}

// Holds only what is the same for each cast. The caster and the damage of the present level are
// handed to the made object by SkillObjectAt.
GameObject* TravellingSkill(int id, engine::Transform* parent) {
  GameObject* object = Sprite("Skill_" + std::to_string(id), parent, SkillPath(id), {1.2f, 0.8f}, 6);
  auto* box = object->AddComponent<engine::BoxCollider2D>();
  box->SetSize({1.f, 0.8f});
  auto* skill = object->AddComponent<Skill_1>();
  skill->idSkill = id;
  return object;
}

GameObject* AreaSkill(int id, engine::Transform* parent) {
  GameObject* object = GameObject::Create("Skill_" + std::to_string(id), parent);
  std::string n = std::to_string(id);
  auto* skeleton = object->AddComponent<engine::SkeletonAnimation>();
  // The id goes into both the folder and the file: id 5 gives
  // "Skill/TX_hero_5/TX_hero_5_SkeletonData".
  skeleton->Setup({.data = "Skill/TX_hero_" + n + "/TX_hero_" + n + "_SkeletonData"});
  auto* box = object->AddComponent<engine::BoxCollider2D>();
  box->SetSize({2.4f, 1.6f});
  // Half the height, so that the box stands on the object's origin and covers 0 to 1.6 above it.
  box->SetOffset({0.f, 0.8f});
  // Hero_17 turns the colliders of its made object on 0.6 s after the cast. Another id switched
  // off here would need the same step in its own kind.
  if (id == kDelayedBoxHero) box->SetEnabled(false);
  object->AddComponent<Skill_2>()->anim = skeleton;
  return object;
}

// An effect of a skill that deals no damage: a sprite ahead of the hero, gone after a second.
GameObject* SkillEffect(int id, engine::Transform* parent) {
  // No collider or skill component is added, so there is nothing to hit with or to hand damage to.
  GameObject* object = Sprite("Skill_" + std::to_string(id), parent, SkillPath(id), {1.4f, 1.4f}, 6);
  object->AddComponent<TimedEffect>()->seconds = kEffectSeconds;
  return object;
}

// Hero 13's summon: a smaller fighter with its own bar over its head.
GameObject* Trooper(engine::Transform* parent) {
  GameObject* root = GameObject::Create("Trooper_13", parent);
  root->SetTag("Trooper");
  auto* skeleton = root->AddComponent<engine::SkeletonAnimation>();
  skeleton->Setup({.data = "Hero/hero_13/trooper_13_SkeletonData"});
  auto* body = root->AddComponent<engine::BoxCollider2D>();
  body->SetSize({0.6f, 1.2f});
  body->SetOffset({0.f, 0.6f});
  body->SetReportsContacts(false);  // as the heroes' bodies: the bullets report the contacts
  GameObject* middle = GameObject::Create("midPos", root->GetTransform());
  middle->GetTransform()->SetLocalPosition({0.f, 0.6f, 0.f});
  // The body box ends at 0.6 + 0.6 = 1.2, so the bar floats 0.3 above it.
  constexpr engine::Vector3 kBarAt{0.f, 1.5f, 0.f};
  constexpr engine::Vector3 kBarScale{0.8f, 0.1f, 1.f};
  GameObject* back = GameObject::Create("healthBarBack", root->GetTransform());
  back->GetTransform()->SetLocalPosition(kBarAt);
  back->GetTransform()->SetLocalScale(kBarScale);
  back->AddComponent<engine::Image>()->SetColor({0.15f, 0.1f, 0.1f, 0.8f});
  GameObject* bar = GameObject::Create("healthBarImage", root->GetTransform());
  bar->GetTransform()->SetLocalPosition(kBarAt);
  bar->GetTransform()->SetLocalScale(kBarScale);
  auto* fill = bar->AddComponent<engine::Image>();
  fill->SetColor({0.3f, 0.7f, 1.f, 1.f});
  fill->SetType(engine::ImageType::Filled);
  fill->SetFillMethod(engine::FillMethod::Horizontal);
  // Back and fill share one place and scale; the higher order keeps the fill in front.
  fill->SetSortingOrder(1);
  // Comes last, once the parts it points to exist. Health, damage and side are not set here:
  // Hero_13::SpawnShape passes them for each summon, so a level 2 hero with 500 health gives 2 x
  // (500 / 5) = 200.
  auto* trooper = root->AddComponent<Trooper_13>();
  trooper->anim = skeleton;
  trooper->midPos = middle->GetTransform();
  trooper->healthBarImage = fill;
  return root;
}

// Hero 30's striker: a skeleton only; it stands where its hero stands.
GameObject* Striker(engine::Transform* parent) {
  GameObject* root = GameObject::Create("Striker_30", parent);
  auto* skeleton = root->AddComponent<engine::SkeletonAnimation>();
  skeleton->Setup({.data = "Hero/hero_30/striker_30_SkeletonData"});
  // Unlike the trooper it gets no tag, collider or bar here.
  root->AddComponent<Trooper_30>()->anim = skeleton;
  return root;
}

}  // namespace

// Registering and loading both build their keys with these two functions, so a changed name stays
// matched on both sides.
std::string BulletPath(int id) { return "HeroPrefabs/Bullet_" + std::to_string(id); }
std::string SkillPath(int id) { return "HeroPrefabs/Skill_" + std::to_string(id); }

// Bullets, skills and summons go in before the heroes, because AddKind looks their paths up while
// a hero is built, and a skill path not yet registered would leave skillPrefabs unfilled.
void RegisterHeroKindTemplates() {
  for (int id : kBulletHeroes) {
    engine::Resources::Register(BulletPath(id), [id](engine::Transform* parent) { return Bullet(id, parent); });
  }
  // This loop and the next two share the SkillPath keys, so an id may stand in only one of the
  // three lists.
  for (int id : kTravellingSkillHeroes) {
    engine::Resources::Register(SkillPath(id), [id](engine::Transform* parent) { return TravellingSkill(id, parent); });
  }
  for (int id : kAreaSkillHeroes) {
    engine::Resources::Register(SkillPath(id), [id](engine::Transform* parent) { return AreaSkill(id, parent); });
  }
  for (int id : kEffectSkillHeroes) {
    engine::Resources::Register(SkillPath(id), [id](engine::Transform* parent) { return SkillEffect(id, parent); });
  }
  engine::Resources::Register(kTrooperPath, [](engine::Transform* parent) { return Trooper(parent); });
  engine::Resources::Register(kStrikerPath, [](engine::Transform* parent) { return Striker(parent); });
  for (int id = 1; id <= kHeroes; ++id) {
    // Both lambdas capture id by value: each factory keeps its own number after the loop has moved
    // on.
    engine::Resources::Register(kHeroPrefix + std::to_string(id), [id](engine::Transform* parent) {
      return BuildHero(id, parent, [id](GameObject* root) { return AddHeroKind(root, id); });
    });
  }
}

}  // namespace battle_content
