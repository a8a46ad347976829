#pragma once
// Real hero kinds and real dogs on the battle scene, placed by the test; casts as the skill queue
// will make them (the hero held still, its skill animation played so that the real release event
// fires); and a recorder that notes when, where and at what scale each skill object was made.
#include <string>
#include <vector>

#include "battle/dogs/EnemyControl.h"
#include "battle/HeroFixture.h"
#include "engine/core/Engine.h"

struct ObjectBirth {
  double time = 0.0;
  engine::Vector3 position;
  engine::Vector3 scale;  // once its maker has sized it
  engine::Ref<engine::GameObject> object;
};

// Added to each object of a recorded template: Awake sees the position, Start (before the
// object's first frame) the scale its maker gave it.
class BirthRecorder : public engine::Behaviour {
 public:
  static inline std::vector<ObjectBirth> births;
  void Awake() override {
    index = births.size();
    births.push_back({engine::Engine::Get().time, GetTransform()->Position(), {}, GetGameObject()});
  }
  void Start() override { births[index].scale = GetTransform()->LocalScale(); }

 private:
  std::size_t index = 0;
};

class KindTest : public HeroTest {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    BirthRecorder::births.clear();
  }

  // The battle scene of a stage (PvP 0) or of a PvP battle with one opponent.
  void Open(bool pvp) {
    OpenScene(4, pvp ? 1 : 0);
    DataManager::Instance->enemyPvP_Get.listCompetitor = {EnemPvP_Get{}};
  }

  // Hero kind `id` from its real template, set up and standing at `at` in team slot `slot`.
  template <class Kind = HeroControl>
  Kind* Hero(int id, bool opposing, engine::Vector3 at, int slot = 0) {
    HeroControl* hero = Place(id, slot, opposing, at, "HeroPrefabs/Cat_");
    RunFrames(1);
    hero->CancelInvoke();
    hero->speed = 0.f;
    hero->GetTransform()->SetPosition(at);
    return static_cast<Kind*>(hero);
  }

  // A real dog of kind `id`, set up and held where it stands; it still takes hits and stuns.
  EnemyControl* Dog(engine::Vector3 at, int id = 1) {
    engine::GameObject* object =
        engine::Instantiate(engine::Resources::Load("EnemyPrefabs/Dog_" + std::to_string(id)), at);
    auto* dog = object->GetComponent<EnemyControl>();
    dog->GetObject(registry, Hud());
    registry->lstEnemy.emplace_back(object);
    RunFrames(1);
    dog->CancelInvoke();
    dog->isStop = true;
    dog->GetTransform()->SetPosition(at);
    return dog;
  }

  // Casts as the skill queue will: the hero held still, its skill animation played for real, up
  // to the frame of its release event.
  void Cast(HeroControl* hero, int level) {
    hero->levelSkillHero = level;
    hero->isHurt = true;
    hero->isAttack = false;
    hero->anim->State().SetAnimation(0, hero->strSkill, false);
    RunSeconds(kRelease);
  }

  // The kind's skill objects from here on are recorded.
  template <class Kind>
  static void Record(Kind* hero) {
    engine::Template real = hero->skillPrefabs;
    hero->skillPrefabs = engine::Template{real.path, [real](engine::Transform* parent) {
                                            engine::GameObject* object = real.build(parent);
                                            if (object) object->AddComponent<BirthRecorder>();
                                            return object;
                                          }};
  }

  static int CountNamed(const std::string& name) {
    int n = 0;
    for (const auto& object : engine::Engine::Get().Objects()) {
      if (!object->IsDestroyed() && object->Name() == name) ++n;
    }
    return n;
  }

  static constexpr float kRelease = 0.6f;  // the skill animation's release event
  static constexpr double kFrameSlack = 1.0 / 60.0 + 1e-6;
};
