/*
 * Keeps one process-wide registry with a pointer for each kind of service, each starting at the
 * matching member of a single simulated set. A getter dereferences its slot; a setter fills the
 * slot with a real service or, given null, with the simulated member again. The slots have no
 * lock, so replacing one must not overlap with a getter on another thread. ResetToSimulated builds
 * a new set and points every slot at it, which also drops installed real services.
 */
#include "platform/services/Services.h"

#include <utility>

namespace platform {

namespace {

// An aliasing pointer into a simulated set: it keeps the whole set alive.
template <class Interface, class Member>
std::shared_ptr<Interface> Part(const std::shared_ptr<SimulatedServices>& set, Member SimulatedServices::*member) {
  return std::shared_ptr<Interface>(set, &((*set).*member));
}

// Every slot is filled when the registry is made, so getters on other threads only read.
struct Registry {
  // Must stay the first member: members are initialised in order of declaration, and each slot
  // below takes its pointer from this set.
  std::shared_ptr<SimulatedServices> simulated = std::make_shared<SimulatedServices>();
  std::shared_ptr<AdsService> ads = Part<AdsService>(simulated, &SimulatedServices::ads);
  std::shared_ptr<PurchaseService> purchases = Part<PurchaseService>(simulated, &SimulatedServices::purchases);
  std::shared_ptr<RatingService> rating = Part<RatingService>(simulated, &SimulatedServices::rating);
  std::shared_ptr<AlertService> alerts = Part<AlertService>(simulated, &SimulatedServices::alerts);
  std::shared_ptr<SocialLoginService> socialLogin =
      Part<SocialLoginService>(simulated, &SimulatedServices::socialLogin);
  std::shared_ptr<GamesService> games = Part<GamesService>(simulated, &SimulatedServices::games);
  std::shared_ptr<ClipboardService> clipboard = Part<ClipboardService>(simulated, &SimulatedServices::clipboard);
  std::shared_ptr<UrlService> urls = Part<UrlService>(simulated, &SimulatedServices::urls);
  std::shared_ptr<DeviceFacts> device = Part<DeviceFacts>(simulated, &SimulatedServices::device);
};

// Built on the first call; the language makes that initialisation happen once even when several
// threads arrive together.
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

// `member` names the simulated fallback used when `service` is null. Assigning releases the slot's
// hold on the former service, which is destroyed if nothing else owns it.
template <class Interface, class Member>
void Install(std::shared_ptr<Interface>& slot, std::shared_ptr<Interface> service, Member SimulatedServices::*member) {
  slot = service ? std::move(service) : Part<Interface>(TheRegistry().simulated, member);
}

// The reference carries no ownership: it is valid only while something still holds the service, so
// don't keep it across a setter or a reset.
template <class Interface>
Interface& Current(const std::shared_ptr<Interface>& slot) {
  return *slot;
}

}  // namespace

AdsService& Services::Ads() { return Current(TheRegistry().ads); }
PurchaseService& Services::Purchases() { return Current(TheRegistry().purchases); }
RatingService& Services::Rating() { return Current(TheRegistry().rating); }
AlertService& Services::Alerts() { return Current(TheRegistry().alerts); }
SocialLoginService& Services::SocialLogin() {
  return Current(TheRegistry().socialLogin);
}
GamesService& Services::Games() { return Current(TheRegistry().games); }
ClipboardService& Services::Clipboard() { return Current(TheRegistry().clipboard); }
UrlService& Services::Urls() { return Current(TheRegistry().urls); }
DeviceFacts& Services::Device() { return Current(TheRegistry().device); }

void Services::SetAds(std::shared_ptr<AdsService> s) { Install(TheRegistry().ads, std::move(s), &SimulatedServices::ads); }
void Services::SetPurchases(std::shared_ptr<PurchaseService> s) {
  Install(TheRegistry().purchases, std::move(s), &SimulatedServices::purchases);
}
void Services::SetRating(std::shared_ptr<RatingService> s) {
  Install(TheRegistry().rating, std::move(s), &SimulatedServices::rating);
}
void Services::SetAlerts(std::shared_ptr<AlertService> s) {
  Install(TheRegistry().alerts, std::move(s), &SimulatedServices::alerts);
}
void Services::SetSocialLogin(std::shared_ptr<SocialLoginService> s) {
  Install(TheRegistry().socialLogin, std::move(s), &SimulatedServices::socialLogin);
}
void Services::SetGames(std::shared_ptr<GamesService> s) {
  Install(TheRegistry().games, std::move(s), &SimulatedServices::games);
}
void Services::SetClipboard(std::shared_ptr<ClipboardService> s) {
  Install(TheRegistry().clipboard, std::move(s), &SimulatedServices::clipboard);
}
void Services::SetUrls(std::shared_ptr<UrlService> s) {
  Install(TheRegistry().urls, std::move(s), &SimulatedServices::urls);
}
void Services::SetDevice(std::shared_ptr<DeviceFacts> s) {
  Install(TheRegistry().device, std::move(s), &SimulatedServices::device);
}

SimulatedServices& Services::Simulated() { return *TheRegistry().simulated; }

void Services::ResetToSimulated() {
  Registry& registry = TheRegistry();
  // Joined before the slots change: a purchase callback still running on its own thread could call
  // a getter, which would read a slot while it is being assigned.
  registry.simulated->purchases.JoinCallbackThreads();
  // The old set goes once nobody holds it any more; every getter now reaches the new one.
  registry = Registry{};
}

}  // namespace platform
