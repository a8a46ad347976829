// The seven offer screens "Bot/Gift/...": a hub overlay filling mainParent with a dimmed ground
// and, below the top bar, the frame that pops in (bgParent): the package's title, a row of its
// goods (picture and amount), "ButtonBuy" whose caption is txtPrice, and "ButtonClose".
#include <string>
#include <vector>

#include "economy/EconomyContent.h"
#include "economy/EconomyLayout.h"
#include "economy/PanelGiftComboCookies.h"
#include "economy/PanelGiftComboCookies_2.h"
#include "economy/PanelGiftCookies.h"
#include "economy/PanelGiftGemStone.h"
#include "economy/PanelGiftGoldAndDiamond.h"
#include "economy/PanelGiftHero_1.h"
#include "economy/PanelGiftHero_2.h"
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

// The title, goods and buttons are all placed from this size. The goods end at 140 + 300 = 440 and
// the buy button starts at 720 - 150 = 570.
constexpr Vector2 kFrame{1300.f, 720.f};
constexpr Vector2 kGoodsCell{240.f, 300.f};
constexpr float kGoodsGap = 30.f;

// What one cell shows. The amount is put on a label and not used as a number, so it may hold a
// hero's name as well. The pointers are not owned: they must refer to text that lives as long as
// the program, as the literals below do.
struct Goods {
  const char* sprite;
  const char* amount;
};

// One package's looks: the root object's name, the text key of its title and the goods from left
// to right. It holds nothing that is paid out, so a change here alters the picture of a package
// and not its contents.
struct Offer {
  const char* name;
  const char* titleKey;
  std::vector<Goods> goods;
};

// Builds the screen for any T that derives from PanelGift. T matters just for the component that
// is added; all fields and button handlers are reached through the base, so the seven packages
// share this one layout.
template <class T>
GameObject* BuildOffer(Transform* parent, const Offer& offer) {
  GameObject* root = ui_widgets::FullScreen(offer.name, parent);
  ui_widgets::Fill(root, {0.f, 0.f, 0.f, 0.6f});
  root->AddComponent<engine::BlockingPanel>();
  PanelGift* screen = root->AddComponent<T>();
  // Lowered by half the bar's height, which centres the frame in the 960 units under the bar: 120
  // stay free above it and 120 below.
  GameObject* frame =
      ui_widgets::Box("bgParent", root->GetTransform(), {0.5f, 0.5f}, {0.f, -kTopBarHeight / 2.f}, kFrame);
  ui_widgets::Fill(frame, kPopupColor);
  screen->bgParent = frame->GetTransform();
  Transform* f = frame->GetTransform();
  TextAt("Title", f, 0.f, 20.f, {kFrame.x, 80.f}, offer.titleKey, 52, kDarkColor);
  OnClick(ButtonAt("ButtonClose", f, kFrame.x - 230.f, 20.f, {200.f, 80.f}, "Economy/btn_close", kCloseColor, 36),
          screen, &PanelGift::ButtonClose);
  // Centres the row whatever the number of goods. Three take 3 * 240 + 2 * 30 = 780 and start at
  // (1300 - 780) / 2 = 260, then 530 and 800; a single one starts at 530. Five would need 1320,
  // more than the frame's 1300, so four is the most that fits.
  const auto count = static_cast<float>(offer.goods.size());
  const float row = count * kGoodsCell.x + (count - 1.f) * kGoodsGap;
  for (std::size_t i = 0; i < offer.goods.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    GameObject* cell = TopLeft(
        "Goods" + n, f, (kFrame.x - row) / 2.f + static_cast<float>(i) * (kGoodsCell.x + kGoodsGap), 140.f, kGoodsCell);
    ui_widgets::Fill(cell, kCellColor);
    ImageAt("Picture" + n, cell->GetTransform(), 40.f, 25.f, {160.f, 160.f}, offer.goods[i].sprite);
    // Set as finished text after the label is made, since the amount is no text key.
    TextAt("Amount" + n, cell->GetTransform(), 0.f, 205.f, {kGoodsCell.x, 70.f}, "", 42, kDarkColor)
        ->SetText(offer.goods[i].amount);
  }
  Button* buy =
      ButtonAt("ButtonBuy", f, (kFrame.x - 420.f) / 2.f, kFrame.y - 150.f, {420.f, 110.f}, "", kConfirmColor, 44);
  OnClick(buy, screen, &PanelGift::ButtonBuy);
  // The caption is taken to be the button's first child. If ButtonAt ever puts another child
  // first, txtPrice would point at the wrong object; with no child at all it stays unset.
  if (buy->GetTransform()->ChildCount() > 0) {
    GameObject* caption = buy->GetTransform()->GetChild(0)->GetGameObject();
    caption->SetName("txtPrice");
    screen->txtPrice = caption->GetComponent<engine::Text>();
  }
  return root;
}

