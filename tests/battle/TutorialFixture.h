#pragma once
// The tutorial on the battle test world: the hub's pair (tutorial state, then state store) built in
// the hub's order, the loading screen's way into "GamePlay", and a scripted player who taps what
// the first battle asks for, through the canvas as a finger would.
#include <string>
#include <vector>

#include "battle/skills/ButtonSkillControl.h"
#include "battle/HudFixture.h"
#include "battle/skills/SkillFrameManager.h"
#include "battle/modes/TutGameManager.h"
#include "battle/modes/TutManager.h"
#include "engine/ui/BlockingPanel.h"
#include "engine/ui/UiInput.h"

class TutorialTest : public HudTest {
 protected:
  // The tutorial state and the store, as the hub scene creates them: the store's creation opens
  // the saved stage on the state that registered just before it.
  DataManager* CreateHubPair() {
    engine::CreationScope scope;
    engine::GameObject::Create("TutManager")->AddComponent<TutManager>();
    auto* object = engine::GameObject::Create("DataManager");
    auto* reader = object->AddComponent<CSVReader>();
    auto* store = object->AddComponent<DataManager>();
    store->csvReader = reader;
    return store;
  }
  static TutManager& Tut() { return *TutManager::Instance.Value(); }
  static int Step() { return TutManager::Instance.Value() ? TutManager::Instance->countTut : -1; }

  // The panel is shown and takes taps: its blocking layer on, its button interactable.
  static bool PanelTakesTaps(UIGameManager* hud) {
    engine::GameObject* panel = hud ? hud->panelTut.Get() : nullptr;
    if (!panel || !panel->ActiveInHierarchy()) return false;
    auto* blocking = panel->GetComponent<engine::BlockingPanel>();
    auto* button = panel->GetComponent<engine::Button>();
    return blocking && blocking->Blocking() && button && button->IsInteractable();
  }

  // A finger on the centre of `button`; true when the tap reached it.
  static bool TapOn(engine::Button* button) {
    if (!button) return false;
    engine::Rect r = button->GetRect();
    return engine::UiInput::Tap({r.x + r.width / 2, r.y + r.height / 2}) == button;
  }
  // A finger on the middle of the screen, where the panel's bubbles leave the field visible.
  static engine::UiElement* TapScreen() { return engine::UiInput::Tap({960.f, 600.f}); }

  // Live skill cards of `index` (ordinary or special) under the HUD, raised ones included.
  static std::vector<ButtonSkillControl*> Cards(UIGameManager* hud, int index) {
    std::vector<ButtonSkillControl*> found;
    engine::GameObject* root = hud ? hud->GetGameObject() : nullptr;
    if (!root) return found;
    for (auto* card : root->GetComponentsInChildren<ButtonSkillControl>()) {
      if (!card->GetGameObject()->IsDestroyed() && card->Index == index) found.push_back(card);
    }
    return found;
  }
  static engine::Button* ButtonOf(ButtonSkillControl* card) {
    return card ? card->GetGameObject()->GetComponent<engine::Button>() : nullptr;
  }

  struct Script {
    bool tapOrdinaryCards = true;  // after step 10, until the first special card has come
    int stopTappingAfterStep = 1000;
  };
  struct Played {
    std::vector<int> steps;  // every step the script passed through, in order
    int panelTaps = 0;
    int cardTaps = 0;
    int specialTaps = 0;
    bool sawSpecialLesson = false;
  };

  // Plays the first battle from the loaded scene until step 30 or `maxSeconds`: the panel whenever
  // it takes taps, the raised card at step 10, ordinary cards (one a second) until a special card
  // has come, and every special card.
  Played PlayFirstBattle(const Script& script, float maxSeconds) {
    Played played;
    UIGameManager* hud = Hud();
    const int frames = static_cast<int>(maxSeconds * 60.f);
    bool specialCame = false;
    for (int frame = 0; frame < frames && Step() < 30; ++frame) {
      RunFrames(1);
      const int step = Step();
      if (played.steps.empty() || played.steps.back() != step) played.steps.push_back(step);
      if (step > script.stopTappingAfterStep) continue;
      if (step == 14 && !Cards(hud, ButtonSkillControl::kSpecial).empty()) played.sawSpecialLesson = true;
      if (PanelTakesTaps(hud)) {
        EXPECT_NE(TapScreen(), nullptr) << "the panel takes the tap at step " << step;
        ++played.panelTaps;
        continue;
      }
      if (step == 10) {
        engine::Transform* raised = hud->curParentTut[2].Get();
        auto* card = raised ? raised->GetGameObject()->GetComponentInChildren<ButtonSkillControl>() : nullptr;
        if (card && TapOn(ButtonOf(card))) ++played.cardTaps;
        continue;
      }
      auto specials = Cards(hud, ButtonSkillControl::kSpecial);
      if (!specials.empty()) {
        specialCame = true;
        if (TapOn(ButtonOf(specials.front()))) ++played.specialTaps;
        continue;
      }
      if (step > 10 && script.tapOrdinaryCards && !specialCame && frame % 60 == 0) {
        auto cards = Cards(hud, ButtonSkillControl::kOrdinary);
        if (!cards.empty() && TapOn(ButtonOf(cards.front()))) ++played.cardTaps;
      }
    }
    return played;
  }
};
