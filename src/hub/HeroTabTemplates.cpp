// The hero screen's stats tab "Bot/PanelHero/PanelStats" and special-skill tab
// "Bot/PanelHero/PanelSpecialSkill" with its entry, each filling the screen's tab holder.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hub/ButtonSpecialSkill.h"
#include "hub/HeroContent.h"
#include "hub/HeroLayout.h"
#include "engine/ui/UiWidgets.h"
#include "hub/PanelHero.h"
#include "hub/PanelSpecialSkill.h"
#include "hub/PanelStats.h"

namespace hero_content {

namespace {

using engine::Button;
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Text;
using engine::TextAlignment;
using engine::Transform;
using engine::Vector2;
using namespace hero_layout;

// The tab holder's centre seen from the screen's centre, so a tab's dialog covers the screen.
constexpr Vector2 kTabCentre{kTabLeft + kTabSize.x / 2.f - engine::kCanvasWidth / 2.f,
                             engine::kCanvasHeight / 2.f - (kTabTop + kTabSize.y / 2.f)};
constexpr Color kNextColor{0.1f, 0.45f, 0.15f, 1.f};

// The order gives each stat its index in the tab's bar, value and next-level arrays. Raising
// kStats without adding a key here would leave a null pointer, which must not be turned into a
// string_view.
const char* const kStatKeys[PanelStats::kStats] = {"Main/stat_health", "Main/stat_damage", "Main/stat_crit",
                                                   "Main/stat_rage", "Main/stat_agile"};

void BuildStatsTop(Transform* root, PanelStats& tab) {
  // The upper panel ends at 570 and the lower one starts at 580, so with its height of 340 the two
  // fill the tab's 920 with a gap of 10.
  GameObject* top = TopLeft("bgStats", root, 0.f, 0.f, {kTabSize.x, 570.f});
  ui_widgets::Fill(top, kPanelColor);
  tab.bgStats = top->GetTransform();
  Transform* t = top->GetTransform();
  tab.typeImage = ImageAt("typeImage", t, 30.f, 15.f, {100.f, 100.f}, "");
  TextAt("PowerCaption", t, 150.f, 15.f, {260.f, 44.f}, "Main/hero_power", 30, kDarkColor, TextAlignment::MiddleLeft);
  tab.powerText = TextAt("powerText", t, 150.f, 58.f, {300.f, 60.f}, "", 44, kDarkColor, TextAlignment::MiddleLeft);
  TextAt("FragmentCaption", t, 560.f, 15.f, {260.f, 44.f}, "Main/hero_fragments", 30, kDarkColor,
         TextAlignment::MiddleLeft);
  tab.fragmentImage = ImageAt("fragmentImage", t, 560.f, 60.f, {60.f, 60.f}, "");
  tab.numberFragmentText =
      TextAt("numberFragmentText", t, 640.f, 58.f, {200.f, 60.f}, "", 40, kDarkColor, TextAlignment::MiddleLeft);
  // Heads the column of next-level values: it shares their left edge of 790 and width of 170.
  TextAt("NextCaption", t, 790.f, 100.f, {170.f, 40.f}, "Main/hero_next", 28, kNextColor);
  for (int i = 0; i < PanelStats::kStats; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    // Rows are 86 apart: the first is at 140 and the fifth at 484, ending at 544 inside the
    // 570-high panel. A sixth row would start at 570 and fall outside it.
    const float y = 140.f + static_cast<float>(i) * 86.f;
    TextAt("StatCaption" + std::to_string(i + 1), t, 30.f, y, {190.f, 60.f}, kStatKeys[k], 32, kDarkColor,
           TextAlignment::MiddleLeft);
    // BarAt returns the filled part, so the panel changes a bar by setting this image's fill
    // amount. The offset of 12 centres the 36-high bar in its 60-high row.
    tab.statsBarImage[k] = BarAt("statsBarImage" + std::to_string(i + 1), t, 230.f, y + 12.f, {380.f, 36.f});
    tab.statsText[k] = TextAt("statsText" + std::to_string(i + 1), t, 620.f, y, {160.f, 60.f}, "", 34, kDarkColor);
    tab.statsLevelUpText[k] =
        TextAt("statsLevelUpText" + std::to_string(i + 1), t, 790.f, y, {170.f, 60.f}, "", 34, kNextColor);
  }
}

// A cookie's icon, owned count and "/needed".
void CostEntry(Transform* parent, float left, const std::string& icon, const std::string& suffix,
               engine::Ref<Image>* iconOut, engine::Ref<Text>& owned, engine::Ref<Text>& needed) {
  // The suffix keeps object names apart between the two entries, which are otherwise built alike.
  Image* image = ImageAt("Icon" + suffix, parent, left, 10.f, {70.f, 70.f}, icon);
  // A null `iconOut` means the caller does not need to change the icon later; the first cookie
  // passes null, the second hands over its field.
  if (iconOut) *iconOut = image;
  // Right-aligned, and ending at left + 160, just before the left-aligned needed count at left +
  // 162, so the two texts read as one, such as 3/10, whatever their lengths.
  owned = TextAt("numberMaterialText" + suffix, parent, left + 75.f, 10.f, {85.f, 70.f}, "", 36, Color::White(),
                 TextAlignment::MiddleRight);
  needed = TextAt("maxNumberMaterialText" + suffix, parent, left + 162.f, 10.f, {90.f, 70.f}, "", 36, Color::White(),
                  TextAlignment::MiddleLeft);
}

void BuildStatsBottom(Transform* root, PanelStats& tab) {
  GameObject* bottom = TopLeft("bgBot", root, 0.f, 580.f, {kTabSize.x, 340.f});
  ui_widgets::Fill(bottom, kPanelColor);
  tab.bgBot = bottom->GetTransform();
  Transform* b = bottom->GetTransform();
  GameObject* costs = TopLeft("parentMaterial", b, 20.f, 10.f, {940.f, 90.f});
  ui_widgets::Fill(costs, kStripColor);
  tab.parentMaterial = costs;
  Transform* c = costs->GetTransform();
  ImageAt("GoldIcon", c, 10.f, 10.f, {70.f, 70.f}, "Icon/gold");
  tab.priceUpgradeText =
      TextAt("priceUpgradeText", c, 90.f, 10.f, {170.f, 70.f}, "", 36, Color::White(), TextAlignment::MiddleLeft);
  CostEntry(c, 270.f, "Item/cookie_1", "1", nullptr, tab.numberMaterialText1, tab.maxNumberMaterialText1);
  // The second cookie has a holder of its own, so its icon and both counts can be hidden in one
  // step while gold and the first cookie stay. The first entry ends at 270 + 252 = 522, short of
  // this holder's 560.
  GameObject* second = TopLeft("materialObject2", c, 560.f, 0.f, {380.f, 90.f});
  tab.materialObject2 = second;
  CostEntry(second->GetTransform(), 20.f, "Item/cookie_2", "2", &tab.iconMaterialImage2, tab.numberMaterialText2,
            tab.maxNumberMaterialText2);

  // Buttons stand in columns at 20, 340 and 660 and in rows at 110 and 230. The second row ends at
  // 230 + 110 = 340, exactly the panel's height, so a taller button or another row needs a taller
  // panel.
  constexpr Vector2 kButton{300.f, 110.f};
  Button* levelUp = ButtonAt("ButtonLevelUp", b, 20.f, 110.f, kButton, "Main/hero_btn_level_up", kConfirmColor, 36);
  OnClick(levelUp, &tab, &PanelStats::ButtonLevelUp);
  tab.buttonLevelUpTut = levelUp->GetGameObject();
  OnClick(ButtonAt("ButtonMaxLevel", b, 340.f, 110.f, kButton, "Main/hero_btn_max_level", kGoldColor, 36), &tab,
          &PanelStats::ButtonMaxLevel);
  OnClick(ButtonAt("ButtonInfo", b, 660.f, 110.f, kButton, "Main/hero_btn_info", kButtonColor, 36), &tab,
          &PanelStats::ButtonInfo);
  Button* star = ButtonAt("ButtonStarUp", b, 20.f, 230.f, kButton, "Main/hero_btn_star_up", kButtonColor, 36);
  OnClick(star, &tab, &PanelStats::ButtonStarUp);
  // The tab keeps both the Button and its object for this control and for the slot button below;
  // the two fields must go on naming the same control.
  tab.starUpButton = star;
  tab.buttonUpgradeStar = star->GetGameObject();
  Button* slot = ButtonAt("ButtonUnlockSlot", b, 340.f, 230.f, kButton, "Main/hero_btn_unlock_slot", kButtonColor, 36);
  OnClick(slot, &tab, &PanelStats::ButtonActiveSkill);
  tab.activeSkillButton = slot;
  tab.buttonEvoution = slot->GetGameObject();
}

void BuildMaxLevelDialog(Transform* root, PanelStats& tab) {
  constexpr Vector2 kBox{1000.f, 560.f};
  // The dialog's parent is the tab, not the screen, so the tab's centre is passed along: 920 + 490
  // - 960 = 450 and 540 - (140 + 460) = -60. Without it the dimming would be centred on the tab
  // and leave part of the screen uncovered.
  GameObject* box = ModalDialog("panelDialogUpgrateMaxLevel", root, kBox, kTabCentre);
  Transform* d = box->GetTransform();
  TextAt("Title", d, 0.f, 30.f, {kBox.x, 70.f}, "Main/hero_max_level_title", 46, kDarkColor);
  ImageAt("DiamondIcon", d, 330.f, 170.f, {110.f, 110.f}, "Icon/gem");
  tab.priceUpgradeMaxLevelText = TextAt("priceUpgradeMaxLevelText", d, 460.f, 170.f, {260.f, 110.f}, "", 60, kDarkColor,
                                        TextAlignment::MiddleLeft);
  // Same placement as the hero screen's dialogs: confirm covers 200 to 480 and close 520 to 800 in
  // the 1000-wide box, both 30 above its lower edge.
  OnClick(ButtonAt("ButtonUpgradeMaxLevel", d, kBox.x / 2.f - 300.f, kBox.y - 150.f, {280.f, 120.f},
                   "Main/hero_btn_confirm", kConfirmColor, 40),
          &tab, &PanelStats::ButtonUpgradeMaxLevel);
  OnClick(ButtonAt("ButtonCloseMaxLevel", d, kBox.x / 2.f + 20.f, kBox.y - 150.f, {280.f, 120.f}, "Main/btn_close",
                   kCloseColor, 40),
          &tab, &PanelStats::ButtonCloseDialogUpgradeMaxLevel);
  // The dimmed dialog is the box's parent, and it is the object that has to be activated.
  tab.panelDialogUpgrateMaxLevel = d->Parent()->GetGameObject();
}

// A state of an entry: a plain box with a caption, or (with an operation) a button.
GameObject* StateObject(const std::string& name, Transform* parent, const char* key, Color color) {
  // Every state takes this one rectangle at the entry's right end, so no more than one should be
  // active at a time.
  GameObject* object = TopLeft(name, parent, 790.f, 9.f, {180.f, 100.f});
  ui_widgets::Fill(object, color);
  ui_widgets::Label("Caption", object->GetTransform(), {0.5f, 0.5f}, {0.f, 0.f}, {180.f, 100.f}, key, 32,
                     Color::White());
  // All states start hidden, so an entry shows none until one of them is activated.
  object->SetActive(false);
  return object;
}

GameObject* BuildSkillEntry(Transform* parent) {
  // The height is matched to the list: five entries of 119 with four gaps of 5 make 615, exactly
  // the height of skillParent. That list does not scroll, so a sixth entry would run past the
  // panel.
  GameObject* root = ui_widgets::Box("SpecialSkillEntry", parent, {0.f, 1.f}, {0.f, 0.f}, {kTabSize.x, 119.f});
  ui_widgets::Fill(root, kFrameColor);
  auto* entry = root->AddComponent<ButtonSpecialSkill>();
  Transform* t = root->GetTransform();
  entry->iconImage = ImageAt("iconImage", t, 10.f, 10.f, {100.f, 100.f}, "");
  entry->nameSkilText =
      TextAt("nameSkilText", t, 140.f, 4.f, {505.f, 42.f}, "", 32, kDarkColor, TextAlignment::MiddleLeft);
  entry->descriptionText =
      TextAt("descriptionText", t, 140.f, 46.f, {505.f, 70.f}, "", 28, kDarkColor, TextAlignment::UpperLeft);
  ImageAt("GoldIcon", t, 655.f, 35.f, {50.f, 50.f}, "Icon/gold");
  entry->priceText = TextAt("priceText", t, 708.f, 30.f, {80.f, 60.f}, "", 32, kDarkColor, TextAlignment::MiddleLeft);
  // The four states are stored under the component's own constants, so the array does not depend
  // on the order in which they are built here.
  entry->buttonObject[ButtonSpecialSkill::kLocked] =
      StateObject("Locked", t, "Main/special_locked", {0.5f, 0.5f, 0.5f, 1.f});
  GameObject* buy = StateObject("ButtonBuy", t, "Main/special_buy", kConfirmColor);
  // StateObject makes just the box; Buy and Use get their Button here, while Locked and InUse stay
  // plain and react to no tap.
  OnClick(buy->AddComponent<Button>(), entry, &ButtonSpecialSkill::ButtonBuy);
  entry->buttonObject[ButtonSpecialSkill::kBuy] = buy;
  entry->buyButtonTut = buy;
  GameObject* use = StateObject("ButtonUse", t, "Main/special_use", kButtonColor);
  OnClick(use->AddComponent<Button>(), entry, &ButtonSpecialSkill::ButtonUse);
  entry->buttonObject[ButtonSpecialSkill::kUse] = use;
  entry->useButtonTut = use;
  entry->buttonObject[ButtonSpecialSkill::kInUse] = StateObject("InUse", t, "Main/special_in_use", kDarkColor);
  return root;
}

}  // namespace

GameObject* BuildPanelStats(Transform* parent) {
  // FullScreen stretches the root over its parent, here the tab holder, which is why the children
  // are placed in kTabSize coordinates.
  GameObject* root = ui_widgets::FullScreen("PanelStats", parent);
  // The tag is the constant declared by PanelHero, so a tab must carry its own one and not share
  // the other tab's.
  root->SetTag(PanelHero::kStatsTag);
  auto* tab = root->AddComponent<PanelStats>();
  BuildStatsTop(root->GetTransform(), *tab);
  BuildStatsBottom(root->GetTransform(), *tab);
  // Built last so that the dialog lies over both panels of the tab.
  BuildMaxLevelDialog(root->GetTransform(), *tab);
  return root;
}

GameObject* BuildPanelSpecialSkill(Transform* parent) {
  GameObject* root = ui_widgets::FullScreen("PanelSpecialSkill", parent);
  root->SetTag(PanelHero::kSpecialSkillTag);
  auto* tab = root->AddComponent<PanelSpecialSkill>();
  Transform* r = root->GetTransform();
  // This panel's 790, a gap of 10 and the lower panel's 120 add up to the tab's 920.
  GameObject* top = TopLeft("bgSpecialSkill", r, 0.f, 0.f, {kTabSize.x, 790.f});
  ui_widgets::Fill(top, kPanelColor);
  tab->bgSpecialSkill = top->GetTransform();
  Transform* t = top->GetTransform();
  tab->skillImage = ImageAt("skillImage", t, 20.f, 20.f, {110.f, 110.f}, "");
  TextAt("SkillCaption", t, 150.f, 8.f, {300.f, 40.f}, "Main/hero_skill_normal", 28, kDarkColor,
         TextAlignment::MiddleLeft);
  tab->skillNameText =
      TextAt("skillNameText", t, 150.f, 46.f, {800.f, 44.f}, "", 34, kDarkColor, TextAlignment::MiddleLeft);
  tab->skillDesText =
      TextAt("skillDesText", t, 150.f, 92.f, {810.f, 76.f}, "", 28, kDarkColor, TextAlignment::UpperLeft);
  // The list takes the rest of the panel below the normal skill's description: 175 + 615 = 790.
  GameObject* list = TopLeft("skillParent", t, 0.f, 175.f, {kTabSize.x, 615.f});
  list->AddComponent<engine::LayoutGroup>(
      engine::LayoutGroupDef{.kind = engine::LayoutKind::Vertical, .spacing = {0.f, 5.f}});
  tab->skillParent = list->GetTransform();
  // Entries are not built here; the template gives the tab the builder to make them under
  // skillParent.
  tab->skillTemplate = engine::Template{"SpecialSkillEntry", BuildSkillEntry};

  GameObject* bottom = TopLeft("bgBot", r, 0.f, 800.f, {kTabSize.x, 120.f});
  ui_widgets::Fill(bottom, kPanelColor);
  tab->bgBot = bottom->GetTransform();
  Transform* b = bottom->GetTransform();
  tab->fragmentImage = ImageAt("fragmentImage", b, 20.f, 15.f, {90.f, 90.f}, "");
  tab->numberFragmentText =
      TextAt("numberFragmentText", b, 120.f, 15.f, {130.f, 90.f}, "", 40, kDarkColor, TextAlignment::MiddleLeft);
  // The three buttons cover 260 to 480, 495 to 755 and 770 to 960, with gaps of 15, so widening
  // one means moving those to its right.
  Button* star = ButtonAt("ButtonStarUp", b, 260.f, 5.f, {220.f, 110.f}, "Main/hero_btn_star_up", kButtonColor, 34);
  OnClick(star, tab, &PanelSpecialSkill::ButtonStarUp);
  tab->starUpButton = star;
  Button* slot =
      ButtonAt("ButtonUnlockSlot", b, 495.f, 5.f, {260.f, 110.f}, "Main/hero_btn_unlock_slot", kButtonColor, 34);
  OnClick(slot, tab, &PanelSpecialSkill::ButtonActiveSkill);
  tab->activeSkillButton = slot;
  OnClick(ButtonAt("ButtonInfo", b, 770.f, 5.f, {190.f, 110.f}, "Main/hero_btn_info", kButtonColor, 34), tab,
          &PanelSpecialSkill::ButtonInfo);
  return root;
}

}  // namespace hero_content