// The offers live at namespace scope because the registered builders read them each time a screen
// is made, long after registration has returned.
const Offer kStarter{"PanelGiftGoldAndDiamond",
                     "Economy/gift_title_starter",
                     {{"Item/item_diamond.png", "300"}, {"Item/item_gold.png", "10000"}}};
const Offer kSmall{"PanelGiftCookies", "Economy/gift_title_small", {{"Item/cookie_1.png", "50"}}};
const Offer kMedium{"PanelGiftComboCookies",
                    "Economy/gift_title_medium",
                    {{"Item/cookie_1.png", "20"}, {"Item/cookie_2.png", "10"}, {"Item/cookie_3.png", "5"}}};
const Offer kBig{"PanelGiftComboCookies_2",
                 "Economy/gift_title_big",
                 {{"Item/cookie_1.png", "40"}, {"Item/cookie_2.png", "15"}, {"Item/cookie_3.png", "15"}}};
const Offer kGems{"PanelGiftGemStone",
                  "Economy/gift_title_gems",
                  {{"Item/gem_health_3.png", "1"}, {"Item/gem_damage_3.png", "1"}, {"Item/gem_crit_3.png", "1"}}};
// In the hero packages the second amount is the hero's name, written out and not looked up, so it
// stays the same in every language.
const Offer kHero1{"PanelGiftHero_1",
                   "Economy/gift_title_hero_1",
                   {{"Item/item_diamond.png", "200"}, {"HeroAvatar/avatar_10.png", "Quill"}}};
const Offer kHero2{"PanelGiftHero_2",
                   "Economy/gift_title_hero_2",
                   {{"Item/item_diamond.png", "100"}, {"HeroAvatar/avatar_18.png", "Boulder"}}};

}  // namespace

// A registered builder takes just the parent, so each lambda supplies the offer. Type and offer
// are paired by hand and any pairing compiles: a mismatch would show one package's goods on
// another's screen. The lambdas capture nothing, as the offers are globals.
void RegisterGiftTemplates() {
  using engine::Resources;
  Resources::Register(PanelGiftGoldAndDiamond::kPath,
                      [](Transform* p) { return BuildOffer<PanelGiftGoldAndDiamond>(p, kStarter); });
  Resources::Register(PanelGiftCookies::kPath, [](Transform* p) { return BuildOffer<PanelGiftCookies>(p, kSmall); });
  Resources::Register(PanelGiftComboCookies::kPath,
                      [](Transform* p) { return BuildOffer<PanelGiftComboCookies>(p, kMedium); });
  Resources::Register(PanelGiftComboCookies_2::kPath,
                      [](Transform* p) { return BuildOffer<PanelGiftComboCookies_2>(p, kBig); });
  Resources::Register(PanelGiftGemStone::kPath, [](Transform* p) { return BuildOffer<PanelGiftGemStone>(p, kGems); });
  Resources::Register(PanelGiftHero_1::kPath, [](Transform* p) { return BuildOffer<PanelGiftHero_1>(p, kHero1); });
  Resources::Register(PanelGiftHero_2::kPath, [](Transform* p) { return BuildOffer<PanelGiftHero_2>(p, kHero2); });
}

}  // namespace economy_content
