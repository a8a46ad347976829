#pragma once
// The ads wrapper: rewarded and interstitial ads. A persistent service of the singleton base that
// App.Init starts. Its body (storing itself in App::Ad, the rewarded-ad completion, the free gift)
// comes with the economy; until then Init does nothing, so App::Ad stays null.
#include <functional>

#include "engine/core/Singleton.h"

namespace engine {
class Transform;
}

class AdsController : public Singleton<AdsController> {
 public:
  static constexpr const char* kSingletonName = "AdsController";

  void Init(engine::Transform* /*parent*/) {}
  // The battle's loss panel and result buttons ask for one, with no callback. Virtual so that tests
  // can install a recording wrapper as App::Ad.
  virtual void ShowInterstitialAd(std::function<void()> /*onCompleteShowAd*/ = nullptr) {}
};
