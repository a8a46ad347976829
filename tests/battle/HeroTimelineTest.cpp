/*
 * Follows a hero's timed states along the clock: damage and armour buffs, stun, death and the
 * victory run, most of them checked shortly before and shortly after a change is due. Ready hands
 * each test a hero with round numbers, no speed and no running invokes, so what changes later
 * comes from the test's own calls. Times add up over the RunSeconds calls of a test, and
 * overlapping effects differ: a second stun restarts the wait, while a second buff is ended by the
 * first one's timer.
 */
#include "battle/HeroFixture.h"
#include "engine/core/Log.h"

namespace {

class HeroTimelineTest : public HeroTest {
 protected:
  HeroControl* Ready(int slot = 0, bool opposing = false, engine::Vector3 at = {0.f, -1.f, 0.f}) {
    HeroControl* hero = Place(1 + slot, slot, opposing, at);
    // Set-up computes the stats and starts the repeating target search, so it must run before the
    // lines below cancel the search and write their own values; done earlier, they would be
    // overwritten.
    RunFrames(1);
    hero->CancelInvoke();
    hero->maxDamgeHero = 100;
    hero->damageNow = 100;
    hero->speed = 0.f;  // stays where the test put it
    hero->GetTransform()->SetPosition(at);
    return hero;
  }
};

TEST_F(HeroTimelineTest, ASecondDamageBuffKeepsItsMarkButTheFirstTimerEndsTheRaise) {
  OpenScene();
  HeroControl* hero = Ready();
  hero->SetBuffDamage(50, 4.f);
  // Kept apart because the next buff puts its own mark in the field. The Ref turns false once its
  // object is destroyed.
  engine::Ref<engine::GameObject> first = hero->buffDamageEffectObject;
  EXPECT_EQ(hero->damageNow, 150);
  EXPECT_EQ(first->GetTransform()->Parent(), hero->GetTransform());
  RunSeconds(2.f);
  hero->SetBuffDamage(30, 4.f);
  engine::Ref<engine::GameObject> second = hero->buffDamageEffectObject;
  // 130 and not 180: a buff is added to the maximum, not to the damage already raised.
  EXPECT_EQ(hero->damageNow, 130);
  RunFrames(1);
  EXPECT_FALSE(first) << "the earlier mark goes at once";
  // Now at about 4.05 s. The first timer puts the damage back to the maximum, though the second
  // buff would last until 6 s; its mark does stay until then.
  RunSeconds(2.05f);
  EXPECT_EQ(hero->damageNow, 100) << "4 s after the first buff";
  EXPECT_TRUE(second);
  RunSeconds(2.f);
  EXPECT_FALSE(second) << "6 s after the first buff";
  EXPECT_EQ(hero->damageNow, 100);
}

TEST_F(HeroTimelineTest, AnEarlierArmourTimerEndsALaterArmourBuff) {
  OpenScene();
  HeroControl* hero = Ready();
  hero->SetBuffArmor(200, 3.f);
  EXPECT_EQ(hero->armorHero, 200);
  RunSeconds(1.f);
  hero->SetBuffArmor(120, 5.f);
  EXPECT_EQ(hero->armorHero, 120);
  // Reaches 3.05 s, just past the end of the first 3 s timer, while the second buff was given
  // until 6 s.
  RunSeconds(2.05f);
  EXPECT_EQ(hero->armorHero, 0) << "the first timer ends the second buff";
  EXPECT_FALSE(hero->buffArmorEffectObject);
  hero->armorHero = 40;  // armour from elsewhere is left alone by the later timer, with no mark
  // Reaches 6.05 s, past the second timer at 1 + 5 = 6 s, which finds no mark and leaves the 40
  // alone.
  RunSeconds(3.f);
  EXPECT_EQ(hero->armorHero, 40);
}

TEST_F(HeroTimelineTest, ASecondStunRestartsTheWholeStunAndTheHeroAttacksAFifthAfter) {
  OpenScene();
  HeroControl* hero = Ready();
  // The foe stands 1 away, well within this reach, so only the stun and the cooldown can hold the
  // attack back.
  hero->minDistanceAttackX = 2.f;
  hero->minDistanceAttackY = 1.f;
  hero->Target = Foe({1.f, -1.f, 0.f});
  hero->SetStun(2.f);
  engine::Ref<engine::GameObject> firstMark = hero->stunObject;
  EXPECT_TRUE(hero->isStun);
  EXPECT_FALSE(hero->isAttack);
  RunSeconds(1.5f);
  EXPECT_EQ(Playing(hero), "hero_daiji") << "a stunned hero stands";
  hero->SetStun(2.f);
  RunFrames(1);
  EXPECT_FALSE(firstMark);
  EXPECT_TRUE(hero->stunObject);
  // About 3.4 s in: past 2 s, where the first stun would have ended, and short of 3.5 s, where the
  // restarted one does.
  RunSeconds(1.9f);
  EXPECT_TRUE(hero->isStun) << "restarted in full";
  EXPECT_FALSE(hero->isAttack);
  RunSeconds(0.15f);
  EXPECT_FALSE(hero->isStun);
  EXPECT_FALSE(hero->stunObject);
  EXPECT_FALSE(hero->isAttack) << "the 0.2 s cooldown first";
  RunSeconds(0.22f);
  EXPECT_TRUE(hero->isAttack);
  EXPECT_TRUE(engine::Log::Contains("stunned for 2"));
}

TEST_F(HeroTimelineTest, DeathLeavesTheListClearsTheSlotAndEndsEverything) {
  OpenScene(4, 1);
  HeroControl* own = Ready(1);
  HeroControl* foe = Ready(0, true, {3.f, -1.f, 0.f});
  // Ready cancelled the search, so it is started again, and a 30 s buff is added, to give death
  // something running to end.
  own->InvokeRepeating("UpdateTarget", 0.f, 1.f);
  own->SetBuffDamage(10, 30.f);
  engine::Ref<engine::GameObject> ownObject = own->GetGameObject();
  engine::Ref<engine::GameObject> foeObject = foe->GetGameObject();
  own->GetHit(100000, 1);
  foe->GetHit(100000, 1);
  EXPECT_TRUE(own->isDie);
  own->GetHit(5, 1);  // ignored on health; a second death changes nothing
  own->HeroDie();
  RunSeconds(0.5f);
  EXPECT_EQ(Playing(own), "hero_siwang");
  EXPECT_EQ(ObjectGameManager::CountLive(registry->lstHero), 1) << "still listed while dying";
  RunSeconds(0.6f);
  EXPECT_FALSE(ownObject);
  EXPECT_FALSE(foeObject);
  EXPECT_EQ(ObjectGameManager::CountLive(registry->lstHero), 0);
  EXPECT_EQ(ObjectGameManager::CountLive(registry->lstEnemy), 0);
  EXPECT_EQ(registry->lstHeroDied, (std::array<int, 3>{0, 0, 0})) << "slot 1 cleared; the foe has none";
  // Only 1.1 s have passed, so the 30 s buff timer can be gone only because death ended it.
  EXPECT_EQ(engine::Engine::Get().RunningSequenceCount(), 0u);
}

struct WinCase {
  int slot;
  float x;       // relative to the camera
  float offset;  // of the goal from the camera
};

TEST_F(HeroTimelineTest, VictoryRunGoesOnceToEachSlotsGoal) {
  OpenScene();
  registry->_Cam->DisableProCamera();  // the camera stays where it is
  float c = registry->_Cam->GetTransform()->Position().x;
  // Slot 0 runs left to 3.5 behind the camera, slots 1 and 2 run right to 4 and 4.5 ahead of it.
  const WinCase cases[] = {{0, -0.5f, -3.5f}, {1, -0.4f, 4.f}, {2, 2.f, 4.5f}};
  std::vector<HeroControl*> heroes;
  for (const WinCase& w : cases) heroes.push_back(Ready(w.slot, false, {c + w.x, -1.f, 0.f}));
  // An attack under way at the moment of victory must be dropped for the run.
  heroes[1]->isAttack = true;
  registry->isWin = true;
  RunSeconds(0.55f);
  for (std::size_t i = 0; i < heroes.size(); ++i) {
    EXPECT_NEAR(heroes[i]->GetTransform()->Position().x, c + cases[i].offset, 1e-3f) << "slot " << cases[i].slot;
    EXPECT_EQ(Playing(heroes[i]), "hero_tuichang");
    EXPECT_FALSE(heroes[i]->isAttack);
  }
  // Put far from its goal with isWin still set: a run that started again would bring it back to c
  // - 3.5 within the second.
  heroes[0]->GetTransform()->SetPosition({c + 10.f, -1.f, -1.f});
  RunSeconds(1.f);
  EXPECT_NEAR(heroes[0]->GetTransform()->Position().x, c + 10.f, 1e-3f) << "the run starts once";
}

}  // namespace
