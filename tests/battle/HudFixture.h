#pragma once
// The battle HUD on a hub's state store: the HUD alone (BuildHud, with a registry of its own) or in
// the loaded battle scene, recording ads and rating wrappers to install as App::Ad and App::Rate,
// and stand-ins for the hub controller and the tutorial state.
#include <functional>
#include <memory>
#include <string>

#include "battle/BattleContent.h"
#include "battle/BattleFixture.h"
#include "battle/modes/TutManager.h"
#include "battle/hud/UIGameManager.h"
#include "data/SaveKeys.h"
#include "data/SavedRecords.h"
#include "economy/AdsController.h"
#include "economy/RateController.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hub/App.h"
#include "hub/HubContent.h"
#include "hub/MainManager.h"

class RecordingAds : public AdsController {
 public:
  int interstitials = 0;
  void ShowInterstitialAd(std::function<void()> /*onCompleteShowAd*/) override { ++interstitials; }
};

class RecordingRate : public RateController {
 public:
  int prompts = 0;
  void ShowPrompt() override { ++prompts; }
};

class HudTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    // The loading overlay's template comes with the hub side.
    static bool hubRegistered = false;
    if (!hubRegistered) {
      hubRegistered = true;
      RegisterHub();
    }
  }

  // The HUD as the battle scene lays it out, with a registry beside it; no mode controller runs.
  UIGameManager* MakeHud() {
    engine::CreationScope scope;
    UIGameManager* hud = battle_content::BuildHud();
    auto* registry = engine::GameObject::Create("ObjectGameManager")->AddComponent<ObjectGameManager>();
    hud->_ObjectGame = registry;
    battle_content::BuildSkillBar(hud, registry);
    return hud;
  }

  void InstallWrappers() {
    ads = engine::GameObject::Create("RecordingAds")->AddComponent<RecordingAds>();
    rate = engine::GameObject::Create("RecordingRate")->AddComponent<RecordingRate>();
    App::Ad = engine::Ref<AdsController>(ads);
    App::Rate = engine::Ref<RateController>(rate);
  }

  static MainManager* InstallHub(int isPvP) {
    auto* object = engine::GameObject::Create("MainManager");
    auto* hub = object->AddComponent<MainManager>();
    hub->isPvP = isPvP;
    MainManager::Instance = object->Share(hub);
    return hub;
  }

  static TutManager* InstallTutorial(int stage, int step) {
    auto* object = engine::GameObject::Create("TutManager");
    auto* tutorial = object->AddComponent<TutManager>();
    tutorial->TutIndex = stage;
    tutorial->countTut = step;
    TutManager::Instance = object->Share(tutorial);
    return tutorial;
  }

  // The button named `name` under `panel`, inactive ones included; nullptr when there is none.
  static engine::Button* ButtonIn(const engine::Ref<engine::GameObject>& panel, const std::string& name) {
    engine::GameObject* root = panel.Get();
    if (!root) return nullptr;
    for (auto* button : root->GetComponentsInChildren<engine::Button>(true)) {
      if (button->GetGameObject()->Name() == name) return button;
    }
    return nullptr;
  }

  static int Saved(std::string_view key) { return engine::PlayerPrefs::GetInt(key); }
  static HeroInfo SavedHero(int id) {
    auto roster = SavedRecords::Read<HeroInfo_Save>(SaveKeys::kHeroInfo);
    return roster ? roster->heroInfo[static_cast<std::size_t>(id - 1)] : HeroInfo{};
  }
  static int LiveObjectsNamed(const std::string& name) {
    int count = 0;
    for (const auto& object : engine::Engine::Get().Objects()) {
      if (!object->IsDestroyed() && object->Name() == name) ++count;
    }
    return count;
  }
  static std::string TextOf(const engine::Ref<engine::Text>& label) {
    return label ? label->GetText() : std::string("<none>");
  }
  static bool Active(const engine::Ref<engine::GameObject>& object) { return object && object->ActiveInHierarchy(); }

  RecordingAds* ads = nullptr;
  RecordingRate* rate = nullptr;
};
