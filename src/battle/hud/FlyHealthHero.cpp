/*
 * Animates one damage number in a fixed sequence: it grows for 0.3 s, drifts for 0.5 s and then
 * destroys itself. No timer backs this up, so the object goes away only if both tween callbacks
 * run.
 */
#include "battle/hud/FlyHealthHero.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

void FlyHealthHero::Start() {
  engine::Transform* transform = GetTransform();
  if (auto* label = GetComponent<engine::Text>()) {
    // The damage is read once, here, so it must be stored before the start step; a later change
    // does not reach the label.
    label->SetText(std::to_string(damage));
    label->SetSortingOrder(kSortingOrder);
  }
  transform->SetLocalScale({0.02f, 0.02f, transform->LocalScale().z});
  engine::Ref<FlyHealthHero> self(this);
  engine::Tween::Scale(transform, 0.13f, 0.3f).OnComplete([self] {
    if (auto* number = self.Get()) number->OnComplete();
  });
}

void FlyHealthHero::OnComplete() {
  engine::Transform* transform = GetTransform();
  engine::Vector3 at = transform->Position();
  float r = engine::Random::RangeFloat(-0.5f, 0.5f);
  engine::Ref<FlyHealthHero> self(this);
  engine::Tween::Move(transform, {at.x + r, at.y + 1.f, at.z}, 0.5f).OnComplete([self] {
    if (auto* number = self.Get()) number->OnComplete2();
  });
}

void FlyHealthHero::OnComplete2() { engine::Destroy(GetGameObject()); }
