/*
 * Creates the canvases and widgets of the hub scene and stores pointers to them in the controller,
 * the state store and the tutorial state, which later write texts and show or hide objects through
 * those fields. Small local helpers place the boxes, labels and buttons, and the public builders
 * combine them. Most taps are not bound here: a button goes into the HubButtons list with its path
 * or condition and its operation, and that component binds the list when it awakes. Only the back
 * button and the developer's bot button attach their own listeners. The template paths are read
 * from the controller while building, so those strings must be set before the builders run.
 */
#include "hub/HubLayout.h"

#include <string>

#include "battle/modes/TutManager.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/BlockingPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hub/App.h"
#include "hub/ButtonBackControl.h"
#include "hub/HubButtons.h"
#include "hub/HubContent.h"
#include "engine/ui/UiWidgets.h"
#include "hub/MainManager.h"
#include "hub/MapManager.h"
#include "platform/settings/GameSettings.h"

namespace hub_layout {

namespace {

using engine::Button;
using engine::Color;
using engine::GameObject;
using engine::Text;
using engine::Transform;
using engine::Vector2;

// Components are red, green, blue and alpha from 0 to 1. The strip is used by both the hub's top
// strip and the top bar; at alpha 0.85 whatever lies beneath still shows faintly.
constexpr Color kStrip{0.28f, 0.2f, 0.14f, 0.85f};
constexpr Color kValueBox{0.12f, 0.1f, 0.08f, 0.8f};
constexpr Color kCaptionColor{1.f, 0.93f, 0.75f, 1.f};
constexpr Color kOfferColor{0.86f, 0.45f, 0.18f, 1.f};
constexpr Color kSideColor{0.22f, 0.48f, 0.78f, 1.f};
constexpr Color kBottomColor{0.5f, 0.3f, 0.68f, 1.f};
constexpr Color kPlayColor{0.2f, 0.62f, 0.3f, 1.f};
constexpr Color kShopColor{0.9f, 0.7f, 0.15f, 1.f};
constexpr Color kBackColor{0.75f, 0.3f, 0.25f, 1.f};
constexpr Color kRedDot{0.9f, 0.1f, 0.1f, 1.f};
constexpr Color kDarkText{0.2f, 0.15f, 0.1f, 1.f};

constexpr int kCaptionFont = 32;
// The layout steps below are derived from these sizes plus a gap, so changing one moves every
// later button in its row or column. Check the right edge against the 1920-unit canvas afterwards.
constexpr Vector2 kSideButton{210.f, 110.f};
constexpr Vector2 kBottomButton{220.f, 130.f};
constexpr Vector2 kShopButton{140.f, 100.f};
constexpr Vector2 kRedDotSize{44.f, 44.f};

// Placed by its upper-left corner, `left` and `top` from the parent's upper-left corner.
GameObject* TopLeft(const std::string& name, Transform* parent, float left, float top, Vector2 size) {
  // The anchor {0, 1} is the parent's upper-left corner and y grows upward, so a distance down
  // from the top is passed negated: left 20, top 22 becomes the position {20, -22}.
  return ui_widgets::Box(name, parent, {0.f, 1.f}, {left, -top}, size);
}

Button* TopLeftButton(const std::string& name, Transform* parent, float left, float top, Vector2 size, const char* key,
                      Color color) {
  Button* button = ui_widgets::CaptionButton(name, parent, {0.f, 1.f}, {left, -top}, size, key, kCaptionFont, color);
  return button;
}

// The red dot on a button's upper-left corner (the "Soon" badge takes the upper-right one).
GameObject* RedDot(const std::string& name, Button* button) {
  // The offset {-16, 16} pushes the dot 16 units out over the left and top edges. Neighbouring
  // buttons need a gap wider than that. It starts hidden, and the caller must keep the returned
  // object to be able to show it.
  GameObject* dot =
      ui_widgets::Box(name, button->GetGameObject()->GetTransform(), {0.f, 1.f}, {-16.f, 16.f}, kRedDotSize);
  ui_widgets::Fill(dot, kRedDot)->SetSprite("UI/red_dot");
  dot->SetActive(false);
  return dot;
}

Text* CaptionLabel(const std::string& name, Transform* parent, float left, float top, Vector2 size, const char* key) {
  return ui_widgets::Label(name, parent, {0.f, 1.f}, {left, -top}, size, key, 28, kCaptionColor);
}

// A value in a dark box, its currency's icon at the left: the store writes its text.
Text* ValueBox(const std::string& name, Transform* parent, float left, float top, Vector2 size, const char* icon) {
  // The box gets the suffix "Box" and the label inside keeps the plain name, so a lookup by name
  // finds the text and not its frame.
  GameObject* box = TopLeft(name + "Box", parent, left, top, size);
  ui_widgets::Fill(box, kValueBox);
  // The icon is anchored at the middle of the left edge and sticks out 6 units; at 60 units it
  // just fits the 64-unit height of the boxes in the currency row.
  GameObject* iconObject = ui_widgets::Box(name + "Icon", box->GetTransform(), {0.f, 0.5f}, {-6.f, 0.f}, {60.f, 60.f});
  ui_widgets::Fill(iconObject, engine::Color::White())->SetSprite(icon);
  return ui_widgets::Label(name, box->GetTransform(), {0.5f, 0.5f}, {0.f, 0.f}, size, "", 36, engine::Color::White());
}

// Carries the widgets of one finished row back to its builder, which passes the labels to the
// store and the controller and the buttons to AddShops. The row owns none of them.
struct CurrencyRow {
  Text* energy = nullptr;
  Text* countdown = nullptr;
  Text* gold = nullptr;
  Text* diamond = nullptr;
  Button* shopEnergy = nullptr;
  Button* shopGold = nullptr;
  Button* shopDiamond = nullptr;
};

// Energy with its countdown, gold and diamonds, each with its shop button, along a 120-unit strip.
// The hub and the top bar share this row at the same place, so the top bar covers it exactly.
CurrencyRow BuildCurrencyRow(Transform* strip, const std::string& prefix) {
  // Starts just right of the hub's name label, which ends at 190 + 320 = 510. The top bar has no
  // name there but must keep the same start for the two rows to coincide.
  constexpr float kLeft = 520.f;
  constexpr Vector2 kValue{230.f, 64.f};
  constexpr float kCountdownWidth = 110.f;
  CurrencyRow row;
  float x = kLeft;
  CaptionLabel(prefix + "EnergyCaption", strip, x, 4.f, {kValue.x, 32.f}, "Main/energy");
  row.energy = ValueBox(prefix + "EnergyText", strip, x, 40.f, kValue, "Icon/energy");
  row.countdown = ui_widgets::Label(prefix + "EnergyCountdown", strip, {0.f, 1.f}, {x + kValue.x + 10.f, -52.f},
                                     {kCountdownWidth, 40.f}, "", 30, kCaptionColor);
  // Running x of the row: the energy box starts at 520, its countdown at 760 and its shop button
  // at 520 + 360 = 880. Gold follows at 1060 with its button at 1310, diamonds at 1490 with theirs
  // at 1740. The last button ends at 1880, which leaves 40 units of the 1920 canvas, so any
  // widening must stay within that.
  x += kValue.x + 10.f + kCountdownWidth + 10.f;
  row.shopEnergy = TopLeftButton(prefix + "ShopEnergy", strip, x, 20.f, kShopButton, "Main/btn_add", kShopColor);
  x += kShopButton.x + 40.f;
  CaptionLabel(prefix + "GoldCaption", strip, x, 4.f, {kValue.x, 32.f}, "Main/gold");
  row.gold = ValueBox(prefix + "GoldText", strip, x, 40.f, kValue, "Icon/gold");
  x += kValue.x + 20.f;
  row.shopGold = TopLeftButton(prefix + "ShopGold", strip, x, 20.f, kShopButton, "Main/btn_add", kShopColor);
  x += kShopButton.x + 40.f;
  CaptionLabel(prefix + "DiamondCaption", strip, x, 4.f, {kValue.x, 32.f}, "Main/diamond");
  row.diamond = ValueBox(prefix + "DiamondText", strip, x, 40.f, kValue, "Icon/diamond");
  x += kValue.x + 20.f;
  row.shopDiamond = TopLeftButton(prefix + "ShopDiamond", strip, x, 20.f, kShopButton, "Main/btn_add", kShopColor);
  return row;
}

// Runs once for the hub's row and once for the top bar's, so each shop has two buttons in the list
// with the same path and operation.
void AddShops(HubButtons& buttons, const MainManager& main, const CurrencyRow& row) {
  buttons.Add(row.shopEnergy, main.strShopEnergy, &MainManager::ButtonOpenPanelShopEnergy);
  buttons.Add(row.shopGold, main.strShopGold, &MainManager::ButtonOpenPanelShopGold);
  buttons.Add(row.shopDiamond, main.strShopDiamond, &MainManager::ButtonOpenPanelShopDiamond);
}

// One row of a side column's table. The path is a pointer to a string member, so the table names a
// field of the controller and the text is read when the button is added. A null path means the
// caller adds the button itself after the columns are built.
struct SideButton {
  const char* name;
  const char* key;
  std::string MainManager::*path;
  HubButtons::Operation operation;
};

// Two columns of four, from `left`, below the top strip.
std::vector<Button*> BuildSideColumns(Transform* root, float left, const SideButton (&list)[8], Color color,
                                      HubButtons& buttons, const MainManager& main) {
  // The result keeps the table's order, and callers pick buttons out of it by index. Reordering a
  // table therefore means changing those indexes too.
  std::vector<Button*> made;
  for (int i = 0; i < 8; ++i) {
    // Entries fill row by row: i % 2 picks the column and i / 2 the row, with steps of 250 across
    // and 140 down. Entry 5 with left 30 lands in column 1, row 2: x = 280, top = 190 + 280 = 470.
    const float x = left + static_cast<float>(i % 2) * (kSideButton.x + 40.f);
    const float top = 190.f + static_cast<float>(i / 2) * (kSideButton.y + 30.f);
    Button* button =
        ui_widgets::CaptionButton(list[i].name, root, {0.f, 1.f}, {x, -top}, kSideButton, list[i].key, 30, color);
    // With a null path the table's operation is not read either; the later Add or AddWhen call
    // passes it again.
    if (list[i].path) buttons.Add(button, main.*(list[i].path), list[i].operation);
    made.push_back(button);
  }
  return made;
}

}  // namespace

// Fills the first label set of the store and the hub's fields of the controller. The conditions
// given to AddWhen are only stored here, so what they test may be created after this call.
void BuildHubScreen(MainManager& main, DataManager& store, HubButtons& buttons) {
  GameObject* canvas = ui_widgets::Canvas("Canvas", kHubSorting);
  Transform* root = canvas->GetTransform();
  ui_widgets::Fill(ui_widgets::FullScreen("Background", root), engine::Color::White())->SetSprite("Hub/backdrop");

  // Top strip: avatar, name and tickets, then the currencies.
  GameObject* strip = TopLeft("TopStrip", root, 0.f, 0.f, {engine::kCanvasWidth, kTopBarHeight});
  ui_widgets::Fill(strip, kStrip);
  Transform* top = strip->GetTransform();
  // The avatar button: the portrait with its caption beneath.
  GameObject* avatarObject = TopLeft("ButtonAvatar", root, 20.f, 22.f, {150.f, 150.f});
  ui_widgets::Fill(avatarObject, kSideColor);
  auto* avatar = avatarObject->AddComponent<Button>();
  GameObject* portrait =
      ui_widgets::Box("avatarImage", avatarObject->GetTransform(), {0.5f, 1.f}, {0.f, -6.f}, {120.f, 100.f});
  main.avatarImage = ui_widgets::Fill(portrait, engine::Color::White());
  ui_widgets::Label("Caption", avatarObject->GetTransform(), {0.5f, 0.f}, {0.f, 2.f}, {150.f, 40.f},
                     "Main/btn_profile", 28, engine::Color::White());
  buttons.Add(avatar, main.strSetAvatar, &MainManager::ButtonOpenPanelSetAvatar);
  Text* name = ui_widgets::Label("userNameText", top, {0.f, 1.f}, {190.f, -12.f}, {320.f, 48.f}, "", 32,
                                  engine::Color::White());
  name->SetAlignment(engine::TextAlignment::MiddleLeft);
  main.userNameText = name;
  CaptionLabel("TicketCaption", top, 190.f, 66.f, {140.f, 44.f}, "Main/tickets");
  Text* tickets = ui_widgets::Label("pointPvPText", top, {0.f, 1.f}, {340.f, -66.f}, {160.f, 44.f}, "", 32,
                                     engine::Color::White());
  tickets->SetAlignment(engine::TextAlignment::MiddleLeft);
  main.pointPvPText = tickets;
  store.ticketText = tickets;  // the store's ticket label is the same one

  CurrencyRow row = BuildCurrencyRow(top, "Hub");
  // The store holds two label sets: this one is number 1, and BuildTopBar fills number 2. The
  // countdowns follow the same split, with index 0 for the hub and 1 for the top bar.
  store.energyText1 = row.energy;
  store.goldText1 = row.gold;
  store.diamondText1 = row.diamond;
  main.timeEnergyText[0] = row.countdown;
  AddShops(buttons, main, row);

  // Offers down the left, then the free gift.
  const SideButton offers[8] = {
      {"ButtonGiftGoldAndDiamond", "Main/btn_gift_gold_diamond", &MainManager::strGiftGoldAndDiamond,
       &MainManager::ButtonOpenPanelGiftGoldAndDiamond},
      {"ButtonGiftCookies", "Main/btn_gift_cookies", &MainManager::strPanelGiftCookies,
       &MainManager::ButtonOpenPanelGiftCookies},
      {"ButtonGiftComboCookies", "Main/btn_gift_combo", &MainManager::strPanelGiftComboCookies,
       &MainManager::ButtonOpenPanelGiftComboCookies},
      {"ButtonGiftComboCookies_2", "Main/btn_gift_combo_2", &MainManager::strPanelGiftComboCookies_2,
       &MainManager::ButtonOpenPanelGiftComboCookies_2},
      {"ButtonGiftGemStone", "Main/btn_gift_gems", &MainManager::strPanelGiftGemStone,
       &MainManager::ButtonOpenPanelGiftGemStone},
      {"ButtonGiftHero_1", "Main/btn_gift_hero_1", &MainManager::strPanelGiftHero_1,
       &MainManager::ButtonOpenPanelGiftHero_1},
      {"ButtonGiftHero_2", "Main/btn_gift_hero_2", &MainManager::strPanelGiftHero_2,
       &MainManager::ButtonOpenPanelGiftHero_2},
      {"ButtonFreeGift", "Main/btn_free_gift", nullptr, &MainManager::ShowGift},
  };
  std::vector<Button*> left = BuildSideColumns(root, 30.f, offers, kOfferColor, buttons, main);
  // The first kPackages entries of the offers become the package objects in table order, so a
  // package's index is its place in that table. The free gift at index 7 has to stay behind them.
  for (int i = 0; i < MainManager::kPackages; ++i)
    main.packageObject[static_cast<std::size_t>(i)] = left[i]->GetGameObject();
  Button* freeGift = left[7];
  main._FreeGift = freeGift->GetGameObject();
  // The gift's icon overhangs the upper-left corner, clear of the caption and of a "Soon" badge.
  GameObject* giftIcon = ui_widgets::Box("_buttonFreeGift", freeGift->GetGameObject()->GetTransform(), {0.f, 1.f},
                                          {-10.f, 30.f}, {60.f, 60.f});
  main._buttonFreeGift = ui_widgets::Fill(giftIcon, engine::Color::White());
  // The template is loaded only when its path is registered; otherwise the field holds an empty
  // template, and the button's entry below carries the same path.
  main.freeGiftTemplate = engine::Resources::Has(MainManager::kFreeGiftPath)
                              ? engine::Resources::Load(MainManager::kFreeGiftPath)
                              : engine::Template{};
  buttons.Add(freeGift, MainManager::kFreeGiftPath, &MainManager::ShowGift);

  // The right side.
  const SideButton side[8] = {
      {"ButtonMission", "Main/btn_missions", &MainManager::strMission, &MainManager::ButtonOpenPanelMission},
      {"ButtonSignReward", "Main/btn_sign_in", &MainManager::strSignReward, &MainManager::ButtonOpenPanelSignReward},
      {"ButtonFriendZone", "Main/btn_friend_zone", &MainManager::strFriendZone,
       &MainManager::ButtonOpenPanelFriendZone},
      {"ButtonGroupHero", "Main/btn_collection", &MainManager::strGroupHero, &MainManager::ButtonOpenPanelGroupHero},
      {"ButtonRanking", "Main/btn_ranking", &MainManager::strPanelRanking, &MainManager::ButtonOpenPanelRanking},
      {"ButtonSetting", "Main/btn_settings", &MainManager::strPanelSetting, &MainManager::ButtonOpenPanelSetting},
      {"ButtonRate", "Main/btn_rate", nullptr, &MainManager::ButtonRateUs},
      {"ButtonGiftCode", "Main/btn_gift_code", nullptr, &MainManager::ButtonOpenPanelGiftCode},
  };
  std::vector<Button*> right = BuildSideColumns(root, 1430.f, side, kSideColor, buttons, main);
  // Indexes follow the table above: 0 missions, 1 sign-in, 2 friend zone, 6 rating, 7 gift code.
  // The last two have no path there and get a condition instead.
  main.redPointMission = RedDot("redPointMission", right[0]);
  main.redPointFriend = RedDot("redPointFriend", right[2]);
  main.buttonSignInRewardTut = right[1]->GetGameObject();
  buttons.AddWhen(
      right[6], "the rating service", [] { return static_cast<bool>(App::Rate.Value()); }, &MainManager::ButtonRateUs);
  buttons.AddWhen(
      right[7], "the maker's page", [] { return true; }, &MainManager::ButtonOpenPanelGiftCode);

  // Along the bottom, and Play at the bottom right.
  struct BottomButton {
    const char* name;
    const char* key;
    // Points at the controller's own string, which outlives this local table; Add receives a copy
    // of the text.
    const std::string* path;
    HubButtons::Operation operation;
  };
  const BottomButton bottom[] = {
      {"ButtonHero", "Main/btn_heroes", &main.strHero, &MainManager::ButtonOpenPanelHero},
      {"ButtonDial", "Main/btn_dial", &main.strDial, &MainManager::ButtonOpenPanelDial},
      {"ButtonKitchen", "Main/btn_kitchen", &main.strKitchen, &MainManager::ButtonOpenPanelKitchen},
      {"ButtonChallenge", "Main/btn_challenge", &main.strChallenge, &MainManager::ButtonOpenPanelChallenge},
      {"ButtonPvP", "Main/btn_pvp", &main.strPanelPvP, &MainManager::ButtonOpenPanelPvP},
  };
  float x = 30.f;
  for (const BottomButton& b : bottom) {
    Button* button = ui_widgets::CaptionButton(b.name, root, {0.f, 0.f}, {x, 30.f}, kBottomButton, b.key, kCaptionFont,
                                                kBottomColor);
    buttons.Add(button, *b.path, b.operation);
    // The kitchen's button is recognised by its name in the table, so renaming it there would
    // leave redPointKitchen unset.
    if (std::string(b.name) == "ButtonKitchen") main.redPointKitchen = RedDot("redPointKitchen", button);
    // Steps of 270 put the five buttons at 30, 300, 570, 840 and 1110. The last ends at 1330,
    // clear of Play, whose left edge is at 1890 - 380 = 1510.
    x += kBottomButton.x + 50.f;  // clear of the next button's red dot and this one's badge
  }
  Button* play = ui_widgets::CaptionButton("ButtonPlay", root, {1.f, 0.f}, {-30.f, 30.f}, {380.f, 200.f},
                                            "Main/btn_play", 64, kPlayColor);
  main.buttonPlayTut = play->GetGameObject();
  // The condition runs later and reads _Map, which is set when BuildWorldMap creates the map. It
  // holds a Ref and tests it first, so it does not depend on the controller still being there.
  engine::Ref<MainManager> self(&main);
  buttons.AddWhen(
      play, "the world map", [self] { return self && self->_Map; }, &MainManager::ButtonPlayOpenMap);

  // The talking cat in the middle, its bubble above it.
  GameObject* cat = ui_widgets::Box("TalkingCat", root, {0.5f, 0.5f}, {0.f, -130.f}, {240.f, 240.f});
  ui_widgets::Fill(cat, engine::Color::White())->SetSprite("Hub/talking_cat");
  GameObject* bubble = ui_widgets::Box("_talkCat", root, {0.5f, 0.5f}, {0.f, 120.f}, {760.f, 190.f});
  ui_widgets::Fill(bubble, {1.f, 1.f, 0.96f, 1.f});
  // The field named for the cat holds the bubble: hiding it removes the speech and leaves the
  // cat's picture in place.
  main._talkCat = bubble;
  main._talkContent = ui_widgets::Label("_talkContent", bubble->GetTransform(), {0.5f, 0.5f}, {0.f, 0.f},
                                         {720.f, 170.f}, "", 34, kDarkText);

  // The operator's way into the bot uploader, only with the developer keys on: above the talking
  // cat's bubble, clear of the side columns.
  if (platform::GameSettings::Current().DeveloperKeysOn()) {
    Button* bots = TopLeftButton("ButtonLoadBot", root, 890.f, 190.f, kShopButton, "BotUpload/load_bot", kShopColor);
    bots->AddListener([] {
      if (const auto& shared = DataManager::Instance.Value()) shared->ButtonLoadBot();
    });
  }
}

void BuildBuiltInPanels(MainManager& main) {
  // Each panel's title sits under the top bar, which stays shown from the map to the team.
  const auto panel = [](const char* name, const char* key, Color color) {
    // The three panels share one sorting order, above the hub's screen and below the main slot and
    // the top bar. A null key leaves out the title, as for the level list.
    GameObject* object = ui_widgets::Canvas(name, kPanelsSorting);
    ui_widgets::Fill(object, color);
    object->AddComponent<engine::BlockingPanel>();
    if (key) {
      ui_widgets::Label("Title", object->GetTransform(), {0.5f, 1.f}, {0.f, -kTopBarHeight - 10.f}, {1200.f, 90.f},
                         key, 56, engine::Color::White());
    }
    return object;
  };
  GameObject* map = panel("panelMap", "Main/panel_map", {0.25f, 0.45f, 0.3f, 1.f});
  GameObject* selectMap = panel("panelSelectMap", nullptr, {0.f, 0.f, 0.f, 0.6f});
  Transform* halves = selectMap->GetTransform();
  // Each half is 960 wide, so together they span the 1920 canvas. Their height is 1080 - 120 =
  // 960, and the shift of 60 down, half the top bar's height, makes them run from the bar's lower
  // edge to the bottom of the screen.
  GameObject* leftHalf = ui_widgets::Box("bgLeftSelectMap", halves, {0.f, 0.5f}, {0.f, -60.f}, {960.f, 960.f});
  ui_widgets::Fill(leftHalf, {0.55f, 0.4f, 0.25f, 1.f});
  GameObject* rightHalf = ui_widgets::Box("bgRightSelectMap", halves, {1.f, 0.5f}, {0.f, -60.f}, {960.f, 960.f});
  ui_widgets::Fill(rightHalf, {0.5f, 0.36f, 0.22f, 1.f});
  GameObject* selectHero = panel("panelSelectHero", "Main/panel_select_hero", {0.3f, 0.25f, 0.4f, 1.f});
  // These fields are set before the content builders run, so the controller passed to them already
  // knows its panels and halves. The panels are hidden only once their contents exist.
  main.panelMap = map;
  main.panelSelectMap = selectMap;
  main.panelSelectHero = selectHero;
  main.bgLeftSelectMap = leftHalf->GetTransform();
  main.bgRightSelectMap = rightHalf->GetTransform();
  BuildWorldMap(main, map);
  BuildLevelList(main, selectMap, leftHalf, rightHalf);
  BuildTeamPanel(selectHero);
  for (GameObject* object : {map, selectMap, selectHero}) object->SetActive(false);
}

// Creates two empty canvases and keeps their transforms as parents for what is opened later. The
// main slot draws below the top bar, so the bar stays visible over a screen; the dialog's place
// draws above it.
void BuildScreenParents(MainManager& main) {
  main.mainParent = ui_widgets::Canvas("mainParent", kMainParentSorting)->GetTransform();
  main.posDialog = ui_widgets::Canvas("posDialog", kDialogSorting)->GetTransform();
}

void BuildTopBar(MainManager& main, DataManager& store, HubButtons& buttons) {
  GameObject* canvas = ui_widgets::Canvas("TopCanvas", kTopBarSorting);
  GameObject* bar = TopLeft("panelTopMap", canvas->GetTransform(), 0.f, 0.f, {engine::kCanvasWidth, kTopBarHeight});
  ui_widgets::Fill(bar, kStrip);
  // The bar lies over the hub's own currency row, so it takes the taps that fall between its
  // buttons and keeps them from the widgets underneath.
  bar->AddComponent<engine::BlockingPanel>();
  Transform* top = bar->GetTransform();
  Button* back = TopLeftButton("ButtonBack", top, 30.f, 10.f, {200.f, 100.f}, "Main/btn_back", kBackColor);
  auto* control = back->GetGameObject()->AddComponent<ButtonBackControl>();
  control->_Main = &main;
  // The listener holds a Ref and checks it at each tap, so a tap does nothing once the control is
  // gone.
  engine::Ref<ButtonBackControl> backControl(control);
  back->AddListener([backControl] {
    if (ButtonBackControl* c = backControl.Get()) c->ButtonClick();
  });
  main.buttonBackObject = back->GetGameObject();
  main.buttonBackTut = back->GetGameObject();

  CurrencyRow row = BuildCurrencyRow(top, "TopBar");
  store.energyText2 = row.energy;
  store.goldText2 = row.gold;
  store.diamondText2 = row.diamond;
  main.timeEnergyText[1] = row.countdown;
  AddShops(buttons, main, row);
  main.panelTopMap = bar;
  bar->SetActive(false);
}

// At order 100 the layer also covers the toast at 60 and the loading overlay at 50. While shown it
// dims the scene and takes the taps; parentTut is the handle for showing it.
void BuildTutorialLayer(TutManager& tut) {
  GameObject* layer = ui_widgets::Canvas("parentTut", kTutorialSorting);
  ui_widgets::Fill(layer, {0.f, 0.f, 0.f, 0.6f});
  layer->AddComponent<engine::BlockingPanel>();
  tut.parentTut = layer;
  layer->SetActive(false);
}

}  // namespace hub_layout
