/*
 * Switches a skill object's colliders on 0.6 s after the cast, in a coroutine on the hero.
 */
#include "battle/heroes/Hero_17.h"

#include "engine/physics/Collider2D.h"

void Hero_17::DelayEnableBox(engine::GameObject* temp) { StartCoroutine(EnableBoxLater(temp)); }

// Held as a Ref because the object may be destroyed during the wait.
engine::Coroutine Hero_17::EnableBoxLater(engine::Ref<engine::GameObject> temp) {
  co_await engine::WaitForSeconds{kBoxDelay};
  engine::GameObject* object = temp.Get();
  if (!object) co_return;
  for (auto* collider : object->GetComponents<engine::Collider2D>()) collider->SetEnabled(true);
}
