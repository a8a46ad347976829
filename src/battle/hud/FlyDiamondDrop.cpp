/*
 * Runs one pickup as a chain: the start step launches a coroutine that writes the label and waits,
 * the coroutine then starts the rise, and the end of the rise credits the store and destroys the
 * object.
 */
#include "battle/hud/FlyDiamondDrop.h"

#include <string>

#include "data/DataManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

void FlyDiamondDrop::Start() { StartCoroutine(Pickup()); }

engine::Coroutine FlyDiamondDrop::Pickup() {
  // Only gold writes its amount, so 25 reads "+25"; a diamond's label keeps its text.
  if (typeElement == 0) {
    if (auto* label = _txtValue.Get()) label->SetText("+" + std::to_string(valueElement));
  }
  co_await engine::WaitForSeconds{kWait};
  engine::Transform* transform = GetTransform();
  engine::Ref<FlyDiamondDrop> self(this);
  engine::Tween::MoveY(transform, transform->Position().y + kRise, kRiseSeconds).OnComplete([self] {
    if (auto* pickup = self.Get()) pickup->Pay();
  });
}

void FlyDiamondDrop::Pay() {
  if (const auto& store = DataManager::Instance.Value()) {
    if (typeElement == 0) {
      store->AddGold(valueElement);
    } else {
      store->AddDiamond(1);
    }
  } else {
    engine::Log::Error("battle: no state store; a pickup pays nothing");
  }
  engine::Destroy(GetGameObject());
}
