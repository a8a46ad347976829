// Team selection laid out inside the hub's built-in team panel, with the hero button template.
#include <string>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "hub/HubLayout.h"
#include "engine/ui/UiWidgets.h"
#include "hub/SelectHero.h"
#include "hub/SelectHeroManager.h"

namespace hub_layout {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

constexpr Color kSlotColor{0.16f, 0.12f, 0.22f, 0.9f};
constexpr Color kShownSlotColor{0.16f, 0.12f, 0.22f, 1.f};  // covers the empty slot's caption
constexpr Color kCaption{1.f, 0.93f, 0.75f, 1.f};
constexpr Color kStar{1.f, 0.82f, 0.15f, 1.f};
constexpr Color kChosen{0.25f, 0.8f, 0.35f, 1.f};
constexpr Color kStartColor{0.2f, 0.62f, 0.3f, 1.f};

constexpr Vector2 kHeroButton{150.f, 150.f};
constexpr float kHeroSpacing = 20.f;
constexpr Vector2 kListViewport{1800.f, 190.f};
constexpr Vector2 kSlot{440.f, 470.f};

Transform* TransformOf(GameObject* object) { return object->GetTransform(); }

// One hero button: the frame (the button's own image), the avatar inside it and the chosen mark.
GameObject* BuildHeroButton(Transform* parent) {
  // Runs as the builder of the btnSelectHeroPrefabs template, so it must set up everything a hero
  // button needs by itself: the SelectHero fields, the hidden mark and the tap listener.
  GameObject* root = ui_widgets::Box("SelectHero", parent, {0.f, 1.f}, {0.f, 0.f}, kHeroButton);
  auto* frame = ui_widgets::Fill(root, Color::White());
  auto* button = root->AddComponent<engine::Button>();
  auto* hero = root->AddComponent<SelectHero>();
  hero->border = frame;
  hero->selectHeroButton = button;
  GameObject* head = ui_widgets::Box("headImage", TransformOf(root), {0.5f, 0.5f}, {0.f, 0.f}, {124.f, 124.f});
  hero->headImage = ui_widgets::Fill(head, Color::White());
  GameObject* mark = ui_widgets::Box("chooseObject", TransformOf(root), {1.f, 1.f}, {6.f, 6.f}, {48.f, 48.f});
  ui_widgets::Fill(mark, kChosen);
  ui_widgets::Label("Check", TransformOf(mark), {0.5f, 0.5f}, {0.f, 0.f}, {48.f, 48.f}, "", 30, Color::White())
      ->SetText("V");
  // A new button starts unmarked; the mark is handed to SelectHero through chooseObject.
  mark->SetActive(false);
  hero->chooseObject = mark;
  // The listener holds a Ref and looks the hero up at tap time, so a tap that finds no hero does
  // nothing.
  engine::Ref<SelectHero> self(hero);
  button->AddListener([self] {
    if (SelectHero* h = self.Get()) h->OnClick();
  });
  return root;
}

}  // namespace

