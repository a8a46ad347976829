/*
 * Writes battle progress to the HUD labels, shows the skill bar and records the result in the
 * registry, skipping any reference that is unset or gone.
 */
#include "battle/UIGameManager.h"

#include <string>

#include "battle/ObjectGameManager.h"
#include "engine/ui/Text.h"

void UIGameManager::ActiveSkillFrame() {
  if (auto* frame = skillFrameObject.Get()) frame->SetActive(true);
}

void UIGameManager::ShowWaveNumber(int _waveNumber, int _maxWaveNumber) {
  if (auto* label = waveNumberText.Get()) {
    label->SetText(std::to_string(_waveNumber) + "/" + std::to_string(_maxWaveNumber));
  }
}

void UIGameManager::ShowStageNumbber(int _map, int _stageNumber) {
  if (auto* label = stageNumberText.Get()) label->SetText(std::to_string(_map) + "-" + std::to_string(_stageNumber));
}

// Emptying the list along with the flag leaves later readers of lstHero no hero to pick.
void UIGameManager::ShowWin() {
  if (auto* registry = _ObjectGame.Get()) {
    registry->isWin = true;
    registry->lstHero.clear();
  }
}

void UIGameManager::ShowLose() {
  if (auto* registry = _ObjectGame.Get()) {
    registry->isLose = true;
    registry->lstHero.clear();
  }
}
