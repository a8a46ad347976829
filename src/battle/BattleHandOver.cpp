/*
 * Looks the hub's static instances up anew on each call, so a caller sees the state of that
 * moment; the battle mode is a static member and needs no instance or fallback.
 */
#include "battle/BattleHandOver.h"

#include "battle/modes/TutManager.h"
#include "hub/MainManager.h"
#include "hub/SelectHeroManager.h"

int BattleHandOver::TutorialStage() {
  const auto& tutorial = TutManager::Instance.Value();
  return tutorial ? tutorial->TutIndex : kTutorialDone;
}

int BattleHandOver::TutorialStep() {
  const auto& tutorial = TutManager::Instance.Value();
  return tutorial ? tutorial->countTut : 0;
}

int BattleHandOver::IsPvP() {
  const auto& hub = MainManager::Instance.Value();
  return hub ? hub->isPvP : 0;
}

int BattleHandOver::BattleMode() { return SelectHeroManager::idMode; }