// Builds the whole team selection under the given panel and returns its manager, which is a
// component of that panel. The manager is added first because the steps below store the widgets
// they build in its fields.
SelectHeroManager* BuildTeamPanel(GameObject* panel) {
  auto* team = panel->AddComponent<SelectHeroManager>();
  team->_SelectHeroManager = team;
  team->btnSelectHeroPrefabs = engine::Template{"SelectHero", BuildHeroButton};
  Transform* root = TransformOf(panel);

  // The three slots across the middle; a tap on one takes its hero out.
  for (int i = 0; i < SelectHeroManager::kSlots; ++i) {
    const auto index = static_cast<std::size_t>(i);
    const std::string name = "ButtonHero" + std::to_string(i + 1);
    GameObject* slot = ui_widgets::Box(name, root, {0.5f, 0.5f}, {0.f, 0.f}, kSlot);
    // The slot centres lie at x = -500, 0 and 500. With slots 440 wide this leaves a gap of 60
    // between neighbours.
    ui_widgets::RectOf(slot)->SetAnchoredPosition({-500.f + 500.f * static_cast<float>(i), 60.f});
    ui_widgets::Fill(slot, kSlotColor);
    auto* button = slot->AddComponent<engine::Button>();
    ui_widgets::Label("EmptyCaption", TransformOf(slot), {0.5f, 0.5f}, {0.f, 0.f}, {400.f, 120.f},
                       "Main/team_slot_empty", 34, kCaption);
    // Holds all that belongs to a chosen hero and fills the slot over the empty caption. Switching
    // this one object on or off therefore swaps between the hero and the caption.
    GameObject* shown = ui_widgets::FullScreen("heroObject", TransformOf(slot));
    ui_widgets::Fill(shown, kShownSlotColor);
    Transform* content = TransformOf(shown);
    GameObject* figure = ui_widgets::Box("animHero", content, {0.5f, 0.f}, {0.f, 150.f}, {150.f, 170.f});
    team->animHero[index] = figure->AddComponent<engine::SkeletonGraphic>();
    team->nameText[index] = ui_widgets::Label("nameText", content, {0.5f, 0.f}, {0.f, 70.f}, {420.f, 60.f}, "", 38,
                                               engine::Color::White());
    team->powerText[index] =
        ui_widgets::Label("powerText", content, {0.5f, 0.f}, {0.f, 16.f}, {420.f, 50.f}, "", 32, kCaption);
    GameObject* type = ui_widgets::Box("typeImage", content, {0.f, 1.f}, {14.f, -14.f}, {60.f, 60.f});
    team->typeImage[index] = ui_widgets::Fill(type, Color::White());
    // This must stay a reference: the loop writes the star objects straight into the manager's own
    // array for this slot, and a copy would leave that array empty.
    auto& stars = team->StarsOf(i);
    for (int s = 0; s < SelectHeroManager::kStars; ++s) {
      // Offsets run from the right edge: star 1 at -14 - 50 * 2 = -114, star 2 at -64 and star 3
      // at -14, so the stars read left to right with 8 between them.
      GameObject* star = ui_widgets::Box("Star" + std::to_string(s + 1), content, {1.f, 1.f},
                                          {-14.f - 50.f * static_cast<float>(2 - s), -14.f}, {42.f, 42.f});
      ui_widgets::Fill(star, kStar);
      star->SetActive(false);
      stars[static_cast<std::size_t>(s)] = star;
    }
    // The slot starts empty, with its caption visible.
    shown->SetActive(false);
    team->heroObject[index] = shown;
    team->heroButton[index] = button;
    engine::Ref<SelectHeroManager> self(team);
    // The index is captured by value because the listener runs long after the loop has ended. It
    // goes through the public ButtonHero1 to ButtonHero3, as ButtonHeroSlot is private.
    button->AddListener([self, i] {
      SelectHeroManager* t = self.Get();
      if (!t) return;
      if (i == 0) t->ButtonHero1();
      if (i == 1) t->ButtonHero2();
      if (i == 2) t->ButtonHero3();
    });
  }

  // Every hero in a row that scrolls sideways.
  GameObject* viewport = ui_widgets::Box("HeroListViewport", root, {0.5f, 0.f}, {0.f, 170.f}, kListViewport);
  ui_widgets::Fill(viewport, {0.f, 0.f, 0.f, 0.3f});
  auto* scroll = viewport->AddComponent<engine::ScrollView>();
  scroll->SetVertical(false);
  GameObject* row = ui_widgets::Box("baseSelectHero", TransformOf(viewport), {0.f, 1.f}, {0.f, 0.f}, kListViewport);
  // The row's size follows its buttons through fitContent, which gives the scroll view something
  // wider than the viewport to move once there are many heroes. The top padding centres the
  // buttons vertically: (190 - 150) / 2 = 20.
  row->AddComponent<engine::LayoutGroup>(engine::LayoutGroupDef{
      .kind = engine::LayoutKind::Horizontal,
      .padding = {.left = kHeroSpacing, .right = kHeroSpacing, .top = (kListViewport.y - kHeroButton.y) / 2.f},
      .spacing = {kHeroSpacing, 0.f},
      .fitContent = true});
  // The scroll view moves the row, while hero buttons are added under the same row through
  // baseSelectHero.
  scroll->SetContent(ui_widgets::RectOf(row));
  team->baseSelectHero = TransformOf(row);
  // The tutorial gets the fixed viewport, not the row that slides inside it.
  team->parentSelectHeroObjectTut = viewport;

  engine::Button* start = ui_widgets::CaptionButton("ButtonPlayGame", root, {1.f, 0.f}, {-40.f, 20.f}, {360.f, 130.f},
                                                     SelectHeroManager::kStartKey, 52, kStartColor);
  // Takes the caption from the button's first child, so it relies on CaptionButton placing its
  // label there. Another child put in front of it would break this lookup.
  team->btnStartText =
      start->GetGameObject()->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<engine::Text>();
  team->buttonStartGameTut = start->GetGameObject();
  engine::Ref<SelectHeroManager> self(team);
  start->AddListener([self] {
    if (SelectHeroManager* t = self.Get()) t->ButtonPlayGame();
  });
  return team;
}

}  // namespace hub_layout
