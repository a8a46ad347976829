#pragma once
// The hub side's scenes on the test world: every scene registered (the battle's too), and helpers
// that load a scene, find objects by name and tap a button where a player would.
#include <string>

#include "battle/BattleContent.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInput.h"
#include "hub/HubContent.h"
#include "support/SoundFiles.h"
#include "support/TestWorld.h"

class HubTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    RegisterHub();
    RegisterBattle();
  }
  void TearDown() override {
    sound_files::ExpectJournalHasFiles();
    TestWorld::TearDown();
  }

  // Loads `scene` now, as the start-up does; its objects are awake when this returns.
  static void LoadNow(const char* scene) {
    engine::Engine::Get().LoadScene(scene);
    engine::Engine::Get().LoadPendingSceneNow();
  }
  static const std::string& Scene() { return engine::Engine::Get().ActiveScene(); }
  static engine::GameObject* Find(const char* name) { return engine::Engine::Get().Find(name); }

  // A tap at the centre of the top-most active button named `name`; false when there is none.
  static bool Press(const char* name) {
    engine::Button* button = engine::UiInput::FindButton(name);
    if (!button) return false;
    engine::Rect r = button->GetRect();
    return engine::UiInput::Tap({r.x + r.width / 2, r.y + r.height / 2}) == button;
  }
};
