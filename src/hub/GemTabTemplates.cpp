// The hero screen's gem bag tab "Bot/PanelHero/PanelBag" and merge tab "Bot/PanelHero/PanelMerge"
// with their entries and the bag's floating text, each filling the screen's tab holder.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "hub/BGInfoGemStone.h"
#include "hub/ButtonItem.h"
#include "hub/ButtonItemMerge.h"
#include "hub/GemContent.h"
#include "hub/GemValues.h"
#include "hub/HeroLayout.h"
#include "engine/ui/UiWidgets.h"
#include "hub/PanelBag.h"
#include "hub/PanelHero.h"
#include "hub/PanelMerge.h"

namespace gem_content {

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

constexpr float kCell = 130.f;
constexpr float kCellGap = 12.f;
// Three cells and the two gaps between them: 3 * 130 + 2 * 12 = 414.
constexpr float kGridSide = 3.f * kCell + 2.f * kCellGap;
constexpr Color kSlotColor{0.55f, 0.45f, 0.35f, 1.f};
constexpr Color kMarkColor{1.f, 0.85f, 0.2f, 1.f};
const char* const kKindKeys[3] = {"Main/hero_gem_kind_health", "Main/hero_gem_kind_damage", "Main/hero_gem_kind_crit"};

// A pointer to a method of the tab without arguments. It lets KindTabs serve both PanelBag and
// PanelMerge, each with its own handlers.
template <class Tab>
using Operation = void (Tab::*)();

// A slot button with its gem picture, hidden while the slot is empty.
Image* SlotButton(const std::string& name, Transform* parent, float left, float top, Vector2 size,
                  const std::string& imageName) {
  // The picture is inset by 10 on each side, so a 130 by 120 slot gets a 110 by 100 picture. The
  // picture is returned rather than the button, since the tabs keep the picture; callers that need
  // the button go up to the picture's parent.
  Button* button = ButtonAt(name, parent, left, top, size, "", kSlotColor);
  Image* image = ImageAt(imageName, button->GetTransform(), 10.f, 10.f, {size.x - 20.f, size.y - 20.f}, "");
  image->GetGameObject()->SetActive(false);
  return image;
}

template <class Tab>
void KindTabs(Transform* parent, float top, Tab& tab, const Operation<Tab> (&operations)[3]) {
  // Tabs are 290 wide at a step of 305, which leaves 15 between them: they start at 40, 345 and
  // 650. The array index, the caption key and the handler all share the same order, so a change to
  // one list has to be made in the others.
  for (int k = 0; k < 3; ++k) {
    const auto i = static_cast<std::size_t>(k);
    Button* button = ButtonAt("ButtonGemBag" + std::to_string(k + 1), parent, 40.f + 305.f * static_cast<float>(k), top,
                              {290.f, 70.f}, kKindKeys[i], kButtonColor, 32);
    OnClick(button, &tab, operations[i]);
    // The tab keeps the button's own Image, so Tab must have a buttonGemBag array of at least
    // three.
    tab.buttonGemBag[i] = button->GetGameObject()->template GetComponent<Image>();
  }
}

// Makes the empty square that the entries are later spawned into. Cell size and gap are the ones
// kGridSide is computed from, so exactly three columns and three rows fit, one cell for each of
// the nine entries of a kind.
GameObject* Grid(Transform* parent, float left, float top) {
  GameObject* grid = TopLeft("bagParent", parent, left, top, {kGridSide, kGridSide});
  grid->AddComponent<engine::LayoutGroup>(engine::LayoutGroupDef{
      .kind = engine::LayoutKind::Grid, .spacing = {kCellGap, kCellGap}, .cellSize = {kCell, kCell}});
  return grid;
}

// Builds one bag entry with its mark and picture both hidden. The mark spans the whole cell while
// the picture is inset by 12 on each side (106 by 106), which leaves a rim of 12 around the
// picture. The fields that GetObject takes are not set here; RespawnEntries hands each new entry
// to its bind callback for that.
GameObject* BuildBagEntry(Transform* parent) {
  GameObject* root = ui_widgets::Box("ButtonItem", parent, {0.f, 1.f}, {0.f, 0.f}, {kCell, kCell});
  ui_widgets::Fill(root, kFrameColor);
  auto* entry = root->AddComponent<ButtonItem>();
  GameObject* mark = TopLeft("selectedObject", root->GetTransform(), 0.f, 0.f, {kCell, kCell});
  ui_widgets::Fill(mark, kMarkColor);
  mark->SetActive(false);
  entry->selectedObject = mark;
  entry->itemImage = ImageAt("itemImage", root->GetTransform(), 12.f, 12.f, {kCell - 24.f, kCell - 24.f}, "");
  entry->itemImage->GetGameObject()->SetActive(false);
  auto* button = root->AddComponent<Button>();
  OnClick(button, entry, &ButtonItem::ButtonClick);
  // Entries are destroyed whenever RespawnEntries rebuilds the grid, so the press and release
  // listeners hold a Ref and test it on each call instead of keeping the raw pointer.
  engine::Ref<ButtonItem> ref(entry);
  button->AddPressListener([ref] {
    if (ButtonItem* e = ref.Get()) e->ButtonPressed();
  });
  button->AddReleaseListener([ref] {
    if (ButtonItem* e = ref.Get()) e->ButtonDisable();
  });
  return root;
}

// The merge counterpart of BuildBagEntry: it reacts to a tap alone, with no selection mark and no
// press or release listeners.
GameObject* BuildMergeEntry(Transform* parent) {
  GameObject* root = ui_widgets::Box("ButtonItemMerge", parent, {0.f, 1.f}, {0.f, 0.f}, {kCell, kCell});
  ui_widgets::Fill(root, kFrameColor);
  auto* entry = root->AddComponent<ButtonItemMerge>();
  entry->itemImage = ImageAt("itemImage", root->GetTransform(), 12.f, 12.f, {kCell - 24.f, kCell - 24.f}, "");
  entry->itemImage->GetGameObject()->SetActive(false);
  OnClick(root->AddComponent<Button>(), entry, &ButtonItemMerge::ButtonClick);
  return root;
}

// The text is left empty here; whoever instantiates the template supplies the words.
GameObject* BuildFloatingText(Transform* parent) {
  GameObject* root = ui_widgets::Box("FloatingText", parent, {0.5f, 0.5f}, {0.f, 0.f}, {900.f, 60.f});
  Text* text = root->AddComponent<Text>();
  text->SetFontSize(38);
  text->SetAlignment(TextAlignment::MiddleCenter);
  return root;
}

// Fills the upper 700 units of the bag tab and stores in `tab` the parts it works with later. The
// heights are tight: the grid starts at 284 and is 414 high, so it ends at 698, and a larger cell
// or gap would push it out of the panel.
void BuildBagTop(Transform* root, PanelBag& tab) {
  GameObject* top = TopLeft("bgBag", root, 0.f, 0.f, {kTabSize.x, 700.f});
  ui_widgets::Fill(top, kPanelColor);
  tab.bgBag = top->GetTransform();
  Transform* t = top->GetTransform();
  TextAt("SlotsCaption", t, 40.f, 10.f, {400.f, 50.f}, "Main/hero_gem_slots", 32, kDarkColor,
         TextAlignment::MiddleLeft);
  const Operation<PanelBag> slots[3] = {&PanelBag::ButtonSlot1, &PanelBag::ButtonSlot2, &PanelBag::ButtonSlot3};
  for (int k = 0; k < 3; ++k) {
    const auto i = static_cast<std::size_t>(k);
    const std::string number = std::to_string(k + 1);
    tab.slotImage[i] =
        SlotButton("ButtonSlot" + number, t, 40.f + 150.f * static_cast<float>(k), 65.f, {130.f, 120.f}, "slotImage");
    // SlotButton returned the picture, so its parent is the object that carries the Button.
    OnClick(tab.slotImage[i]->GetTransform()->Parent()->GetGameObject()->GetComponent<Button>(), &tab, slots[i]);
  }
  TextAt("SlotsHint", t, 500.f, 65.f, {460.f, 120.f}, "Main/hero_gem_slots_hint", 26, kDarkColor,
         TextAlignment::MiddleLeft);
  KindTabs(t, 200.f, tab, {&PanelBag::ButtonBag1, &PanelBag::ButtonBag2, &PanelBag::ButtonBag3});
  tab.bagParent = Grid(t, 40.f, 284.f)->GetTransform();
  // Only the name and the builder are stored; no entry is created at this point.
  tab.itemTemplate = engine::Template{"ButtonItem", BuildBagEntry};

  // The bubble starts at 500, clear of the grid, whose right edge is at 40 + 414 = 454. It is
  // hidden at the end of its setup.
  GameObject* bubble = TopLeft("bgInfoGemStone", t, 500.f, 284.f, {440.f, 300.f});
  ui_widgets::Fill(bubble, kStripColor);
  bubble->AddComponent<BGInfoGemStone>();
  tab.nameGemStoneText = TextAt("nameGemStoneText", bubble->GetTransform(), 20.f, 20.f, {400.f, 60.f}, "", 36,
                                Color::White(), TextAlignment::MiddleLeft);
  tab.infoGemStoneText = TextAt("infoGemStoneText", bubble->GetTransform(), 20.f, 90.f, {400.f, 190.f}, "", 30,
                                Color::White(), TextAlignment::UpperLeft);
  bubble->SetActive(false);
  tab.bgInfoGemStoneObject = bubble;
  tab.floatingTextTemplate = engine::Template{"FloatingText", BuildFloatingText};
}

// Starts at 710, which leaves 10 below the upper panel. Columns step by 320 (a 300 wide button and
// a gap of 20) and rows by 100. The star-up and unlock-slot buttons are also stored in the tab;
// the other three need nothing beyond their handlers.
void BuildBagBottom(Transform* root, PanelBag& tab) {
  GameObject* bottom = TopLeft("bgBot", root, 0.f, 710.f, {kTabSize.x, 210.f});
  ui_widgets::Fill(bottom, kPanelColor);
  tab.bgBot = bottom->GetTransform();
  Transform* b = bottom->GetTransform();
  constexpr Vector2 kButton{300.f, 90.f};
  OnClick(ButtonAt("ButtonAdd", b, 20.f, 10.f, kButton, "Main/hero_btn_add_gem", kConfirmColor, 34), &tab,
          &PanelBag::ButtonAdd);
  OnClick(ButtonAt("ButtonMerge", b, 340.f, 10.f, kButton, "Main/hero_btn_merge", kGoldColor, 34), &tab,
          &PanelBag::ButtonMerge);
  Button* star = ButtonAt("ButtonStarUp", b, 20.f, 110.f, kButton, "Main/hero_btn_star_up", kButtonColor, 34);
  OnClick(star, &tab, &PanelBag::ButtonStarUp);
  tab.starUpButton = star;
  Button* slot = ButtonAt("ButtonUnlockSlot", b, 340.f, 110.f, kButton, "Main/hero_btn_unlock_slot", kButtonColor, 34);
  OnClick(slot, &tab, &PanelBag::ButtonActiveSkill);
  tab.activeSkillButton = slot;
  OnClick(ButtonAt("ButtonInfo", b, 660.f, 110.f, kButton, "Main/hero_btn_info", kButtonColor, 34), &tab,
          &PanelBag::ButtonInfo);
}

}  // namespace

