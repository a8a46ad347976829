#pragma once
// The PvP ticket shop "Bot/PvP/PanelShopPvP", an overlay the lobby opens with GetObject: the day's
// six offers of the saved "Shop_PvP", each a button selling single hero fragments for tickets from
// a stock of 10. It works on the local save only and sends nothing.
//
// A purchase refuses, in this order, an empty stock ("come back tomorrow") and too few tickets;
// otherwise it takes the tickets, counts the stock down and adds the fragment in one write scope,
// then shows the fragment in the reward popup. The record can come from a cloud copy: an offer that
// is missing, names no hero of 1-30 or costs 0 or less is hidden and never sells (one log line
// when the shop opens).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"

class PanelPvP;
class ButtonShopPvP;
struct ShopPvP;
namespace engine {
class Text;
class Transform;
}  // namespace engine

class PanelShopPvP : public engine::Behaviour {
 public:
  static constexpr const char* kPath = "Bot/PvP/PanelShopPvP";
  static constexpr int kOffers = 6;
  static constexpr int kFullStock = 10;
  static constexpr int kFragmentItemOffset = 46;  // the fragment item of hero h is h + 46
  static constexpr const char* kComeBackKey = "Notification/notifi_by_ticket_comeback_on_tomorrow";
  static constexpr const char* kNoTicketKey = "Notification/notifi_by_ticket_not_enough_ticket";

  engine::Ref<PanelShopPvP> _PanelShopPvP;
  std::vector<engine::Ref<ButtonShopPvP>> lstButtonShopPvP;
  engine::Template buttonShopPvP;  // one offer, carrying a ButtonShopPvP
  engine::Ref<engine::Transform> parentButtonShopPvP;
  engine::Ref<engine::Transform> bgParent;
  engine::Ref<engine::Text> ticketTxt;

  void Awake() override;
  void OnEnable() override;
  void Start() override;

  // The lobby's entry (the lobby is not kept): builds the six offer buttons.
  void GetObject(PanelPvP* panel);
  void SpawnButtonShop();
  void ButtonBuy(int count, int idFragment);
  void UpdateTicket();
  void ButtonClose();

  // Offer `count` of the saved record when it may sell (present, hero 1-30, price above 0), else
  // nullptr.
  static const ShopPvP* Offer(int count);
};
