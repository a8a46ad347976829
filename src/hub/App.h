#pragma once
// The service start-up, and a few counters that live while the app runs (none is saved). No scene
// places an App: Singleton<App>::Instance makes it at the first hub load, and every hub load runs
// Init again on the existing service objects.
#include "economy/AdsController.h"
#include "economy/IapController.h"
#include "economy/RateController.h"
#include "engine/core/GameStatic.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"

class App : public Singleton<App> {
 public:
  static constexpr const char* kSingletonName = "App";

  static inline engine::GameStatic<bool> IsRateUs{false};  // loaded from "RateUs"
  static inline engine::GameStatic<int> timeLevelStart{0};  // battles started since the hub's cat last spoke
  static inline engine::GameStatic<int> TimesLevelComplete{0};
  static inline engine::GameStatic<int> TimesLevelFailure{0};
  // The service wrappers, each set by the wrapper's own Init; null until then.
  static inline engine::GameStatic<engine::Ref<AdsController>> Ad;
  static inline engine::GameStatic<engine::Ref<IapController>> Iap;
  static inline engine::GameStatic<engine::Ref<RateController>> Rate;

  // Starts the services under this object: the main-thread queue, the ads, purchase and rating
  // wrappers, the analytics slot, the purchase runtime when not yet started, the rating flag.
  void Init();
  // IsRateUs = ("RateUs" is not 0).
  void CheckRateUs();
  static void SaveRateUs();
};
