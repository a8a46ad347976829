/*
 * Drives a hero's target search, walking, attacking and clamping by simulated frames and checks
 * its position and animation after each stretch. Ready gives a hero with a reach of 1 in x and 0.2
 * in y, and at speed 1 it covers one frame's length per frame, so the expected positions follow
 * from elapsed time. Many tests cancel the repeating search and set Target by hand; a test that
 * needs the search either leaves it running or calls it directly. The later tests cover the
 * tutorial walk-in, the challenge range, animation changes and skill damage.
 */
#include <cmath>

#include "battle/HeroFixture.h"
#include "hub/SelectHeroManager.h"

namespace {

class HeroMoveTest : public HeroTest {
 protected:
  // A hero whose set-up has run, at `at`, with a known reach.
  HeroControl* Ready(engine::Vector3 at, bool opposing = false) {
    HeroControl* hero = Place(1, 0, opposing, at);
    RunFrames(1);
    hero->GetTransform()->SetPosition(at);  // undo the set-up frame's targetless step
    hero->minDistanceAttackX = 1.f;
    hero->minDistanceAttackY = 0.2f;
    hero->timeBetweenAttack = 0.8f;
    return hero;
  }
  // Returns a copy, so a value taken before a step stays as it was while the hero moves on.
  static engine::Vector3 At(HeroControl* hero) { return hero->GetTransform()->Position(); }
};

TEST_F(HeroMoveTest, SearchTakesTheNearestWithinRadiusAndKeepsAFarTarget) {
  OpenScene();
  HeroControl* hero = Ready({0.f, -1.f, 0.f});
  // Distances are measured from midPos and not from the hero's own position, so the foes are
  // placed around that point.
  engine::Vector3 middle = hero->midPos->Position();
  hero->CancelInvoke();  // the test calls the search itself

  engine::GameObject* atRadius = Foe({middle.x + 4.f, middle.y, 0.f});
  engine::GameObject* tiedLater = Foe({middle.x - 4.f, middle.y, 0.f});
  // Just past the radius of 4, so it must not be chosen.
  Foe({middle.x + 4.01f, middle.y, 0.f});
  hero->UpdateTarget();
  EXPECT_EQ(hero->Target.Get(), atRadius) << "a foe exactly at the radius is eligible, the earlier of a tie wins";

  engine::GameObject* nearer = Foe({middle.x + 1.f, middle.y, 0.f});
  hero->UpdateTarget();
  EXPECT_EQ(hero->Target.Get(), nearer);

  // Everyone moves away: no foe within the radius keeps the current target.
  for (auto& entry : registry->lstEnemy) entry->GetTransform()->SetPosition({50.f, -1.f, 0.f});
  // The search replaces a target when it finds one in range but does not clear it when it finds
  // none.
  hero->UpdateTarget();
  EXPECT_EQ(hero->Target.Get(), nearer);

  engine::Destroy(nearer);
  engine::Destroy(atRadius);
  engine::Destroy(tiedLater);
  RunFrames(1);
  EXPECT_FALSE(hero->Target) << "a destroyed target counts as none";
}

TEST_F(HeroMoveTest, ANearerFoeIsTakenAtTheNextSecondsSearch) {
  OpenScene();
  HeroControl* hero = Ready({0.f, -1.f, 0.f});
  // Standing still keeps the distances fixed, so a change of target can come from the search
  // alone.
  hero->speed = 0.f;
  engine::GameObject* first = Foe({3.5f, -0.2f, 0.f});
  RunSeconds(1.05f);
  ASSERT_EQ(hero->Target.Get(), first);
  engine::GameObject* nearer = Foe({1.5f, -0.2f, 0.f});
  // About 1.55 s in, between the searches at one and two seconds; the following 0.6 s carry it
  // past the second.
  RunSeconds(0.5f);
  EXPECT_EQ(hero->Target.Get(), first) << "not before the next search";
  RunSeconds(0.6f);
  EXPECT_EQ(hero->Target.Get(), nearer);
}

TEST_F(HeroMoveTest, ADyingFoeIsStillChosen) {
  OpenScene(4, 1);
  HeroControl* own = Ready({0.f, -1.f, 0.f});
  HeroControl* foe = Place(2, 0, true, {2.f, -1.f, 0.f});
  RunFrames(1);
  foe->isDie = true;
  // The search does not look at isDie, so a foe remains a valid choice until its object is gone.
  own->UpdateTarget();
  EXPECT_EQ(own->Target.Get(), foe->GetGameObject());
}

TEST_F(HeroMoveTest, ReachIsInclusiveAndTheCooldownIsStoodOutBeforeAnAttack) {
  OpenScene();
  HeroControl* hero = Ready({0.f, -1.f, 0.f});
  hero->CancelInvoke();
  engine::GameObject* foe = Foe({1.f, -0.8f, 0.f});  // |dx| = 1 and |dy| = 0.2 exactly
  hero->Target = foe;
  hero->coolDownTimeBetweenAttack = 0.5f;
  engine::Vector3 before = At(hero);
  // 0.1 s of the 0.5 s cooldown is left here, so the hero is in reach but still stands; the next
  // 0.2 s use it up.
  RunSeconds(0.4f);
  EXPECT_FALSE(hero->isAttack);
  EXPECT_EQ(Playing(hero), "hero_daiji");
  RunSeconds(0.2f);
  EXPECT_TRUE(hero->isAttack);
  EXPECT_FLOAT_EQ(At(hero).x, before.x) << "attacks without a step";
  EXPECT_FLOAT_EQ(At(hero).y, before.y);
  EXPECT_EQ(Playing(hero), "hero_gongji1");
  // The attack completes: stand, the cooldown restarts, the next attack is the second one.
  RunSeconds(0.75f);
  EXPECT_FALSE(hero->isAttack);
  // idAttacking moves from 0 to 1 when the attack completes, which selects the other animation for
  // the next one.
  EXPECT_EQ(hero->idAttacking, 1);
  EXPECT_GT(hero->coolDownTimeBetweenAttack, 0.f);
}

TEST_F(HeroMoveTest, OutOfReachWalksAndOnlyVerticallyWhenXIsInReach) {
  OpenScene();
  HeroControl* hero = Ready({0.f, -1.f, 0.f});
  hero->CancelInvoke();
  // The x distance of 0.5 is within reach and the y distance of 2 is not, so the direction has no
  // x part.
  hero->Target = Foe({0.5f, 1.f, 0.f});
  RunFrames(1);
  EXPECT_FLOAT_EQ(At(hero).x, 0.f);
  EXPECT_NEAR(At(hero).y, -1.f + kFrame, 1e-4f);
  EXPECT_EQ(hero->dir, (engine::Vector2{0.f, 1.f}));
  EXPECT_EQ(Playing(hero), "hero_paobu");
  EXPECT_FLOAT_EQ(At(hero).z, At(hero).y) << "depth follows height";

  hero->Target = Foe({5.f, -1.f, 0.f});
  engine::Vector3 before = At(hero);
  RunFrames(1);
  engine::Vector3 step = At(hero) - before;
  // The step's total length is compared, so a slanted direction must not make the hero faster.
  EXPECT_NEAR(std::sqrt(step.x * step.x + step.y * step.y), kFrame, 1e-4f) << "speed 1 along the direction";
}

TEST_F(HeroMoveTest, AQueuedSkillStopsTheWalkAtOnce) {
  OpenScene();
  HeroControl* hero = Ready({0.f, -1.f, 0.f});
  hero->CancelInvoke();
  // Without this flag a hero would walk in both halves of the test, ahead when it has no target
  // and toward the foe when it has one.
  hero->isSkill = true;
  engine::Vector3 before = At(hero);
  RunSeconds(0.5f);
  EXPECT_EQ(At(hero).x, before.x) << "without a target";
  hero->Target = Foe({5.f, -1.f, 0.f});
  RunSeconds(0.5f);
  EXPECT_EQ(At(hero).x, before.x) << "with a target";
}

TEST_F(HeroMoveTest, TargetlessHeroesWalkAheadOfTheCameraAndTheOpposingSideWalksLeft) {
  OpenScene(4, 1);
  HeroControl* own = Ready({-6.5f, -1.f, 0.f});
  HeroControl* foe = Place(2, 0, true, {6.f, -1.5f, 0.f});
  RunFrames(1);
  own->CancelInvoke();
  foe->CancelInvoke();
  // With both lists empty and the searches cancelled, neither hero can pick up a new target.
  registry->lstEnemy.clear();  // nobody to find
  registry->lstHero.clear();
  float cameraX = registry->_Cam->GetTransform()->Position().x;
  engine::Vector3 before = At(own);
  RunFrames(1);
  // A targetless own hero heads for the point 1 ahead of the camera in x and at y = -1.
  engine::Vector2 expected = engine::Vector2{cameraX + 1.f - before.x, -1.f - before.y}.Normalized();
  EXPECT_NEAR(own->dir.Normalized().x, expected.x, 1e-3f);
  EXPECT_GT(At(own).x, before.x);
  EXPECT_EQ(foe->dir, (engine::Vector2{-1.f, 0.f}));
  // Two frames have run since the foe was placed, its set-up frame and the one above, so it has
  // moved two steps left.
  EXPECT_NEAR(At(foe).x, 6.f - 2 * kFrame, 1e-4f);
}

TEST_F(HeroMoveTest, FirstBattleWalkInStopsAtTheMarksOfSteps0And6) {
  OpenScene(0);
  // OpenScene sets countTut to 20, so the step has to be put back before the hero's first frame.
  TutManager::Instance->countTut = 0;
  HeroControl* hero = Ready({-8.f, -1.f, 0.f});
  hero->CancelInvoke();
  // The 3 units from -8 to -5 take 3 s; the extra half second shows that the hero stops there.
  RunSeconds(3.5f);
  EXPECT_NEAR(At(hero).x, -5.f, kFrame);
  EXPECT_TRUE(hero->isPosTut);
  EXPECT_EQ(Hud()->countNumberHero, 1);
  EXPECT_EQ(Playing(hero), "hero_daiji");

  HeroControl* second = Place(2, 1, false, {-8.f, -1.4f, 0.f});
  // Set before the second hero has had a frame, since Place runs none.
  TutManager::Instance->countTut = 3;  // other steps: stand still
  RunSeconds(1.f);
  EXPECT_FLOAT_EQ(At(second).x, -8.f);
  TutManager::Instance->countTut = 6;
  RunSeconds(2.5f);
  EXPECT_NEAR(At(second).x, -6.f, kFrame);
  EXPECT_EQ(Hud()->countNumberHero, 2);
}

TEST_F(HeroMoveTest, ChallengeRangeHoldsInEveryState) {
  OpenScene();
  // The clamp applies in this mode, between the two limits set below.
  SelectHeroManager::idMode = 1;
  HeroControl* hero = Ready({9.9f, -1.f, 0.f});
  hero->maxClampXChallenge = 10.f;
  hero->minClampXChallenge = -3.f;
  hero->CancelInvoke();
  hero->Target = Foe({30.f, -1.f, 0.f});
  // An unclamped walk would end near 10.9.
  RunSeconds(1.f);
  EXPECT_FLOAT_EQ(At(hero).x, 10.f) << "walking";
  hero->GetTransform()->SetPosition({-2.9f, -1.f, -1.f});
  // The step of 0.7 from -2.9 would reach -3.6, so the lower limit has to cut it short.
  hero->Hurt();  // the flinch steps left
  RunSeconds(0.3f);
  EXPECT_FLOAT_EQ(At(hero).x, -3.f) << "flinching";
  // Lets the flinch run out before the victory run begins.
  RunSeconds(1.f);
  registry->isWin = true;
  hero->GetTransform()->SetPosition({9.f, -1.f, -1.f});
  RunSeconds(1.f);
  EXPECT_LE(At(hero).x, 10.f) << "in the victory run";
  hero->isDie = true;
  hero->GetTransform()->SetPosition({12.f, -1.f, -1.f});
  RunFrames(1);
  EXPECT_FLOAT_EQ(At(hero).x, 10.f) << "dying";
}

TEST_F(HeroMoveTest, SetAnimDoesNotRestartAndDeathLocksIt) {
  OpenScene();
  HeroControl* hero = Ready({0.f, -1.f, 0.f});
  hero->SetAnim("hero_paobu", true);
  const engine::TrackEntry* walking = hero->anim->State().GetCurrent(0);
  RunFrames(5);
  hero->SetAnim("hero_paobu", true);
  // Asking for the animation already playing must keep the same track entry; a new entry would
  // start over from its first frame on each update.
  EXPECT_EQ(hero->anim->State().GetCurrent(0), walking);
  EXPECT_GT(walking->TrackTime(), 0.0);
  hero->SetAnim("hero_siwang", false);
  // Once hero_siwang is set, later requests are ignored, so a late update cannot bring a dying
  // hero back to standing.
  hero->SetAnim("hero_daiji", true);
  EXPECT_EQ(Playing(hero), "hero_siwang");
}

TEST_F(HeroMoveTest, SkillDamageByLevel) {
  OpenScene();
  HeroControl* hero = Ready({0.f, -1.f, 0.f});
  hero->damageNow = 105;
  // Levels 1 to 3 multiply by 1.1, 2.2 and 3.3 and drop the fraction: 115.5 becomes 115 and 346.5
  // becomes 346. Other levels return the plain damage.
  const std::pair<int, int> cases[] = {{0, 105}, {1, 115}, {2, 231}, {3, 346}, {4, 105}, {-1, 105}};
  for (auto [level, damage] : cases) EXPECT_EQ(hero->ReturnDamage(level), damage) << "level " << level;
  EXPECT_EQ(hero->ReturnDamageBullet(), 105);
  // A call that finds time left takes off one frame and returns false: 1.5 frames become 0.5, then
  // -0.5, and the third call returns true.
  hero->coolDownTimeBetweenAttack = kFrame * 1.5f;
  EXPECT_FALSE(hero->CoolDownAttack());
  EXPECT_FALSE(hero->CoolDownAttack());
  EXPECT_TRUE(hero->CoolDownAttack());
}

}  // namespace
