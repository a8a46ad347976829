// The hero collection "Bot/PanelGroupHero": three page tabs, three pages of portraits (page k holds
// the heroes of group k as the sorted views group them: typeHero1 1, 2 and any other value, in id
// order, read from the heroes table as the screen is built) and the hero info popup.
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "hub/GroupHero.h"
#include "hub/HeroContent.h"
#include "hub/HeroLayout.h"
#include "engine/ui/UiWidgets.h"
#include "hub/PanelInfoHero.h"

namespace hero_content {

namespace {

using engine::Button;
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::TextAlignment;
using engine::Transform;
using engine::Vector2;
using namespace hero_layout;

// Room for the portrait, 180 high, and the name below it, from 185 to 245.
constexpr Vector2 kPortraitCell{200.f, 250.f};

// The page (0 to 2) of each hero in the heroes table, in id order.
std::vector<std::vector<const Hero_Get*>> HeroesByPage() {
  // There are three lists even without a store, so BuildPages can index them unchecked and simply
  // gets empty pages. The pointers refer to rows inside the store's table, so they are good only
  // while that table is left unchanged; BuildPages uses them at once and keeps none.
  std::vector<std::vector<const Hero_Get*>> pages(GroupHero::kPages);
  const DataManager* store = DataManager::Instance.Value().get();
  if (!store) return pages;
  for (const Hero_Get& row : store->heroDataGet.lstHeroGet) {
    // The id minus 1 later indexes heroImage, which has 30 places. A row with id 31 would write to
    // index 30, past the end, so it is dropped here.
    if (row.id < 1 || row.id > GroupHero::kHeroes) continue;
    // Type 1 goes to page 0 and type 2 to page 1; anything else, such as 0 or 3, lands on page 2,
    // so no hero with a valid id is lost.
    const int page = row.typeHero1 == 1 ? 0 : row.typeHero1 == 2 ? 1 : 2;
    pages[static_cast<std::size_t>(page)].push_back(&row);
  }
  return pages;
}

// Builds one grid cell and files its picture by hero id, not by position on the page: hero 12 goes
// to index 11 whichever page it is on. The id must already be within 1 to 30, which HeroesByPage
// ensures.
void BuildPortrait(Transform* parent, const Hero_Get& row, GroupHero& collection) {
  GameObject* cell =
      ui_widgets::Box("Portrait_" + std::to_string(row.id), parent, {0.f, 1.f}, {0.f, 0.f}, kPortraitCell);
  Image* portrait = ImageAt("heroImage", cell->GetTransform(), 10.f, 0.f, {180.f, 180.f}, row.avatar);
  collection.heroImage[static_cast<std::size_t>(row.id - 1)] = portrait;
  TextAt("Name", cell->GetTransform(), 0.f, 185.f, {200.f, 60.f}, "Hero/hero_name_" + std::to_string(row.id), 28,
         kDarkColor);
  // Each portrait opens the popup of its own index, fixed as the screen is built.
  const int index = row.id - 1;
  // The listener reaches the collection through a Ref and does nothing if it is gone.
  engine::Ref<GroupHero> ref(&collection);
  cell->AddComponent<Button>()->AddListener([ref, index] {
    if (GroupHero* c = ref.Get()) c->ShowInfoHero(index);
  });
}

// Builds each tab together with its page, so index k means the same group in btnGroup, panelGroup
// and the handler list. The tabs start 440 apart and are 400 wide, at 330, 770 and 1210. No page
// is hidden here, and every tab starts with the first of the two tab sprites.
void BuildPages(Transform* root, GroupHero& collection) {
  void (GroupHero::*tabs[GroupHero::kPages])() = {&GroupHero::ButtonGroup1, &GroupHero::ButtonGroup2,
                                                  &GroupHero::ButtonGroup3};
  const auto pages = HeroesByPage();
  for (int k = 0; k < GroupHero::kPages; ++k) {
    const std::string number = std::to_string(k + 1);
    Image* tab = ImageAt("ButtonPage" + number, root, 330.f + static_cast<float>(k) * 440.f, 140.f, {400.f, 110.f},
                         collection.imageActive[0]);
    // A ground under the caption keeps the tab's art label out of the way.
    GameObject* ground =
        ui_widgets::Box("CaptionGround", tab->GetTransform(), {0.5f, 0.5f}, {0.f, 0.f}, {300.f, 70.f});
    ui_widgets::Fill(ground, kStripColor);
    ui_widgets::Label("Caption", ground->GetTransform(), {0.5f, 0.5f}, {0.f, 0.f}, {300.f, 70.f},
                       "Main/collection_group_" + number, 34, Color::White());
    OnClick(tab->GetGameObject()->AddComponent<Button>(), &collection, tabs[k]);
    collection.btnGroup[static_cast<std::size_t>(k)] = tab;

    GameObject* page = TopLeft("panelGroup" + number, root, 60.f, 275.f, {1800.f, 785.f});
    ui_widgets::Fill(page, kFrameColor);
    auto* scroll = page->AddComponent<engine::ScrollView>();
    scroll->SetHorizontal(false);
    GameObject* content = TopLeft("Content", page->GetTransform(), 0.f, 0.f, {1800.f, 785.f});
    // The content must be able to outgrow the page for scrolling to have an effect. Eight cells
    // take 8 * 200 + 7 * 20 = 1740 of the width, and three rows need 20 + 3 * 250 + 2 * 20 = 810,
    // more than the page's 785.
    content->AddComponent<engine::LayoutGroup>(engine::LayoutGroupDef{.kind = engine::LayoutKind::Grid,
                                                                      .padding = {.left = 20.f, .top = 20.f},
                                                                      .spacing = {20.f, 20.f},
                                                                      .cellSize = kPortraitCell,
                                                                      .fitContent = true});
    scroll->SetContent(ui_widgets::RectOf(content));
    for (const Hero_Get* row : pages[static_cast<std::size_t>(k)])
      BuildPortrait(content->GetTransform(), *row, collection);
    collection.panelGroup[static_cast<std::size_t>(k)] = page;
  }
}

// Builds the popup's parts and stores them in PanelInfoHero. Texts, the skeleton and most pictures
// start empty, as no hero is chosen yet.
void BuildInfoPopup(Transform* root, GroupHero& collection) {
  constexpr Vector2 kBox{1500.f, 800.f};  // clear of the top bar
  GameObject* box = ModalDialog("PanelInfoHero", root, kBox);
  // The component goes on the box's parent, the outer object of the dialog, not on the box itself.
  auto* popup = box->GetTransform()->Parent()->GetGameObject()->AddComponent<PanelInfoHero>();
  Transform* b = box->GetTransform();
  popup->animFragmentHero = SkeletonAt("animFragmentHero", b, 40.f, 40.f, {360.f, 460.f}, "");
  popup->nameHero = TextAt("nameHero", b, 20.f, 515.f, {400.f, 64.f}, "", 40, kDarkColor);
  popup->typeImage = ImageAt("typeImage", b, 40.f, 600.f, {100.f, 100.f}, "");
  popup->typeHeroImage1 = ImageAt("typeHeroImage1", b, 160.f, 600.f, {100.f, 100.f}, popup->typeHeroSprite[0]);
  popup->effectTypeHero = ImageAt("effectTypeHero", b, 280.f, 600.f, {100.f, 100.f}, popup->effectTypeHeroSprite[0]);
  const char* const keys[5] = {"Main/stat_health", "Main/stat_damage", "Main/stat_crit", "Main/stat_rage",
                               "Main/stat_agile"};
  // Rows step by 66, so the last starts at 304 and ends at 360, above the story caption at 385.
  // Bars are 36 high in a row of 56, hence the offset of 10 that centres them. statsBarImage
  // follows the order of `keys`: health is 0 and agile is 4.
  for (int i = 0; i < 5; ++i) {
    const float y = 40.f + static_cast<float>(i) * 66.f;
    TextAt("StatCaption" + std::to_string(i + 1), b, 440.f, y, {180.f, 56.f}, keys[i], 30, kDarkColor,
           TextAlignment::MiddleLeft);
    popup->statsBarImage[static_cast<std::size_t>(i)] =
        BarAt("statsBarImage" + std::to_string(i + 1), b, 630.f, y + 10.f, {800.f, 36.f});
  }
  TextAt("StoryCaption", b, 440.f, 385.f, {400.f, 44.f}, "Main/collection_story", 30, kDarkColor,
         TextAlignment::MiddleLeft);
  popup->originHero =
      TextAt("originHero", b, 440.f, 430.f, {1020.f, 160.f}, "", 30, kDarkColor, TextAlignment::UpperLeft);
  popup->skillImage = ImageAt("skillImage", b, 440.f, 605.f, {100.f, 100.f}, "");
  popup->skillNameText =
      TextAt("skillNameText", b, 560.f, 600.f, {600.f, 48.f}, "", 34, kDarkColor, TextAlignment::MiddleLeft);
  popup->skillDesText =
      TextAt("skillDesText", b, 560.f, 650.f, {600.f, 76.f}, "", 28, kDarkColor, TextAlignment::UpperLeft);
  // Placed from the box's lower-right corner: 1500 - 320 = 1180 and 800 - 125 = 675. That leaves
  // 40 to the right and 20 below, and keeps it clear of the skill texts, which end at 1160.
  OnClick(
      ButtonAt("ButtonCloseInfo", b, kBox.x - 320.f, kBox.y - 125.f, {280.f, 105.f}, "Main/btn_close", kCloseColor, 40),
      popup, &PanelInfoHero::Close);
  collection._panelHeroInfo = popup;
}

}  // namespace

// The portraits call the collection, not the popup, so they can be built before BuildInfoPopup
// sets _panelHeroInfo. The heroes table is read during this call, so it must be filled by then;
// rows added later get no portrait.
GameObject* BuildPanelGroupHero(Transform* parent) {
  GameObject* root = ui_widgets::FullScreen("PanelGroupHero", parent);
  ui_widgets::Fill(root, {0.72f, 0.88f, 0.62f, 1.f});
  auto* collection = root->AddComponent<GroupHero>();
  BuildPages(root->GetTransform(), *collection);
  BuildInfoPopup(root->GetTransform(), *collection);
  return root;
}

// Registers the builders of the hero screen and its tabs along with the collection. Nothing is
// built yet, so the heroes table need not be loaded at this point.
void RegisterTemplates() {
  engine::Resources::Register(kPanelHero, BuildPanelHero);
  engine::Resources::Register(kPanelStats, BuildPanelStats);
  engine::Resources::Register(kPanelSpecialSkill, BuildPanelSpecialSkill);
  engine::Resources::Register(kPanelGroupHero, BuildPanelGroupHero);
}

}  // namespace hero_content
