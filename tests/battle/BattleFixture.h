#pragma once
// The battle scene on a hub's state store, with stand-in heroes and dogs: empty subclasses of the
// unit bases on templates under "Test/", to which the registry's path prefixes are pointed. Each
// stand-in records when and where it was created.
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleContent.h"
#include "battle/dogs/EnemyControl.h"
#include "battle/modes/GameManager.h"
#include "battle/heroes/HeroControl.h"
#include "battle/modes/ObjectGameManager.h"
#include "battle/hud/UIGameManager.h"
#include "data/StoreFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "hub/MapManager.h"

struct UnitBirth {
  int id = 0;
  double time = 0.0;
  engine::Vector3 position;
  engine::GameObject* object = nullptr;
  float spawnPointX = 0.f;  // the registry's enemy spawn point at that moment
};

class StandInHero : public HeroControl {
 public:
  static inline std::vector<UnitBirth> births;
  void Awake() override {
    births.push_back({idHero, engine::Engine::Get().time, GetTransform()->Position(), GetGameObject()});
  }
};

class StandInDog : public EnemyControl {
 public:
  static inline std::vector<UnitBirth> births;
  void Awake() override {
    engine::GameObject* point = engine::Engine::Get().Find("enemySpawnPoint");
    births.push_back({idDog, engine::Engine::Get().time, GetTransform()->Position(), GetGameObject(),
                      point ? point->GetTransform()->Position().x : 0.f});
  }
};

// A wave: (enemy id, count) per group.
using WaveGroups = std::vector<std::pair<int, int>>;

class BattleTest : public StoreTest {
 protected:
  static constexpr const char* kHeroPath = "Test/Cat_";
  static constexpr const char* kDogPath = "Test/Dog_";

  void SetUp() override {
    StoreTest::SetUp();
    RegisterOnce();
    StandInHero::births.clear();
    StandInDog::births.clear();
  }

  static void RegisterOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterBattle();
    for (int id = 1; id <= 29; ++id) {
      engine::Resources::Register(kHeroPath + std::to_string(id), [id](engine::Transform* parent) {
        auto* object = engine::GameObject::Create("StandInHero", parent);
        object->SetTag("Hero");
        object->AddComponent<StandInHero>()->idHero = id;
        return object;
      });
    }
    for (int id = 1; id <= 20; ++id) {
      engine::Resources::Register(kDogPath + std::to_string(id), [id](engine::Transform* parent) {
        auto* object = engine::GameObject::Create("StandInDog", parent);
        object->SetTag("Dog");
        object->AddComponent<StandInDog>()->idDog = id;
        return object;
      });
    }
    // Templates without a unit on them: dog 99 and hero 30.
    engine::Resources::Register(std::string(kDogPath) + "99", [](engine::Transform* parent) {
      return engine::GameObject::Create("NotADog", parent);
    });
    engine::Resources::Register(std::string(kHeroPath) + "30", [](engine::Transform* parent) {
      return engine::GameObject::Create("NotAHero", parent);
    });
  }

  // Replaces level `level`'s row with the given waves on world `map`.
  static void SetLevel(DataManager* store, int level, int map, const std::vector<WaveGroups>& waves) {
    std::vector<Stage> stages;
    for (const WaveGroups& wave : waves) {
      auto ids = std::make_shared<std::vector<int>>();
      auto counts = std::make_shared<std::vector<int>>();
      for (auto [id, count] : wave) {
        ids->push_back(id);
        counts->push_back(count);
      }
      stages.emplace_back(ids, counts);
    }
    store->stageDataGet.lstStageGet[static_cast<std::size_t>(level - 1)] =
        Stage_Get(level, "fixture", map, (level - 1) % 10 + 1, 1.f, 100, {1, 2}, 0, std::move(stages), 0.f);
  }

  // Loads "GamePlay" as the loading screen would, with the stand-in templates; no frame has run.
  ObjectGameManager* LoadBattle(bool standIns = true) {
    engine::Engine::Get().LoadScene(battle_content::kScene);
    engine::Engine::Get().LoadPendingSceneNow();
    auto* registry = Registry();
    if (registry && standIns) {
      registry->strHero = kHeroPath;
      registry->strEnemy = kDogPath;
    }
    return registry;
  }

  // A store with the shipped tables, the team and the level chosen.
  DataManager* PrepareStore(int level, std::vector<int> team = {1, 2, 3}) {
    DataManager* store = CreateStore();
    store->selectedHero.selected = std::move(team);
    MapManager::LevelNow = level;
    return store;
  }

  static ObjectGameManager* Registry() { return engine::FindObjectOfType<ObjectGameManager>(); }
  static GameManager* Game() {
    for (const auto& object : engine::Engine::Get().Objects()) {
      if (object->IsDestroyed()) continue;
      if (auto* game = object->GetComponent<GameManager>()) return game;
    }
    return nullptr;
  }
  static UIGameManager* Hud() { return engine::FindObjectOfType<UIGameManager>(); }
  static std::string WaveLabel() {
    auto* hud = Hud();
    return hud && hud->waveNumberText ? hud->waveNumberText->GetText() : "<none>";
  }

  static void DestroyAll(std::vector<engine::Ref<engine::GameObject>>& list) {
    for (auto& entry : list) {
      if (auto* object = entry.Get()) engine::Destroy(object);
    }
  }
};
