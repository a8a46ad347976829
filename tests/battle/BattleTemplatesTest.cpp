// The authored templates: each hero template carries its own kind, every area skill starts the
// animation that ends it, and every unit's trigger covers the point that bullets home on.
#include <functional>
#include <string>

#include "battle/BattleFixture.h"
#include "battle/heroes/HeroKindTemplates.h"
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
#include "battle/skills/Skill_2.h"
#include "battle/heroes/hero_19.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/Collider2D.h"

namespace {

// These tests instantiate the battle's own templates and inspect them at once, without running a
// frame, so what they check must be in place as soon as the object exists. IsKind supplies the
// check for one hero: it casts the object's HeroControl dynamically, so it is false for another
// kind and, because casting null gives null, also for an object with no HeroControl. A class
// derived from Kind would pass as well. The hero test walks a table of these checks by id, and the
// skill test walks the list of area-skill heroes.
template <class Kind>
bool IsKind(engine::GameObject* object) {
  return dynamic_cast<Kind*>(object->GetComponent<HeroControl>()) != nullptr;
}

class BattleTemplatesTest : public BattleTest {};

TEST_F(BattleTemplatesTest, EachHeroTemplateCarriesItsKind) {
  // The order matters: a hero's check sits at index id - 1, so hero 19 is checked by kinds[18],
  // and two swapped entries would fail both ids.
  const std::function<bool(engine::GameObject*)> kinds[] = {
      IsKind<Hero_1>,  IsKind<Hero_2>,  IsKind<Hero_3>,  IsKind<Hero_4>,  IsKind<Hero_5>,  IsKind<Hero_6>,
      IsKind<Hero_7>,  IsKind<Hero_8>,  IsKind<Hero_9>,  IsKind<Hero_10>, IsKind<Hero_11>, IsKind<Hero_12>,
      IsKind<Hero_13>, IsKind<Hero_14>, IsKind<Hero_15>, IsKind<Hero_16>, IsKind<Hero_17>, IsKind<Hero_18>,
      IsKind<hero_19>, IsKind<Hero_20>, IsKind<Hero_21>, IsKind<Hero_22>, IsKind<Hero_23>, IsKind<Hero_24>,
      IsKind<Hero_25>, IsKind<Hero_26>, IsKind<Hero_27>, IsKind<Hero_28>, IsKind<Hero_29>, IsKind<Hero_30>};
  for (int id = 1; id <= 30; ++id) {
    SCOPED_TRACE("hero " + std::to_string(id));
    engine::GameObject* hero = engine::Instantiate(engine::Resources::Load("HeroPrefabs/Cat_" + std::to_string(id)));
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(kinds[id - 1](hero));
    EXPECT_EQ(hero->GetComponent<HeroControl>()->idHero, id);
    EXPECT_EQ(hero->Tag(), "Hero");
    // The aim point of bullets, half a unit above the feet, lies in the body's trigger.
    auto* body = hero->GetComponent<engine::Collider2D>();
    ASSERT_NE(body, nullptr);
    engine::Vector3 feet = hero->GetTransform()->Position();
    // For feet at (1, 2) the point tested is (1, 2.5).
    EXPECT_TRUE(body->Bounds().Contains({feet.x, feet.y + 0.5f}));
  }
}

TEST_F(BattleTemplatesTest, EveryAreaSkillStartsTheAnimationThatEndsIt) {
  for (int id : battle_content::kAreaSkillHeroes) {
    SCOPED_TRACE("skill " + std::to_string(id));
    engine::GameObject* object = engine::Instantiate(engine::Resources::Load(battle_content::SkillPath(id)));
    ASSERT_NE(object, nullptr);
    // Every listed skill is expected to carry the same Skill_2 component, whatever its hero id.
    auto* skill = object->GetComponent<Skill_2>();
    ASSERT_NE(skill, nullptr);
    const engine::TrackEntry* playing = skill->anim->State().GetCurrent(0);
    ASSERT_NE(playing, nullptr);
    EXPECT_EQ(playing->AnimationName(), "TX_hero_" + std::to_string(id));
    // A looping track would never reach its end, and the skill relies on that end to finish.
    EXPECT_FALSE(playing->Loop());
  }
}

}  // namespace
