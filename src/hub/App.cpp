/*
 * Starts the hub's services under one object and keeps the rating flag in step with the stored
 * preference.
 */
#include "hub/App.h"

#include "data/SaveKeys.h"
#include "engine/prefs/PlayerPrefs.h"
#include "hub/FirebaseController.h"
#include "hub/MainThreadDispatcher.h"
#include "platform/services/Services.h"

void App::Init() {
  engine::Transform* parent = GetTransform();
  MainThreadDispatcher::Init(parent);
  // After the application has begun to quit the base gives no wrapper (and logs it).
  if (AdsController* ads = Singleton<AdsController>::Instance) ads->Init(parent);
  if (IapController* iap = Singleton<IapController>::Instance) iap->Init(parent);
  if (RateController* rate = Singleton<RateController>::Instance) rate->Init(parent);
  if (FirebaseController* firebase = Singleton<FirebaseController>::Instance) firebase->Init(parent);
  platform::PurchaseService& purchases = platform::Services::Purchases();
  // Init can run again on services that are already up, so the purchase runtime is asked first and
  // started at most once.
  if (!purchases.IsInitialised()) purchases.Initialise();
  CheckRateUs();
}

void App::CheckRateUs() { IsRateUs = engine::PlayerPrefs::GetInt(SaveKeys::kRateUs) != 0; }

// Sets the flag along with the preference, so readers of IsRateUs see it without another
// CheckRateUs.
void App::SaveRateUs() {
  IsRateUs = true;
  engine::PlayerPrefs::SetInt(SaveKeys::kRateUs, 1);
}
