#pragma once
// Where the game finds its device services. Each getter returns the current implementation: the
// simulated one unless a real platform has installed its own with a setter at start-up. The
// simulated set is reachable through Simulated() so that tests script it and the front-end can show
// and answer its pending requests. Getters may be called from any thread; setters and
// ResetToSimulated belong to start-up and the test world, with no request in flight.
#include <memory>

#include "platform/services/AdsService.h"
#include "platform/services/AlertService.h"
#include "platform/services/ClipboardService.h"
#include "platform/services/DeviceFacts.h"
#include "platform/services/GamesService.h"
#include "platform/services/PurchaseService.h"
#include "platform/services/RatingService.h"
#include "platform/services/SimulatedAds.h"
#include "platform/services/SimulatedAlerts.h"
#include "platform/services/SimulatedClipboard.h"
#include "platform/services/SimulatedDeviceFacts.h"
#include "platform/services/SimulatedGamesService.h"
#include "platform/services/SimulatedPurchases.h"
#include "platform/services/SimulatedRating.h"
#include "platform/services/SimulatedSocialLogin.h"
#include "platform/services/SimulatedUrls.h"
#include "platform/services/SocialLoginService.h"
#include "platform/services/UrlService.h"

namespace platform {

struct SimulatedServices {
  SimulatedAds ads;
  SimulatedPurchases purchases;
  SimulatedRating rating;
  SimulatedAlerts alerts;
  SimulatedSocialLogin socialLogin;
  SimulatedGamesService games;
  SimulatedClipboard clipboard;
  SimulatedUrls urls;
  SimulatedDeviceFacts device;
};

class Services {
 public:
  static AdsService& Ads();
  static PurchaseService& Purchases();
  static RatingService& Rating();
  static AlertService& Alerts();
  static SocialLoginService& SocialLogin();
  static GamesService& Games();
  static ClipboardService& Clipboard();
  static UrlService& Urls();
  static DeviceFacts& Device();

  // A real platform's implementations; nullptr puts the simulated one back.
  static void SetAds(std::shared_ptr<AdsService> service);
  static void SetPurchases(std::shared_ptr<PurchaseService> service);
  static void SetRating(std::shared_ptr<RatingService> service);
  static void SetAlerts(std::shared_ptr<AlertService> service);
  static void SetSocialLogin(std::shared_ptr<SocialLoginService> service);
  static void SetGames(std::shared_ptr<GamesService> service);
  static void SetClipboard(std::shared_ptr<ClipboardService> service);
  static void SetUrls(std::shared_ptr<UrlService> service);
  static void SetDevice(std::shared_ptr<DeviceFacts> service);

  // The simulated set (also when a real service is installed for some kind).
  static SimulatedServices& Simulated();
  // A fresh simulated set, installed for every kind; the old set's callback threads are joined and
  // its event subscriptions dropped. The test world calls this before each case.
  static void ResetToSimulated();
};

}  // namespace platform
