/*
 * Offers one gift, runs a rewarded ad for it and pays it out through the state store. RefreshUI
 * has to come before WatchVideo, which copies the stored kind into the ad's callback; without it
 * the kind is still the default 0, gold. OnAdFinished works from that copy, while
 * RewardVideoComplete reads the dialog's own field, and both pay through Grant.
 */
#include "economy/DialogFreeGift.h"

#include "data/DataManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "hub/App.h"
#include "platform/services/Services.h"

void DialogFreeGift::RefreshUI(int type, int typeGem) {
  _type = type;
  _typeGem = typeGem;
  for (int i = 0; i < kKinds; ++i) {
    if (engine::GameObject* gift = objectGifts[static_cast<std::size_t>(i)].Get()) gift->SetActive(i == type);
  }
  // Other gem kinds than 0 and 1 leave the icon as it was.
  if (type == 2 && typeGem >= 0 && typeGem < static_cast<int>(_spriteGem.size())) {
    if (engine::Image* icon = _iconGem.Get()) icon->SetSprite(_spriteGem[static_cast<std::size_t>(typeGem)]);
  }
}

void DialogFreeGift::WatchVideo() {
  // Without the service the dialog stays open, so the button can be pressed again.
  AdsController* ads = App::Ad.Value().Get();
  if (!ads) {
    engine::Log::Debug("economy: no ads service yet; the free gift's watch does nothing");
    return;
  }
  const int type = _type;
  engine::Ref<DialogFreeGift> self(this);
  ads->ShowRewardedAd([type, self](bool isComplete) { OnAdFinished(type, self, isComplete); });
}

void DialogFreeGift::OnAdFinished(int type, engine::Ref<DialogFreeGift> dialog, bool isComplete) {
  if (isComplete) {
    Grant(type);
  } else {
    platform::Services::Alerts().ShowAlert(platform::Services::Device().ProductName(), kNoAdMessage);
  }
  if (DialogFreeGift* d = dialog.Get()) engine::Destroy(d->GetGameObject());
}

void DialogFreeGift::RewardVideoComplete() {
  Grant(_type);
  engine::Destroy(GetGameObject());
}

void DialogFreeGift::Grant(int type) {
  DataManager* store = DataManager::Instance.Value().get();
  if (!store) {
    engine::Log::Error("economy: no state store; the free gift is not granted");
    return;
  }
  switch (type) {
    case 0:
      store->AddGold(kGold);
      break;
    case 1:
      store->AddDiamond(kDiamonds);
      break;
    case 2:
      store->SetItemBag(kGem);
      break;
    default:
      engine::Log::Error("economy: free gift kind " + std::to_string(type) + " is none of 0 to 2; nothing granted");
      break;
  }
}

void DialogFreeGift::CancelDialog() {
  if (cancelling) return;
  // Set before the tween starts, so a second tap during the shrink does not start another.
  cancelling = true;
  engine::Transform* body = rootImage.Get();
  if (!body) {
    engine::Destroy(GetGameObject());
    return;
  }
  // The ad's completion can destroy the dialog while it is still shrinking, so the tween's end
  // looks the object up again.
  engine::Ref<engine::GameObject> self(GetGameObject());
  engine::Tween::Scale(body, 0.f, engine::TweenDef{.duration = kCancelSeconds, .ease = engine::Ease::InBack})
      .OnComplete([self] {
        if (engine::GameObject* object = self.Get()) engine::Destroy(object);
      });
}
