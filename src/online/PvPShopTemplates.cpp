// The PvP rank reward "Bot/PvP/PanelRewardPvP" and the ticket shop "Bot/PvP/PanelShopPvP", laid out
// in the 1920 x 1080 canvas over a dimmed cover. The shop's six offers sit in a 3 x 2 grid, each
// button named "ButtonShopPvP_<index>" once the shop binds it.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/BlockingPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiWidgets.h"
#include "online/ButtonShopPvP.h"
#include "online/OnlineContent.h"
#include "online/OnlinePanelParts.h"
#include "online/PanelRewardPvP.h"
#include "online/PanelShopPvP.h"

namespace online_content {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;

constexpr engine::Color kFrame{0.99f, 0.93f, 0.78f, 1.f};
constexpr engine::Color kInk{0.3f, 0.18f, 0.08f, 1.f};
constexpr engine::Color kOffer{0.96f, 0.84f, 0.6f, 1.f};
constexpr engine::Color kAction{0.85f, 0.5f, 0.15f, 1.f};
constexpr engine::Color kClose{0.75f, 0.25f, 0.2f, 1.f};
constexpr Vector2 kCentre{0.5f, 0.5f};
// Used both for the offer's box and for the grid's cells, so the two cannot drift apart. The grid
// box in BuildPanelShopPvP is sized around it and must be checked when it changes.
constexpr Vector2 kOfferSize{440.f, 300.f};

// Shared by both panels. It is placed from the frame's top right corner, so it stays in that
// corner whatever the frame's size. The caller wires it, because each panel has its own
// ButtonClose.
engine::Button* CloseButton(Transform* frame) {
  return ui_widgets::CaptionButton("ButtonClose", frame, {1.f, 1.f}, {-60.f, -60.f}, {100.f, 100.f}, "Online/close",
                                   48, kClose);
}

GameObject* BuildPanelRewardPvP(Transform* parent) {
  const Vector2 size{1100.f, 700.f};
  GameObject* frame = nullptr;
  // Backdrop hands the inner frame back through its last argument; frame is null until this call,
  // so everything that goes inside the frame has to be built after it.
  GameObject* root = Backdrop("PanelRewardPvP", parent, size, kFrame, "bgParent", frame);
  auto* panel = root->AddComponent<PanelRewardPvP>();
  panel->bgParent = frame->GetTransform();
  Transform* f = frame->GetTransform();
  ui_widgets::Label("Title", f, {0.5f, 1.f}, {0.f, -60.f}, {800.f, 100.f}, "PvP/pvp_ui_reward_title", 56, kInk);
  Wire(CloseButton(f), panel, &PanelRewardPvP::ButtonClose);
  ui_widgets::Label("Hint", f, kCentre, {0.f, 120.f}, {960.f, 140.f}, "PvP/pvp_ui_reward_hint", 34, kInk);
  engine::Text* rank = ui_widgets::Label("yourRankText", f, kCentre, {0.f, -20.f}, {900.f, 90.f}, "", 48, kInk);
  // The rank line starts hidden, like the claim button below. The panel component holds both and
  // has to activate them before the player sees either.
  rank->GetGameObject()->SetActive(false);
  panel->yourRankText = rank;
  engine::Button* claim = ui_widgets::CaptionButton("ButtonReceiveReward", f, kCentre, {0.f, -200.f}, {420.f, 130.f},
                                                     "PvP/pvp_ui_reward_receive", 48, kAction);
  Wire(claim, panel, &PanelRewardPvP::ButtonReceiveReward);
  claim->GetGameObject()->SetActive(false);
  // The panel keeps the button's object, not the Button, since activity is switched on the object.
  // The click is already wired by now, so showing the object is enough to make it usable.
  panel->btnReceiveObject = claim->GetGameObject();
  return root;
}

// Builds one offer. The whole card is the button: Button and ButtonShopPvP sit on the same object,
// and a click goes to that card's own component. Its position is left at zero because the grid it
// is created in places it.
GameObject* BuildOffer(Transform* parent) {
  GameObject* root = ui_widgets::Box("ButtonShopPvP", parent, {0.f, 1.f}, {0.f, 0.f}, kOfferSize);
  ui_widgets::Fill(root, kOffer);
  auto* click = root->AddComponent<engine::Button>();
  auto* offer = root->AddComponent<ButtonShopPvP>();
  Wire(click, offer, &ButtonShopPvP::ButtonClick);
  Transform* at = root->GetTransform();
  offer->nameFragmentText =
      ui_widgets::Label("nameFragmentText", at, {0.5f, 1.f}, {0.f, -40.f}, {420.f, 60.f}, "", 30, kInk);
  GameObject* picture = ui_widgets::Box("fragmentImage", at, kCentre, {0.f, 10.f}, {110.f, 110.f});
  offer->fragmentImage = ui_widgets::Fill(picture, engine::Color::White());
  // Sits beside the picture: the picture reaches 55 right of the centre, and this label starts at
  // 150 - 60 = 90.
  offer->numberFragmentText =
      ui_widgets::Label("numberFragmentText", at, kCentre, {150.f, 10.f}, {120.f, 50.f}, "", 30, kInk);
  GameObject* price = ui_widgets::Box("Price", at, {0.5f, 0.f}, {0.f, 45.f}, {300.f, 70.f});
  ui_widgets::Fill(price, kAction);
  // Caption and amount are children of the price bar, so their offsets of -70 and 70 count from
  // the bar's centre, not the card's, and they move with the bar.
  ui_widgets::Label("TicketCaption", price->GetTransform(), kCentre, {-70.f, 0.f}, {150.f, 60.f},
                    "PvP/pvp_ui_shop_tickets", 28, engine::Color::White());
  offer->numberPointPvPText = ui_widgets::Label("numberPointPvPText", price->GetTransform(), kCentre, {70.f, 0.f},
                                                {140.f, 60.f}, "", 34, engine::Color::White());
  return root;
}

GameObject* BuildPanelShopPvP(Transform* parent) {
  const Vector2 size{1560.f, 940.f};
  GameObject* frame = nullptr;
  GameObject* root = Backdrop("PanelShopPvP", parent, size, kFrame, "bgParent", frame);
  auto* shop = root->AddComponent<PanelShopPvP>();
  shop->bgParent = frame->GetTransform();
  Transform* f = frame->GetTransform();
  ui_widgets::Label("Title", f, {0.5f, 1.f}, {0.f, -60.f}, {800.f, 100.f}, "PvP/pvp_ui_shop_title", 56, kInk);
  Wire(CloseButton(f), shop, &PanelShopPvP::ButtonClose);
  ui_widgets::Label("TicketCaption", f, {0.f, 1.f}, {60.f, -60.f}, {200.f, 70.f}, "PvP/pvp_ui_shop_tickets", 36, kInk);
  shop->ticketTxt = ui_widgets::Label("ticketTxt", f, {0.f, 1.f}, {260.f, -60.f}, {220.f, 70.f}, "", 40, kInk);
  // Sized for three columns and two rows of offers: 20 + 3 * 440 + 2 * 30 = 1400 of 1420 across,
  // 20 + 2 * 300 + 30 = 650 of 660 down. A fourth column would need 1870.
  GameObject* grid = ui_widgets::Box("parentButtonShopPvP", f, kCentre, {0.f, -50.f}, {1420.f, 660.f});
  grid->AddComponent<engine::LayoutGroup>(engine::LayoutGroupDef{.kind = engine::LayoutKind::Grid,
                                                                 .padding = {.left = 20.f, .top = 20.f},
                                                                 .spacing = {30.f, 30.f},
                                                                 .cellSize = kOfferSize});
  shop->parentButtonShopPvP = grid->GetTransform();
  // Only the builder is stored, so the grid starts empty and each offer is made when the template
  // is instantiated under parentButtonShopPvP.
  shop->buttonShopPvP = engine::Template{"ButtonShopPvP", BuildOffer};
  return root;
}

}  // namespace

// Hands over the builders under the panels' own kPath constants, so registration and loading
// cannot disagree on a path. It has to run before either panel is loaded.
void RegisterPvPShopTemplates() {
  engine::Resources::Register(PanelRewardPvP::kPath, BuildPanelRewardPvP);
  engine::Resources::Register(PanelShopPvP::kPath, BuildPanelShopPvP);
}

}  // namespace online_content
