// The shops "Bot/PanelGoldShop", "Bot/PanelEnergyShop" and "Bot/PanelDiamondShop", and the
// gift-code information "Bot/PanelGiftCode". Each is a hub overlay filling mainParent: a dimmed
// ground that takes every tap and, below the top bar, the frame that pops in (bgParent) with its
// title, its packs (price, goods, buy button) and "ButtonClose" in its upper-right corner.
#include <string>

#include "economy/EconomyContent.h"
#include "economy/EconomyLayout.h"
#include "economy/PanelDiamondShop.h"
#include "economy/PanelEnergyShop.h"
#include "economy/PanelGiftCode.h"
#include "economy/PanelGoldShop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/BlockingPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiWidgets.h"
#include "hub/HeroLayout.h"

namespace economy_content {

namespace {

using engine::Button;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using namespace hero_layout;
using namespace economy_layout;

// Size and gap feed both the drawing of a pack and the centring in PackLeft, so a change moves
// whole rows; the frames' widths are fixed and do not follow.
constexpr Vector2 kPackCell{260.f, 470.f};
constexpr float kPackGap = 24.f;

// The overlay's root with its component `T`, and its frame of `size` (bgParent) centred in the
// room the top bar leaves.
template <class T>
GameObject* Overlay(const std::string& name, Transform* parent, Vector2 size, const char* titleKey, T*& screen,
                    GameObject*& frame) {
  // T must have a bgParent field and a ButtonClose method. Both reference parameters are set
  // before returning, which is why the builders may pass in null pointers and use them straight
  // afterwards.
  GameObject* root = ui_widgets::FullScreen(name, parent);
  ui_widgets::Fill(root, {0.f, 0.f, 0.f, 0.6f});
  root->AddComponent<engine::BlockingPanel>();
  screen = root->AddComponent<T>();
  // A bar of height h at the top moves the centre of the remaining room down by h / 2, hence the
  // negative half height.
  frame = ui_widgets::Box("bgParent", root->GetTransform(), {0.5f, 0.5f}, {0.f, -kTopBarHeight / 2.f}, size);
  ui_widgets::Fill(frame, kPopupColor);
  screen->bgParent = frame->GetTransform();
  TextAt("Title", frame->GetTransform(), 0.f, 20.f, {size.x, 80.f}, titleKey, 52, kDarkColor);
  // The button is 200 wide and starts 230 from the right edge, leaving a margin of 30: in a 1560
  // wide frame it spans 1330 to 1530.
  OnClick(ButtonAt("ButtonClose", frame->GetTransform(), size.x - 230.f, 20.f, {200.f, 80.f}, "Economy/btn_close",
                   kCloseColor, 36),
          screen, &T::ButtonClose);
  return root;
}

// One pack: its picture, what it gives, and its buy button showing the price (beside a diamond
// when diamonds pay). Returns the button's caption, which a real-money pack fills with the store's
// price.
template <class T>
engine::Text* Pack(Transform* frame, float left, float top, const std::string& n, const std::string& sprite,
                   const std::string& goods, const std::string& buttonName, const std::string& price, bool inDiamonds,
                   T* screen, void (T::*operation)()) {
  // Object names take the pack's number `n`, which keeps them distinct within a shop. Down the 470
  // high cell come the picture (30 to 180), the goods (200 to 270) and the button (340 to 440).
  GameObject* cell = TopLeft("Pack" + n, frame, left, top, kPackCell);
  ui_widgets::Fill(cell, kCellColor);
  Transform* c = cell->GetTransform();
  ImageAt("Picture" + n, c, 55.f, 30.f, {150.f, 150.f}, sprite);
  // The amount is finished text and not a text key, so the key stays empty and SetText writes the
  // string as it is.
  TextAt("Goods" + n, c, 0.f, 200.f, {kPackCell.x, 70.f}, "", 44, kDarkColor)->SetText(goods);
  Button* buy = ButtonAt(buttonName, c, 20.f, kPackCell.y - 130.f, {kPackCell.x - 40.f, 100.f}, "",
                         inDiamonds ? kDiamondColor : kConfirmColor, 40);
  OnClick(buy, screen, operation);
  if (inDiamonds) ImageAt("PriceIcon" + n, buy->GetTransform(), 14.f, 25.f, {50.f, 50.f}, "Item/item_diamond.png");
  engine::Text* caption = nullptr;
  // The caption is expected as the button's first child, ahead of the price icon added above.
  // Without a Text there, the price is not written and the caller gets null.
  if (buy->GetTransform()->ChildCount() > 0) {
    caption = buy->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<engine::Text>();
  }
  if (caption) caption->SetText(price);
  return caption;
}

float PackLeft(Vector2 frame, int count, int i) {
  // A row has one gap fewer than it has packs. For five packs in a 1560 frame it is 5 * 260 + 4 *
  // 24 = 1396 wide, so the first starts at 82 and each next one 284 further on; the last ends at
  // 1478, again 82 from the edge. A single pack in the 760 frame starts at 250.
  const float row = static_cast<float>(count) * kPackCell.x + static_cast<float>(count - 1) * kPackGap;
  return (frame.x - row) / 2.f + static_cast<float>(i) * (kPackCell.x + kPackGap);
}

GameObject* BuildGoldShop(Transform* parent) {
  constexpr Vector2 kFrame{1560.f, 700.f};
  PanelGoldShop* shop = nullptr;
  GameObject* frame = nullptr;
  GameObject* root = Overlay("PanelGoldShop", parent, kFrame, "Economy/shop_gold_title", shop, frame);
  using Op = void (PanelGoldShop::*)();
  // Must stay in the order of kPacks: entry i is what the button showing pack i's gold and price
  // runs. Swapping two entries would make a button run another pack's purchase.
  const Op ops[] = {&PanelGoldShop::ButtonBuyGold1, &PanelGoldShop::ButtonBuyGold2, &PanelGoldShop::ButtonBuyGold3,
                    &PanelGoldShop::ButtonBuyGold4, &PanelGoldShop::ButtonBuyGold5};
  for (int i = 0; i < 5; ++i) {
    const auto& pack = PanelGoldShop::kPacks[static_cast<std::size_t>(i)];
    const std::string n = std::to_string(i + 1);
    // Amounts and prices are read from the shop's own table, so the labels change along with it.
    // The table is indexed from 0, but names count from 1: index 0 becomes "ButtonBuyGold1".
    Pack(frame->GetTransform(), PackLeft(kFrame, 5, i), 150.f, n, "Item/item_gold.png", std::to_string(pack.gold),
         "ButtonBuyGold" + n, std::to_string(pack.diamonds), true, shop, ops[static_cast<std::size_t>(i)]);
  }
  return root;
}

GameObject* BuildEnergyShop(Transform* parent) {
  constexpr Vector2 kFrame{760.f, 700.f};
  PanelEnergyShop* shop = nullptr;
  GameObject* frame = nullptr;
  GameObject* root = Overlay("PanelEnergyShop", parent, kFrame, "Economy/shop_energy_title", shop, frame);
  // The one pack is centred by the same helper as the full rows. Its button is plain "ButtonBuy",
  // without a number, unlike the buttons of the other shops.
  Pack(frame->GetTransform(), PackLeft(kFrame, 1, 0), 150.f, "1", "Item/item_energy.png",
       std::to_string(PanelEnergyShop::kEnergy), "ButtonBuy", std::to_string(PanelEnergyShop::kPrice), true, shop,
       &PanelEnergyShop::ButtonBuy);
  return root;
}

GameObject* BuildDiamondShop(Transform* parent) {
  constexpr Vector2 kFrame{1560.f, 700.f};
  PanelDiamondShop* shop = nullptr;
  GameObject* frame = nullptr;
  GameObject* root = Overlay("PanelDiamondShop", parent, kFrame, "Economy/shop_diamond_title", shop, frame);
  using Op = void (PanelDiamondShop::*)();
  const Op ops[] = {&PanelDiamondShop::ButtonBuyDiamond1, &PanelDiamondShop::ButtonBuyDiamond2,
                    &PanelDiamondShop::ButtonBuyDiamond3, &PanelDiamondShop::ButtonBuyDiamond4,
                    &PanelDiamondShop::ButtonBuyDiamond5};
  // Here kPacks is a count, whereas in the gold shop it is the table itself. It must not exceed
  // five, the number of operations above, and the row is centred for exactly five.
  for (int i = 0; i < PanelDiamondShop::kPacks; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const std::string n = std::to_string(i + 1);
    // Real money pays for these, so there is no diamond icon and the price starts empty; the
    // caption is kept so that the text can be set later.
    engine::Text* price =
        Pack(frame->GetTransform(), PackLeft(kFrame, 5, i), 150.f, n, "Item/item_diamond.png",
             std::to_string(PanelDiamondShop::kDiamonds[k]), "ButtonBuyDiamond" + n, "", false, shop, ops[k]);
    // The caption is renamed to match its field, counting from 1: index 0 holds
    // "txtPriceProduct1". A missing caption is stored as null, so code that writes prices has to
    // check each entry.
    if (price) price->GetGameObject()->SetName("txtPriceProduct" + n);
    shop->txtPriceProduct[k] = price;
  }
  return root;
}

// Uses the same overlay as the shops but has no packs: the close button is its one control. The
// text keeps 60 free on the left, the right and the bottom of the frame (140 + 360 = 500 of 560).
GameObject* BuildGiftCode(Transform* parent) {
  constexpr Vector2 kFrame{1100.f, 560.f};
  PanelGiftCode* screen = nullptr;
  GameObject* frame = nullptr;
  GameObject* root = Overlay("PanelGiftCode", parent, kFrame, "Economy/gift_code_title", screen, frame);
  TextAt("InfoText", frame->GetTransform(), 60.f, 140.f, {kFrame.x - 120.f, 360.f}, "Economy/gift_code_text", 36,
         kDarkColor, engine::TextAlignment::UpperLeft);
  return root;
}

}  // namespace

void RegisterShopTemplates() {
  // Links each screen's path to its builder. Nothing is built at this point; a screen spawned by
  // path needs its line here to have run first.
  engine::Resources::Register(PanelGoldShop::kPath, BuildGoldShop);
  engine::Resources::Register(PanelEnergyShop::kPath, BuildEnergyShop);
  engine::Resources::Register(PanelDiamondShop::kPath, BuildDiamondShop);
  engine::Resources::Register(PanelGiftCode::kPath, BuildGiftCode);
}

}  // namespace economy_content
