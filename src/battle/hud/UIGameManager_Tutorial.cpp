// The HUD's part of the first battle: the steps of the script, its panel, bubbles and highlights,
// the holds of every unit, and the scripted win.
#include <cstddef>
#include <cstdio>
#include <string>

#include "battle/heroes/HeroControl.h"
#include "battle/dogs/EnemyControl.h"
#include "battle/heroes/Hero_13.h"
#include "battle/modes/ObjectGameManager.h"
#include "battle/skills/SkillFrameManager.h"
#include "battle/modes/TutGameManager.h"
#include "battle/modes/TutManager.h"
#include "battle/hud/UIGameManager.h"
#include "data/DataManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/BlockingPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

constexpr int kStageAfterFirstBattle = 1;
// Step 6 waits until this many heroes are counted.
constexpr int kHeroesOfFirstBattle = 3;

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (auto* o = object.Get()) o->SetActive(active);
}

}  // namespace

// A tap on the tutorial panel runs the script's current step.
void UIGameManager::ButtonPanelTut() { ShowTut(); }

// Switches the panel's blocking and its button together, while the panel itself stays visible.
// With both off, a tap no longer advances the script through ButtonPanelTut.
void UIGameManager::SetPanelTakesTaps(bool takes) {
  engine::GameObject* panel = panelTut.Get();
  if (!panel) return;
  if (auto* blocking = panel->GetComponent<engine::BlockingPanel>()) blocking->SetBlocking(takes);
  if (auto* button = panel->GetComponent<engine::Button>()) button->SetInteractable(takes);
}

// Bubbles and texts are numbered from 1: ShowSaid(3, 9) fills the bubble at index 2 with the text
// at index 8. Zero would wrap to a huge index. Showing one bubble does not hide another, so the
// steps pair this with HideSaid.
void UIGameManager::ShowSaid(int bubble, int text) {
  const auto index = static_cast<std::size_t>(bubble - 1);
  SetActive(dialogSaidObject[index], true);
  const TutManager* tutorial = TutManager::Instance.Value().get();
  if (auto* label = saidText[index].Get(); label && tutorial) {
    label->SetText(tutorial->strTutGameSaid[static_cast<std::size_t>(text - 1)]);
  }
}

void UIGameManager::HideSaid(int bubble) { SetActive(dialogSaidObject[static_cast<std::size_t>(bubble - 1)], false); }

// Draws on the same text table as the bubbles, so instruction 5 is the entry at index 4. The
// dialog stays up until a step switches it off.
void UIGameManager::ShowInstruction(int text) {
  SetActive(dialogTutObject, true);
  const TutManager* tutorial = TutManager::Instance.Value().get();
  if (auto* label = tutText.Get(); label && tutorial) {
    label->SetText(tutorial->strTutGameSaid[static_cast<std::size_t>(text - 1)]);
  }
}

// Moves a scene object to its raised parent or back to its old one. Here the index starts at 0,
// and the log line adds 1.
void UIGameManager::Highlight(int index, bool raised) {
  const auto i = static_cast<std::size_t>(index);
  engine::GameObject* object = chidrenTut[i].Get();
  engine::Transform* to = raised ? curParentTut[i].Get() : preParentTut[i].Get();
  if (!object || !to) {
    engine::Log::Error("battle: the first battle's highlight " + std::to_string(index + 1) + " is not in the scene");
    return;
  }
  engine::Transform* transform = object->GetTransform();
  // Read before the move, because afterwards the index would describe the place under the raised
  // parent. An object therefore has to be raised before it is lowered.
  if (raised) preSiblingTut[i] = transform->GetSiblingIndex();
  transform->SetParent(to, true);
  // Back in its old place, so it draws under the panels that came after it.
  if (!raised) transform->SetSiblingIndex(preSiblingTut[i]);
}

// Holds or frees the units now in the registry's lists, on the chosen sides. isStop and isAttack
// are always written as opposites. A unit that joins a list later is not affected, so the order of
// holding and spawning matters.
void UIGameManager::HoldUnits(bool heroes, bool dogs, bool hold) {
  auto* registry = _ObjectGame.Get();
  if (!registry) return;
  if (heroes) {
    for (const auto& entry : registry->lstHero) {
      if (auto* unit = entry ? entry->GetComponent<HeroControl>() : nullptr) {
        unit->isStop = hold;
        unit->isAttack = !hold;
      }
    }
  }
  if (dogs) {
    for (const auto& entry : registry->lstEnemy) {
      if (auto* unit = entry ? entry->GetComponent<EnemyControl>() : nullptr) {
        unit->isStop = hold;
        unit->isAttack = !hold;
      }
    }
  }
}

