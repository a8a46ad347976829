// The PvP lobby "Bot/PvP/PanelPvP" and its opponent card, laid out in the 1920 x 1080 canvas: the
// player's rank, team, power and energy on the left, the opponents' cards in a scrolling column on
// the right, the refill and registration dialogs hidden above them. Every control is named after
// the operation it calls.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/BlockingPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiWidgets.h"
#include "online/FrameSelectEnemy.h"
#include "online/OnlineContent.h"
#include "online/OnlinePanelParts.h"
#include "online/PanelPvP.h"

namespace online_content {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;

constexpr engine::Color kFrame{0.2f, 0.22f, 0.35f, 1.f};
constexpr engine::Color kCard{0.28f, 0.3f, 0.46f, 1.f};
constexpr engine::Color kDialog{0.99f, 0.93f, 0.78f, 1.f};
constexpr engine::Color kInk{0.3f, 0.18f, 0.08f, 1.f};
constexpr engine::Color kLight{1.f, 1.f, 1.f, 1.f};
constexpr engine::Color kAction{0.85f, 0.5f, 0.15f, 1.f};
constexpr engine::Color kFight{0.8f, 0.25f, 0.2f, 1.f};
constexpr engine::Color kQuiet{0.45f, 0.45f, 0.55f, 1.f};
constexpr engine::Color kClose{0.75f, 0.25f, 0.2f, 1.f};
constexpr Vector2 kCentre{0.5f, 0.5f};
// Anchors are fractions of the parent with y counted upwards, so from this corner an offset needs
// a positive x and a negative y to move inwards.
constexpr Vector2 kTopLeft{0.f, 1.f};
// With the list's left padding of 20, a card ends at 920 of the content's 940, which leaves the
// same 20 free on the right.
constexpr Vector2 kCardSize{900.f, 190.f};

// Builds one opponent's card. The picture and the three texts hang from the left edge at mid
// height and the fight button from the right edge, so a wider card only opens the space between
// them. FrameSelectEnemy sits on the card's root and receives its own button's click, so the lobby
// needs no wiring per card.
GameObject* BuildCard(Transform* parent) {
  GameObject* root = ui_widgets::Box("FrameSelectEnemy", parent, kTopLeft, {0.f, 0.f}, kCardSize);
  ui_widgets::Fill(root, kCard);
  Transform* at = root->GetTransform();
  auto* card = root->AddComponent<FrameSelectEnemy>();
  GameObject* avatar = ui_widgets::Box("avatarImage", at, {0.f, 0.5f}, {20.f, 0.f}, {150.f, 150.f});
  card->avatarImage = ui_widgets::Fill(avatar, engine::Color::White());
  card->nameUserText = ui_widgets::Label("nameUserText", at, {0.f, 0.5f}, {190.f, 45.f}, {440.f, 60.f}, "", 36, kLight);
  card->rankText = ui_widgets::Label("rankText", at, {0.f, 0.5f}, {190.f, -10.f}, {440.f, 50.f}, "", 32, kLight);
  card->powerText = ui_widgets::Label("powerText", at, {0.f, 0.5f}, {190.f, -60.f}, {440.f, 50.f}, "", 32, kLight);
  engine::Button* start = ui_widgets::CaptionButton("ButtonStart", at, {1.f, 0.5f}, {-20.f, 0.f}, {220.f, 120.f},
                                                     "PvP/pvp_ui_fight", 40, kFight);
  card->buttonStart = start->GetGameObject();
  Wire(start, card, &FrameSelectEnemy::ButtonStart);
  return root;
}

// A hidden dialog over the lobby: a dimmed cover taking every tap and a frame in its middle.
GameObject* Dialog(const char* name, Transform* parent, Vector2 size, GameObject*& frame) {
  GameObject* cover = ui_widgets::FullScreen(name, parent);
  ui_widgets::Fill(cover, {0.f, 0.f, 0.f, 0.6f});
  // Blocks input across the whole cover, so the lobby's buttons cannot be pressed while a dialog
  // is open.
  cover->AddComponent<engine::BlockingPanel>();
  frame = ui_widgets::Box("Frame", cover->GetTransform(), kCentre, {0.f, 0.f}, size);
  ui_widgets::Fill(frame, kDialog);
  // Hiding the cover hides the frame and all that is added to it later, so callers can fill the
  // dialog while it is inactive and show it by activating this one object.
  cover->SetActive(false);
  return cover;
}

// Builds the whole lobby and stores in PanelPvP the objects it works with. Fields are filled
// directly as the controls are made, so a control that is removed or renamed here must be matched
// in the panel.
GameObject* BuildPanelPvP(Transform* parent) {
  GameObject* root = ui_widgets::FullScreen("PanelPvP", parent);
  auto* canvas = root->AddComponent<engine::Canvas>();
  // The lobby has its own canvas whose order is set explicitly, so its place among other panels
  // comes from kPanelSorting and not from where it was created.
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(kPanelSorting);
  ui_widgets::Fill(root, {0.f, 0.f, 0.f, 0.6f});
  root->AddComponent<engine::BlockingPanel>();
  auto* panel = root->AddComponent<PanelPvP>();

  const Vector2 size{1800.f, 1000.f};
  GameObject* bg = ui_widgets::Box("bgParent", root->GetTransform(), kCentre, {0.f, 0.f}, size);
  ui_widgets::Fill(bg, kFrame);
  // The frame is a child of the root, apart from the dimmed background, so the panel can move or
  // scale bgParent without touching the cover or the dialogs.
  panel->bgParent = bg->GetTransform();
  Transform* f = bg->GetTransform();
  ui_widgets::Label("Title", f, {0.5f, 1.f}, {0.f, -60.f}, {900.f, 100.f}, "PvP/pvp_ui_title", 60, kLight);
  Wire(ui_widgets::CaptionButton("ButtonClose", f, {1.f, 1.f}, {-70.f, -70.f}, {100.f, 100.f}, "Online/close", 48, kClose),
       panel, &PanelPvP::ButtonClose);

  // The player's side.
  const float left = -560.f;
  // The left column is laid out around left, -560 from the frame's centre. Captions are centred at
  // -720 and values at -420; both are 300 wide, so they meet at -570 without overlapping.
  ui_widgets::Label("RankCaption", f, kCentre, {left - 160.f, 300.f}, {300.f, 60.f}, PanelPvP::kRankKey, 36, kLight);
  panel->myRankText = ui_widgets::Label("myRankText", f, kCentre, {left + 140.f, 300.f}, {300.f, 60.f}, "", 44, kLight);
  ui_widgets::Label("PowerCaption", f, kCentre, {left - 160.f, 220.f}, {300.f, 60.f}, PanelPvP::kPowerKey, 36, kLight);
  panel->myPowerText =
      ui_widgets::Label("myPowerText", f, kCentre, {left + 140.f, 220.f}, {300.f, 60.f}, "", 44, kLight);
  // With three slots the pictures are centred at -760, -560 and -360, 30 apart at a width of 170.
  // Object names count from 1, while heroImage is indexed from 0. The formula centres the row on
  // left for three slots only, so another kTeamSlots needs a new starting offset.
  for (int i = 0; i < PanelPvP::kTeamSlots; ++i) {
    GameObject* hero = ui_widgets::Box("heroImage" + std::to_string(i + 1), f, kCentre,
                                       {left - 200.f + 200.f * static_cast<float>(i), 60.f}, {170.f, 170.f});
    panel->heroImage[static_cast<std::size_t>(i)] = ui_widgets::Fill(hero, engine::Color::White());
  }
  ui_widgets::Label("EnergyCaption", f, kCentre, {left - 160.f, -110.f}, {300.f, 60.f}, "PvP/pvp_ui_energy", 36,
                    kLight);
  panel->myEnergyText =
      ui_widgets::Label("myEnergyText", f, kCentre, {left + 60.f, -110.f}, {160.f, 60.f}, "", 44, kLight);
  Wire(ui_widgets::CaptionButton("ButtonOpenDialogBuyEnergy", f, kCentre, {left + 220.f, -110.f}, {90.f, 90.f},
                                 "PvP/pvp_ui_plus", 48, kAction),
       panel, &PanelPvP::ButtonOpenDialogBuyEnergy);
  Wire(ui_widgets::CaptionButton("ButtonSelectHero", f, kCentre, {left, -230.f}, {520.f, 110.f}, "PvP/pvp_ui_team", 40,
                                 kAction),
       panel, &PanelPvP::ButtonSelectHero);
  // Holds a button's object name, text key and handler together, so the three small buttons share
  // one creation call and a handler cannot be paired with the wrong caption.
  struct Small {
    const char* name;
    const char* key;
    void (PanelPvP::*operation)();
  };
  const Small row[] = {
      {"ButtonShop", "PvP/pvp_ui_shop", &PanelPvP::ButtonShop},
      {"ButtonHistory", "PvP/pvp_ui_history", &PanelPvP::ButtonHistory},
      {"ButtonReward", "PvP/pvp_ui_reward", &PanelPvP::ButtonReward},
  };
  // The bound repeats the table's length, so a row added to the table must be counted here as
  // well. The middle button, i = 1, lands exactly on left.
  for (int i = 0; i < 3; ++i) {
    Wire(ui_widgets::CaptionButton(row[i].name, f, kCentre, {left - 250.f + 250.f * static_cast<float>(i), -335.f},
                                   {230.f, 100.f}, row[i].key, 34, kQuiet),
         panel, row[i].operation);
  }
  // This pair is centred at -690 and -430, 10 apart. At a height of 70 the row ends at -480,
  // inside the frame's lower edge at -500.
  Wire(ui_widgets::CaptionButton("OpenPanelRegister", f, kCentre, {left - 130.f, -445.f}, {250.f, 70.f},
                                 "PvP/pvp_ui_name", 30, kQuiet),
       panel, &PanelPvP::OpenPanelRegister);
  Wire(ui_widgets::CaptionButton("CheckOpenPanelRegister", f, kCentre, {left + 130.f, -445.f}, {250.f, 70.f},
                                 "PvP/pvp_ui_refresh", 30, kQuiet),
       panel, &PanelPvP::CheckOpenPanelRegister);

  // The opponents: a scrolling column of cards, or the best-rank notice.
  GameObject* viewport = ui_widgets::Box("ListEnemy", f, kCentre, {360.f, -70.f}, {940.f, 740.f});
  ui_widgets::Fill(viewport, {0.15f, 0.16f, 0.26f, 1.f});
  auto* scroll = viewport->AddComponent<engine::ScrollView>();
  // Leaves vertical scrolling only; the cards already fit the width.
  scroll->SetHorizontal(false);
  GameObject* content = ui_widgets::Box("parentFrameSelectEnemy", viewport->GetTransform(), kTopLeft, {0.f, 0.f},
                                        {940.f, 20.f});
  // The content starts 20 high and grows with its cards through fitContent. Three cards take 20 +
  // 3 * 190 + 2 * 20 = 630 and fit the 740 viewport; four take 840 and have to be scrolled.
  content->AddComponent<engine::LayoutGroup>(engine::LayoutGroupDef{.kind = engine::LayoutKind::Vertical,
                                                                    .padding = {.left = 20.f, .top = 20.f},
                                                                    .spacing = {0.f, 20.f},
                                                                    .fitContent = true});
  scroll->SetContent(ui_widgets::RectOf(content));
  panel->parentFrameSelectEnemy = content->GetTransform();
  // No card is built here. The panel creates them from this template under parentFrameSelectEnemy,
  // where the layout group stacks them.
  panel->frameSelectEnemy = engine::Template{"FrameSelectEnemy", BuildCard};
  GameObject* best =
      ui_widgets::Label("_pvpBestRank", f, kCentre, {360.f, -70.f}, {900.f, 200.f}, "PvP/pvp_ui_best_rank", 44, kLight)
          ->GetGameObject();
  // The notice shares the list's centre at 360, -70 but is its sibling, not its child, so it can
  // be shown while the list is empty and does not scroll or take part in the card layout.
  best->SetActive(false);
  panel->_pvpBestRank = best;

  // The refill dialog.
  GameObject* frame = nullptr;
  // The dialog is a child of the root, not of bgParent, so its cover spans the screen and not just
  // the lobby's frame.
  GameObject* refill = Dialog("panelDialogBuyEnergy", root->GetTransform(), {1000.f, 560.f}, frame);
  panel->panelDialogBuyEnergy = refill;
  // Two handles to one dialog: panelDialogBuyEnergy is the cover that is switched on and off,
  // dialogBuyEnergy the frame inside it, which can be moved or scaled while the cover stays put.
  panel->dialogBuyEnergy = frame->GetTransform();
  Transform* d = frame->GetTransform();
  ui_widgets::Label("Question", d, kCentre, {0.f, 110.f}, {880.f, 160.f}, "PvP/pvp_ui_buy_energy", 40, kInk);
  Wire(ui_widgets::CaptionButton("ButtonBuyEnergy", d, kCentre, {-200.f, -150.f}, {340.f, 120.f}, "PvP/pvp_ui_buy", 40,
                                 kAction),
       panel, &PanelPvP::ButtonBuyEnergy);
  Wire(ui_widgets::CaptionButton("ButtonCloseDialogBuyEnergy", d, kCentre, {200.f, -150.f}, {340.f, 120.f},
                                 "PvP/pvp_ui_cancel", 40, kQuiet),
       panel, &PanelPvP::ButtonCloseDialogBuyEnergy);

  // The registration dialog.
  GameObject* registration = Dialog("panelRegister", root->GetTransform(), {1100.f, 620.f}, frame);
  panel->panelRegister = registration;
  Transform* r = frame->GetTransform();
  ui_widgets::Label("Question", r, kCentre, {0.f, 190.f}, {980.f, 100.f}, "PvP/pvp_ui_register", 40, kInk);
  GameObject* input = ui_widgets::Box("nameRegisterText", r, kCentre, {0.f, 40.f}, {800.f, 110.f});
  ui_widgets::Fill(input, engine::Color::White());
  auto* field = input->AddComponent<engine::InputField>();
  // The limit comes from PanelPvP, so the field and the panel work from one number.
  field->SetCharacterLimit(PanelPvP::kNameLimit);
  field->SetFontSize(40);
  field->SetTextColor(kInk);
  // The panel keeps the InputField and not its box, because the typed name is read from the
  // component.
  panel->nameRegisterText = field;
  Wire(ui_widgets::CaptionButton("ButtonOKRegister", r, kCentre, {-200.f, -170.f}, {340.f, 120.f}, "Game/txt_ok", 40,
                                 kAction),
       panel, &PanelPvP::ButtonOKRegister);
  Wire(ui_widgets::CaptionButton("ButtonClosePanelRegister", r, kCentre, {200.f, -170.f}, {340.f, 120.f},
                                 "PvP/pvp_ui_cancel", 40, kQuiet),
       panel, &PanelPvP::ButtonClosePanelRegister);
  return root;
}

}  // namespace

// Registers only the lobby. The card has no path of its own, since it reaches the panel through
// the frameSelectEnemy template.
void RegisterPvPTemplates() { engine::Resources::Register(PanelPvP::kPath, BuildPanelPvP); }

}  // namespace online_content
