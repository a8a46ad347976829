/*
 * Animates one damage number through chained tweens: the setup call writes the text and starts the
 * growth, whose end starts the first drift, and each finished drift starts another. The chain has
 * no end of its own; a destroy timer set during setup stops it.
 */
#include "battle/hud/FlyHealthEnemy.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace {

constexpr float kDriftSpread = 0.5f;

}  // namespace

void FlyHealthEnemy::GetObject(int damage_, bool isCrit) {
  damage = damage_;
  engine::Transform* transform = GetTransform();
  auto* label = GetComponent<engine::Text>();
  float size = isCrit ? 0.13f : 0.1f;
  float grow = isCrit ? 0.3f : 0.2f;
  if (label) {
    // The field keeps the plain damage and only the text is doubled: a critical 25 shows 50.
    label->SetText(std::to_string(isCrit ? 2 * damage : damage));
    label->SetSortingOrder(kSortingOrder);
  }
  transform->SetLocalScale({0.01f, 0.01f, transform->LocalScale().z});
  engine::Ref<FlyHealthEnemy> self(this);
  engine::Tween::Scale(transform, size, grow).OnComplete([self] {
    if (auto* number = self.Get()) number->OnComplete();
  });
  // The timer counts from here, not from the end of the growth: a normal number grows for 0.2 s,
  // which leaves 0.5 s of its 0.7 s drift.
  engine::Destroy(GetGameObject(), isCrit ? 1.f : 0.7f);
  if (isCrit) {
    if (auto* marker = criticalObject.Get()) marker->SetActive(true);
  }
}

void FlyHealthEnemy::Drift(float rise, float seconds) {
  engine::Transform* transform = GetTransform();
  // Each drift starts from the current position, so sideways offsets add up over repeats.
  engine::Vector3 at = transform->Position();
  float r = engine::Random::RangeFloat(-kDriftSpread, kDriftSpread);
  engine::Ref<FlyHealthEnemy> self(this);
  engine::Tween::Move(transform, {at.x + r, at.y + rise, at.z}, seconds).OnComplete([self] {
    if (auto* number = self.Get()) number->OnComplete2();
  });
}

void FlyHealthEnemy::OnComplete() { Drift(1.5f, 0.7f); }

// Repeats until the timed destroy removes the number.
void FlyHealthEnemy::OnComplete2() { Drift(1.f, 0.5f); }