// Finds each trooper through the Hero_13 that refers to it; other heroes have no such component
// and are passed over.
void UIGameManager::DestroyTrooper() {
  auto* registry = _ObjectGame.Get();
  if (!registry) return;
  for (const auto& entry : registry->lstHero) {
    auto* hero = entry ? entry->GetComponent<Hero_13>() : nullptr;
    if (engine::GameObject* trooper = hero ? hero->trooperObject.Get() : nullptr) engine::Destroy(trooper);
  }
}

void UIGameManager::SetSkillBarRunning(bool running) {
  if (auto* bar = _SkillFrame.Get()) bar->isStartSpawnCart = running;
}

// Stops both sides and the skill bar, so no new cards are started while the script talks.
void UIGameManager::AllStop() {
  HoldUnits(true, true, true);
  DestroyTrooper();
  SetSkillBarRunning(false);
}

void UIGameManager::AllResume() {
  HoldUnits(true, true, false);
  DestroyTrooper();
  SetSkillBarRunning(true);
}

void UIGameManager::ShowTut() {
  TutManager* tutorial = TutManager::Instance.Value().get();
  // The stage 1 and 2 win shows the same panel: its taps must not replay the first battle.
  if (!tutorial || tutorial->TutIndex != 0) return;
  // A reference to the manager's own counter: what RunTutStep assigns is the step that the next
  // call starts from.
  int& step = tutorial->countTut;
  const int before = step;
  RunTutStep(*tutorial, step);
  // Where the script stands, for scripted runs that tap along with it.
  const bool ran = (before >= 1 && before <= 10 && before != 6) || (before >= 14 && before <= 29 && before != 17 &&
                                                                     before != 27);
  // A step 9 that found no card is still waiting and is not logged as run. Steps such as 14, which
  // never change the counter, are logged as "14 -> 14".
  if (ran && !(before == 9 && step == 9)) {
    char line[96];
    std::snprintf(line, sizeof line, "battle: first battle step %d -> %d at %.2f s", before, step,
                  engine::Engine::Get().time);
    engine::Log::Debug(line);
  }
}

