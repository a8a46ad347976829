#pragma once
// Heroes on the battle scene, placed by the test as the mode controllers place them. The test kind
// does what every hero kind adds to the base: its attack animation while attacking, and a melee
// hit on the "attack" event.
#include <memory>
#include <string>

#include "battle/BattleFixture.h"
#include "online/PvPManager.h"
#include "battle/CameraControl.h"
#include "battle/heroes/HeroTemplates.h"
#include "battle/modes/TutManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "hub/MainManager.h"

class TestKindHero : public HeroControl {
 public:
  void Update() override {
    HeroControl::Update();
    if (isAttack && !isDie) SetAnim(idAttacking == 0 ? strAttack1 : strAttack2, false);
  }
  void OnEvent(const engine::TrackEntry& entry, const engine::AnimationEvent& e) override {
    HeroControl::OnEvent(entry, e);
    if (e.name == strEventAttack) SetDamage(Target.Get(), false, crit);
  }
};

class HeroTest : public BattleTest {
 protected:
  static constexpr const char* kKindPath = "TestKind/Cat_";

  void SetUp() override {
    BattleTest::SetUp();
    static bool registered = false;
    if (!registered) {
      registered = true;
      for (int id = 1; id <= 30; ++id) {
        engine::Resources::Register(kKindPath + std::to_string(id), [id](engine::Transform* parent) {
          return battle_content::BuildHero(id, parent, [](engine::GameObject* root) {
            return static_cast<HeroControl*>(root->AddComponent<TestKindHero>());
          });
        });
      }
    }
  }

  // The battle scene with its stage controller switched off, so that only the test places units.
  ObjectGameManager* OpenScene(int tutStage = -1, int isPvP = -1) {
    // The store first: its creation reads the saved stage into a tutorial state it finds.
    if (!DataManager::Instance.Value()) store = PrepareStore(1);
    if (tutStage >= 0) {
      TutManager::Instance = std::make_shared<TutManager>();
      TutManager::Instance->TutIndex = tutStage;
      TutManager::Instance->countTut = 20;
    }
    if (isPvP >= 0) {
      MainManager::Instance = std::make_shared<MainManager>();
      MainManager::Instance->isPvP = isPvP;
    }
    registry = LoadBattle();
    Game()->SetEnabled(false);
    // The tests place the units themselves; in PvP mode the driver would place both teams.
    if (PvPManager* pvp = registry->_PvPGame.Get()) pvp->SetEnabled(false);
    return registry;
  }

  // A hero of `id` in team slot `slot`, placed as a mode controller places it. The opposing side
  // (isBoss) goes to lstEnemy; its PvP tag and facing come with its set-up.
  HeroControl* Place(int id, int slot, bool opposing, engine::Vector3 at, const char* path = kKindPath) {
    engine::GameObject* object = engine::Instantiate(engine::Resources::Load(path + std::to_string(id)), at);
    auto* hero = object->GetComponent<HeroControl>();
    hero->GetObject(registry, Hud(), registry->_Cam.Get(), slot, opposing);
    if (opposing) {
      hero->isBoss = true;
      registry->lstEnemy.emplace_back(object);
    } else {
      registry->lstHero.emplace_back(object);
      registry->lstHeroDied[static_cast<std::size_t>(slot)] = id;
    }
    return hero;
  }

  // A stand-in foe (no unit behaviour of its own) in lstEnemy.
  engine::GameObject* Foe(engine::Vector3 at) {
    engine::GameObject* object = engine::GameObject::Create("foe");
    object->GetTransform()->SetPosition(at);
    object->SetTag("Dog");
    registry->lstEnemy.emplace_back(object);
    return object;
  }

  static const std::string& Playing(HeroControl* hero) {
    static const std::string kNone = "<none>";
    const engine::TrackEntry* entry = hero->anim->State().GetCurrent(0);
    return entry ? entry->AnimationName() : kNone;
  }

  DataManager* store = nullptr;
  ObjectGameManager* registry = nullptr;
};
