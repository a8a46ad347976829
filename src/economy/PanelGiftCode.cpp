/*
 * Animates the gift-code screen in through the hub when one exists, and destroys it on close.
 */
#include "economy/PanelGiftCode.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "hub/MainManager.h"

void PanelGiftCode::Awake() {
  if (MainManager* main = MainManager::Instance.Value().get()) main->SetScaleAnimTransition(bgParent.Get());
}

void PanelGiftCode::ButtonClose() { engine::Destroy(GetGameObject()); }