// Runs one step and usually sets the next. Steps 14, 15, 16 and 25 leave the counter as it is, and
// 11, 12, 13, 17 and 30 have no case, so from those the script moves on only when countTut is
// changed outside this switch.
void UIGameManager::RunTutStep(TutManager& tutorial, int& step) {
  switch (step) {
    case 0:
      // Set before the nested call, which would otherwise land in case 0 again without end.
      step = 1;
      ShowTut();
      break;
    case 1:
      SetActive(panelTut, true);
      ShowSaid(1, 1);
      step = 2;
      break;
    case 2:
      HideSaid(1);
      ShowSaid(2, 2);
      step = 3;
      break;
    case 3:
      ShowSaid(1, 3);
      HideSaid(2);
      step = 4;
      break;
    case 4:
      HideSaid(1);
      ShowSaid(2, 4);
      step = 5;
      break;
    case 5:
      SetActive(panelTut, false);
      HideSaid(1);
      HideSaid(2);
      if (auto* game = _TutGame.Get()) game->SpawnHerox2();
      step = 6;
      break;
    case 6:
      // With two heroes counted the step stays at 6 and the next call tests again; with three the
      // same call goes straight on to step 7.
      if (countNumberHero < kHeroesOfFirstBattle) break;
      step = 7;
      ShowTut();
      break;
    case 7:
      SetActive(panelTut, true);
      ShowInstruction(5);
      Highlight(0, true);
      step = 8;
      break;
    case 8:
      Highlight(0, false);
      Highlight(1, true);
      ShowInstruction(6);
      ActiveSkillFrame();
      step = 9;
      break;
    case 9: {
      ShowInstruction(7);
      SetPanelTakesTaps(false);
      Highlight(1, false);
      auto* bar = _SkillFrame.Get();
      if (bar) bar->SpawnFirstSkill();
      engine::GameObject* frame = skillFrameObject.Get();
      // One branch is a temporary, so the whole expression is one, and the const reference keeps
      // it alive. The list is a snapshot taken after SpawnFirstSkill, and a missing frame reads as
      // no children.
      const auto& children = frame ? frame->GetTransform()->Children() : std::vector<engine::Transform*>{};
      engine::GameObject* last = children.empty() ? nullptr : children.back()->GetGameObject();
      engine::Transform* raise = curParentTut[2].Get();
      // The new card is expected to be the bar's last child. The tag confirms that it is a skill
      // card before it is moved.
      if (!last || !last->CompareTag("ButtonSkill") || !raise) {
        engine::Log::Error("battle: the skill bar has no card to raise; the first battle waits at step 9");
        break;
      }
      last->GetTransform()->SetParent(raise, true);
      step = 10;
      break;
    }
    case 10:
      if (auto* game = _TutGame.Get()) {
        game->SpawnEnemyWave1();
        game->isSpawnEnemy = true;
      }
      SetActive(panelTut, false);
      SetSkillBarRunning(true);
      step = 11;
      break;
    case 14:
      AllStop();
      SetActive(panelTut, true);
      ShowInstruction(8);
      break;
    case 15:
      AllResume();
      SetActive(panelTut, false);
      SetActive(dialogTutObject, false);
      break;
    case 16:
      SetActive(panelTut, true);
      SetActive(dialogTutObject, false);
      break;
    case 18:
      AllStop();
      SetActive(panelTut, true);
      ShowSaid(3, 9);
      SetActive(dialogTutObject, false);
      // Step 9 turned the taps off. The talk from here to step 25 advances by tapping the panel,
      // so they have to come back on.
      SetPanelTakesTaps(true);
      step = 19;
      break;
    case 19:
      ShowSaid(1, 10);
      HideSaid(3);
      step = 20;
      break;
    case 20:
      HideSaid(1);
      ShowSaid(3, 11);
      step = 21;
      break;
    case 21:
      ShowSaid(1, 12);
      HideSaid(3);
      step = 22;
      break;
    case 22:
      ShowSaid(1, 13);
      step = 23;
      break;
    case 23:
      HideSaid(1);
      ShowSaid(3, 14);
      step = 24;
      break;
    case 24:
      ShowSaid(3, 15);
      step = 25;
      break;
    case 25:
      // Does what AllResume does, less the removal of troopers. Bubble 3 is left switched on under
      // the hidden panel until step 26 hides it.
      HoldUnits(true, true, false);
      SetSkillBarRunning(true);
      SetActive(panelTut, false);
      break;
    case 26:
      SetActive(panelTut, true);
      SetPanelTakesTaps(false);
      AllStop();
      HideSaid(3);
      // Spawned after AllStop, whose hold reaches only units already listed, so the hold does not
      // cover this wave.
      if (auto* game = _TutGame.Get()) game->SpawnEnemyWave3();
      step = 27;
      break;
    case 27:
      // Lets the step run once. The flag is set before the nested ShowTut, which runs step 28 at
      // once.
      if (isTut1) break;
      HoldUnits(true, true, true);
      DestroyTrooper();
      SetPanelTakesTaps(true);
      isTut1 = true;
      // A held dog never reaches the bite that would end the fight, so the end comes now.
      step = 28;
      ShowTut();
      break;
    case 28:
      HoldUnits(false, true, true);
      HideSaid(1);
      ShowSaid(3, 16);
      SetPanelTakesTaps(true);
      step = 29;
      break;
    case 29:
      if (DataManager* store = DataManager::Instance.Value().get()) {
        // The batch closes with this block, before the win panel is shown.
        engine::PlayerPrefs::Batch batch;  // the first battle's win, as every win, in one scope
        store->SetTut(kStageAfterFirstBattle);
      } else {
        engine::Log::Error("battle: no state store; the end of the first battle is not saved");
      }
      // Set even without a store, so that ShowTut returns early from now on in this session.
      tutorial.TutIndex = kStageAfterFirstBattle;
      HideSaid(3);
      ShowWinTut();
      if (auto* game = _TutGame.Get()) game->MoveBossEndGame();
      SetPanelTakesTaps(false);
      step = 30;
      break;
    default:
      break;
  }
}

// The first battle's own win, separate from ShowWin: no gold, fragment or level progress is given
// here, which is why the fragment and diamond objects are hidden.
void UIGameManager::ShowWinTut() {
  engine::GameObject* win = panelWin.Get();
  SetActive(panelWin, true);
  // Home only: a next-level or hero return would route the hub past the stage-1 lesson.
  if (win) {
    for (auto* button : win->GetComponentsInChildren<engine::Button>(true)) {
      if (button->GetGameObject() != buttonHomeTut.Get()) button->GetGameObject()->SetActive(false);
    }
  }
  SetActive(fragmentGameObject, false);
  SetActive(diamondGameObject, false);
  // Has the same effect on the registry as EndBattle(true).
  if (auto* registry = _ObjectGame.Get()) {
    registry->isWin = true;
    registry->lstHero.clear();
  }
  if (TutManager* tutorial = TutManager::Instance.Value().get()) {
    tutorial->AddCanvas(buttonHomeTut.Get());
    tutorial->CreateArrowTutGame(buttonHomeTut.Get());
  }
}