// The PanelBag component is added before the parts are built, because both helpers write their
// references into it. The tag comes from PanelHero's constant, so the two stay in step.
GameObject* BuildPanelBag(Transform* parent) {
  GameObject* root = ui_widgets::FullScreen("PanelBag", parent);
  root->SetTag(PanelHero::kBagTag);
  auto* tab = root->AddComponent<PanelBag>();
  BuildBagTop(root->GetTransform(), *tab);
  BuildBagBottom(root->GetTransform(), *tab);
  return root;
}

// Same pattern as the bag tab: the component first, then the parts that fill its fields. The merge
// slots take the upper 300 units and the bag begins at 310, again with a gap of 10.
GameObject* BuildPanelMerge(Transform* parent) {
  GameObject* root = ui_widgets::FullScreen("PanelMerge", parent);
  auto* tab = root->AddComponent<PanelMerge>();
  Transform* r = root->GetTransform();
  GameObject* slots = TopLeft("bgMerge", r, 0.f, 0.f, {kTabSize.x, 300.f});
  ui_widgets::Fill(slots, kPanelColor);
  tab->bgMerge = slots->GetTransform();
  Transform* s = slots->GetTransform();
  TextAt("MergeCaption", s, 40.f, 10.f, {900.f, 50.f}, "Main/hero_merge_hint", 30, kDarkColor,
         TextAlignment::MiddleLeft);
  const Operation<PanelMerge> empties[3] = {&PanelMerge::ButtonSlotMerge1, &PanelMerge::ButtonSlotMerge2,
                                            &PanelMerge::ButtonSlotMerge3};
  for (int k = 0; k < 3; ++k) {
    const auto i = static_cast<std::size_t>(k);
    tab->slotMergeImage[i] = SlotButton("ButtonSlotMerge" + std::to_string(k + 1), s,
                                        40.f + 170.f * static_cast<float>(k), 75.f, {150.f, 150.f}, "slotMergeImage");
    // As in the bag, the Button is on the parent of the returned picture.
    OnClick(tab->slotMergeImage[i]->GetTransform()->Parent()->GetGameObject()->GetComponent<Button>(), tab, empties[i]);
  }
  OnClick(ButtonAt("ButtonMerge", s, 600.f, 100.f, {320.f, 110.f}, "Main/hero_btn_merge", kGoldColor, 38), tab,
          &PanelMerge::ButtonMerge);

  GameObject* bag = TopLeft("bgBag", r, 0.f, 310.f, {kTabSize.x, 610.f});
  ui_widgets::Fill(bag, kPanelColor);
  tab->bgBag = bag->GetTransform();
  Transform* b = bag->GetTransform();
  KindTabs(b, 20.f, *tab, {&PanelMerge::ButtonBag1, &PanelMerge::ButtonBag2, &PanelMerge::ButtonBag3});
  // Half of the width left over goes on each side, which centres the grid. It spans 120 to 534 of
  // the panel's 610, below the kind tabs, which end at 90.
  tab->bagParent = Grid(b, (kTabSize.x - kGridSide) / 2.f, 120.f)->GetTransform();
  tab->itemTemplate = engine::Template{"ButtonItemMerge", BuildMergeEntry};
  return root;
}

// Stores the builders under their paths without building anything. This has to run before a button
// is bound to either path through ButtonBinding::Bind, which would otherwise show it as coming.
void RegisterTemplates() {
  engine::Resources::Register(kPanelBag, BuildPanelBag);
  engine::Resources::Register(kPanelMerge, BuildPanelMerge);
}

}  // namespace gem_content
