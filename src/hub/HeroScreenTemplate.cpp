// The hero screen "Bot/PanelHero" and its grid card: a tab column on the left, the grid frame
// (filters, a scrolling three-column grid, the chosen hero's display) and the detail frame (the
// hero with its arrows, the tab holder on the right), then the star-up, slot-unlock and story
// dialogs and the level-up effect above everything.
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
#include "hub/ButtonBinding.h"
#include "hub/ButtonHeroInHero.h"
#include "hub/HeroContent.h"
#include "hub/HeroLayout.h"
#include "engine/ui/UiWidgets.h"
#include "hub/MainManager.h"
#include "hub/PanelHero.h"

namespace hero_content {

namespace {

using engine::Button;
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Text;
using engine::Transform;
using engine::Vector2;
using namespace hero_layout;

// The card's inner offsets below are worked out for this size, so changing it means moving the
// portrait, the mark and the strip too.
constexpr Vector2 kCard{130.f, 130.f};
constexpr float kCardGap = 14.f;  // rows 144 apart

// One grid card: the frame, the portrait inset in it, the choice mark and the fragment strip.
GameObject* BuildHeroCard(Transform* parent) {
  // The zero position is only a start: the grid layout of the parent places the card in its cell.
  GameObject* root = ui_widgets::Box("HeroCard", parent, {0.f, 1.f}, {0.f, 0.f}, kCard);
  auto* card = root->AddComponent<ButtonHeroInHero>();
  card->borderHeroImage = ui_widgets::Fill(root, Color::White());
  Transform* t = root->GetTransform();
  // Inset by 10 on each side: 10 + 110 + 10 = 130, so the frame image shows around the portrait as
  // a border.
  card->headHeroImage = ImageAt("headHeroImage", t, 10.f, 10.f, {110.f, 110.f}, "");
  GameObject* mark = TopLeft("chooseObject", t, 84.f, 4.f, {42.f, 42.f});
  ui_widgets::Fill(mark, {0.2f, 0.85f, 0.3f, 1.f});
  mark->SetActive(false);
  card->chooseObject = mark;
  // The strip lies flush with the card's lower edge, 86 + 44 = 130. Its icon and count are its
  // children, so hiding the strip hides all three together.
  GameObject* strip = TopLeft("fragmentObject", t, 0.f, 86.f, {130.f, 44.f});
  ui_widgets::Fill(strip, {0.f, 0.f, 0.f, 0.75f});
  card->fragmentObject = strip;
  card->fragmentImage = ImageAt("fragmentImage", strip->GetTransform(), 2.f, 4.f, {36.f, 36.f}, "");
  card->numberFragmentText =
      TextAt("numberFragmentText", strip->GetTransform(), 38.f, 0.f, {92.f, 44.f}, "", 28, Color::White());
  OnClick(root->AddComponent<Button>(), card, &ButtonHeroInHero::ButtonClick);
  return root;
}

// A tab of the left column: its image with an icon in the middle and the caption beneath.
Button* TabButton(const std::string& name, Transform* parent, float top, const char* key, PanelHero& panel, int k) {
  // `k` is the tab's index in the panel's arrays, and the caller must give each tab its own, or a
  // later tab would overwrite an earlier one's images. The button is returned without a listener,
  // because the bag tab is bound differently from the other two.
  Image* image = ImageAt(name, parent, 20.f, top, {220.f, 160.f}, panel.spriteButton[0]);
  Transform* t = image->GetTransform();
  panel.buttonImage[static_cast<std::size_t>(k)] = image;
  // The icon sprites lie two to a tab, and the first of each pair is used here: tab 2 starts with
  // entry 4. The array therefore has to hold a full pair for every tab.
  panel.iconButtonTab[static_cast<std::size_t>(k)] =
      ImageAt("Icon", t, 25.f, 30.f, {170.f, 84.f}, panel.spriteButtonTab[static_cast<std::size_t>(2 * k)]);
  TextAt("Caption", t, 0.f, 114.f, {220.f, 46.f}, key, 30, kDarkColor);
  return image->GetGameObject()->AddComponent<Button>();
}

// Fills the column left of both frames: tabs are 160 high and 180 apart, leaving gaps of 20, and
// they end at x 240 where the frames' content begins at 260. Indexes 0, 1 and 2 run from top to
// bottom.
void BuildTabs(Transform* root, PanelHero& panel) {
  OnClick(TabButton("ButtonTabHeroes", root, 150.f, "Main/hero_tab_heroes", panel, 0), &panel,
          &PanelHero::ButtonOpenFragmentHero);
  Button* skills = TabButton("ButtonTabSpecialSkill", root, 330.f, "Main/hero_tab_skills", panel, 1);
  OnClick(skills, &panel, &PanelHero::ButtonOpenFragmentSpecialSkill);
  panel.buttonSpecialSkillTut = skills->GetGameObject();
  // The gem bag is opened once its tab is registered; until then the button says so.
  Button* bag = TabButton("ButtonTabBag", root, 510.f, "Main/hero_tab_gems", panel, 2);
  // The callback holds a Ref instead of the raw pointer, so a tap arriving after the panel is gone
  // finds null and does nothing.
  engine::Ref<PanelHero> ref(&panel);
  ButtonBinding::Bind(
      bag, panel.strBGBag,
      [ref] {
        if (PanelHero* p = ref.Get()) p->ButtonOpenBag();
      },
      [] {
        if (MainManager* main = MainManager::Instance.Value().get())
          main->CreateDialogNotification(MainManager::kComingSoonKey);
      });
}

void BuildStars(Transform* parent, float left, float top, float size, PanelHero& panel,
                std::array<engine::Ref<Image>, 3>& stars) {
  // Stars step by their size plus 10. The grid display passes left 480 and size 100, giving 480,
  // 590 and 700; the detail view passes 320 and 90, giving 320, 420 and 520. All of them start
  // with the first star sprite.
  for (int i = 0; i < 3; ++i) {
    stars[static_cast<std::size_t>(i)] =
        ImageAt("Star" + std::to_string(i + 1), parent, left + static_cast<float>(i) * (size + 10.f), top, {size, size},
                panel.starSprite[0]);
  }
}

// Builds the view that is showing when the screen opens: this frame stays active, while
// BuildDetailFrame hides its own. Both are full-size siblings under the root, and the panel gets a
// reference to each.
void BuildGridFrame(Transform* root, PanelHero& panel) {
  GameObject* frame = ui_widgets::FullScreen("frameHero", root);
  panel.frameHero = frame;
  Transform* f = frame->GetTransform();
  // The grid slides in to local x -200 of this holder, which sits 760 units from the left.
  GameObject* holder = ui_widgets::Box("LeftHolder", f, {0.f, 1.f}, {760.f, -600.f}, {0.f, 0.f});
  // The holder has no size, so this offset is counted from its point: the centre lies at 760 - 200
  // = 560 and the 600-wide frame covers x 260 to 860. Vertically it is centred 600 below the top
  // and covers 140 to 1060, level with the display beside it.
  GameObject* left = ui_widgets::Box("leftFrame", holder->GetTransform(), {0.5f, 0.5f}, {PanelHero::kSlideRestX, 0.f},
                                      {600.f, 920.f});
  ui_widgets::Fill(left, kFrameColor);
  panel.leftFrame = left->GetTransform();
  Transform* l = left->GetTransform();
  // The row number is also the index into buttonImage1, so reordering the rows changes which image
  // the panel finds under each index.
  const struct {
    const char* name;
    const char* key;
    void (PanelHero::*operation)();
  } filters[4] = {{"ButtonAllHero", "Main/hero_filter_all", &PanelHero::ButtonAllHero},
                  {"ButtonGroupHero1", "Main/hero_filter_group_1", &PanelHero::ButtonGroupHero1},
                  {"ButtonGroupHero2", "Main/hero_filter_group_2", &PanelHero::ButtonGroupHero2},
                  {"ButtonGroupHero3", "Main/hero_filter_group_3", &PanelHero::ButtonGroupHero3}};
  for (int i = 0; i < 4; ++i) {
    // Four buttons 140 wide at a step of 146 start at 11, 157, 303 and 449. The last ends at 589,
    // which leaves the same margin of 11 in the 600-wide frame.
    Button* button = ButtonAt(filters[i].name, l, 11.f + static_cast<float>(i) * 146.f, 12.f, {140.f, 100.f},
                              filters[i].key, kButtonColor, 30);
    // This relies on the caption button carrying its background Image on the same object as its
    // Button.
    panel.buttonImage1[static_cast<std::size_t>(i)] = button->GetGameObject()->GetComponent<Image>();
    OnClick(button, &panel, filters[i].operation);
  }
  GameObject* viewport = TopLeft("GridView", l, 60.f, 130.f, {480.f, 776.f});
  ui_widgets::Fill(viewport, {0.7f, 0.62f, 0.5f, 1.f});
  auto* scroll = viewport->AddComponent<engine::ScrollView>();
  scroll->SetHorizontal(false);
  GameObject* content = TopLeft("parentButtonHero", viewport->GetTransform(), 0.f, 0.f, {480.f, 20.f});
  // The viewport's width holds three columns: 27 + 3 * 130 + 2 * 14 = 445 fits into 480, while a
  // fourth would need 589. A change to the card, gap or padding has to keep that sum in range.
  content->AddComponent<engine::LayoutGroup>(engine::LayoutGroupDef{.kind = engine::LayoutKind::Grid,
                                                                    .padding = {.left = 27.f, .top = 10.f},
                                                                    .spacing = {kCardGap, kCardGap},
                                                                    .cellSize = kCard});
  // The panel's card parent and the scrolled content are one and the same rectangle, so cards put
  // under it move with the scrolling.
  panel.parentButtonHero = ui_widgets::RectOf(content);
  scroll->SetContent(ui_widgets::RectOf(content));
  // No card is built here; the template only pairs a name with the builder for the cards made
  // later.
  panel.heroButtonTemplate = engine::Template{"HeroCard", BuildHeroCard};

  // The chosen hero's display.
  GameObject* display = TopLeft("GridDisplay", f, 920.f, 140.f, {980.f, 920.f});
  ui_widgets::Fill(display, kPanelColor);
  Transform* d = display->GetTransform();
  // Built without skeleton data, since no hero is chosen yet; the same goes for the empty name
  // beside it.
  panel.animFragmentHero = SkeletonAt("animFragmentHero", d, 60.f, 60.f, {380.f, 520.f}, "");
  panel.nameFragmentHeroText = TextAt("nameFragmentHeroText", d, 480.f, 60.f, {460.f, 70.f}, "", 44, kDarkColor,
                                      engine::TextAlignment::MiddleLeft);
  panel.typeHeroImage1 = ImageAt("typeHeroImage1", d, 480.f, 160.f, {110.f, 110.f}, panel.typeHeroSprite[0]);
  // The two entries of effectTypeHero belong to different views: 0 is this display, 1 the detail
  // frame. Likewise starImage1 and typeHeroImage1 are here, starImage2 and typeHeroImage2 there.
  panel.effectTypeHero[0] = ImageAt("effectTypeHero", d, 610.f, 160.f, {110.f, 110.f}, panel.effectTypeHeroSprite[0]);
  BuildStars(d, 480.f, 310.f, 100.f, panel, panel.starImage1);
  Button* stats =
      ButtonAt("ButtonOpenStats", d, 480.f, 460.f, {340.f, 120.f}, "Main/hero_btn_stats_stats", kConfirmColor, 40);
  panel.btnStats = stats;
  panel.btnStatsImage = stats->GetGameObject()->GetComponent<Image>();
  // Looks the text up by the child name "Caption" that the caption button gives it; renaming that
  // child would break this chain, which has no null check.
  panel.nameBtnStatsText = stats->GetTransform()->Find("Caption")->GetGameObject()->GetComponent<Text>();
  panel.buttonStatsTut = stats->GetGameObject();
  OnClick(stats, &panel, &PanelHero::ButtonOpenStats);
}

void BuildDetailFrame(Transform* root, PanelHero& panel) {
  GameObject* frame = ui_widgets::FullScreen("frameSpecialSkillAndBag", root);
  panel.frameSpecialSkillAndBag = frame;
  Transform* f = frame->GetTransform();
  GameObject* hero = TopLeft("HeroView", f, 260.f, 140.f, {640.f, 920.f});
  ui_widgets::Fill(hero, kFrameColor);
  Transform* h = hero->GetTransform();
  panel.nameText = TextAt("nameText", h, 20.f, 20.f, {600.f, 64.f}, "", 44, kDarkColor);
  panel.levelText = TextAt("levelText", h, 20.f, 90.f, {600.f, 48.f}, "", 34, kDarkColor);
  // Centred in the 640-wide view, from 160 to 480. The arrows end at 148 and begin at 492, so they
  // stay 12 clear of the hero on both sides.
  panel.animSpecialAndBag = SkeletonAt("animSpecialAndBag", h, 160.f, 150.f, {320.f, 430.f}, "");
  Button* leftArrow = ButtonAt("ButtonLeft", h, 8.f, 310.f, {140.f, 110.f}, "Main/hero_btn_left", kButtonColor, 40);
  Button* rightArrow =
      ButtonAt("ButtonRight", h, 492.f, 310.f, {140.f, 110.f}, "Main/hero_btn_right", kButtonColor, 40);
  OnClick(leftArrow, &panel, &PanelHero::ButtonLeft);
  OnClick(rightArrow, &panel, &PanelHero::ButtonRight);
  // The order is left, then right, and index-based use of the pair depends on it.
  panel.buttonLeftRight = {leftArrow, rightArrow};
  panel.typeHeroImage2 = ImageAt("typeHeroImage2", h, 40.f, 610.f, {100.f, 100.f}, panel.typeHeroSprite[0]);
  panel.effectTypeHero[1] = ImageAt("effectTypeHero", h, 150.f, 610.f, {100.f, 100.f}, panel.effectTypeHeroSprite[0]);
  BuildStars(h, 320.f, 615.f, 90.f, panel, panel.starImage2);
  GameObject* locked = TopLeft("notUnlockObject", h, 120.f, 760.f, {400.f, 90.f});
  ui_widgets::Fill(locked, kStripColor);
  ui_widgets::Label("Caption", locked->GetTransform(), {0.5f, 0.5f}, {0.f, 0.f}, {400.f, 90.f},
                     "Main/hero_ui_hero_locked", 40, Color::White());
  panel.notUnlockObject = locked;
  // The holder takes the same rectangle as GridDisplay in the other frame, 980 x 920 at (920,
  // 140), so the right side keeps its place when the view changes. Tabs lay out their content in
  // kTabSize coordinates and depend on this size.
  panel.rightFrameParent = TopLeft("rightFrameParent", f, kTabLeft, kTabTop, kTabSize)->GetTransform();
  // Hidden only after its parts are stored; the references stay valid while the frame is inactive.
  frame->SetActive(false);
}

// Title, then the buttons at the bottom of a dialog box: confirm (when given) and close.
Button* DialogButtons(Transform* box, Vector2 size, const char* confirmName, void (PanelHero::*confirm)(),
                      const char* closeName, void (PanelHero::*close)(), PanelHero& panel) {
  // The buttons are 120 high, so starting 150 above the lower edge leaves 30 beneath them.
  const float top = size.y - 150.f;
  Button* ok = nullptr;
  if (confirmName) {
    ok = ButtonAt(confirmName, box, size.x / 2.f - 300.f, top, {280.f, 120.f}, "Main/hero_btn_confirm", kConfirmColor,
                  40);
    OnClick(ok, &panel, confirm);
  }
  // With a confirm button the pair is centred around a gap of 40: in a 1000-wide box confirm
  // covers 200 to 480 and close 520 to 800. Alone, close is centred: 460 to 740 in a 1200-wide
  // box.
  const float closeLeft = confirmName ? size.x / 2.f + 20.f : size.x / 2.f - 140.f;
  OnClick(ButtonAt(closeName, box, closeLeft, top, {280.f, 120.f}, "Main/btn_close", kCloseColor, 40), &panel, close);
  // Null when no confirm name was given, so only callers that pass one may use the result
  // directly.
  return ok;
}

void BuildDialogs(Transform* root, PanelHero& panel) {
  constexpr Vector2 kBox{1000.f, 620.f};
  GameObject* star = ModalDialog("panelStarUp", root, kBox);
  Transform* s = star->GetTransform();
  TextAt("Title", s, 0.f, 30.f, {kBox.x, 70.f}, "Main/hero_star_up_title", 48, kDarkColor);
  TextAt("Price", s, 0.f, 120.f, {kBox.x, 60.f}, "Main/hero_star_up_price", 36, kDarkColor);
  panel.fragmentActiveSkillImage = ImageAt("fragmentActiveSkillImage", s, 330.f, 210.f, {150.f, 150.f}, "");
  panel.numberFragmentText = TextAt("numberFragmentText", s, 510.f, 235.f, {200.f, 100.f}, "", 56, kDarkColor,
                                    engine::TextAlignment::MiddleLeft);
  panel.buttonStarUpTut = DialogButtons(s, kBox, "ButtonConfirmStarUp", &PanelHero::ButtonUpgradeStar,
                                        "ButtonCloseStarUp", &PanelHero::ButtonCloseStarUp, panel)
                              ->GetGameObject();
  // The panel keeps the dimmed dialog, not the box `s`: the dialog is what ModalDialog left
  // inactive, and toggling it shows or hides the dimming and the box together. The two dialogs
  // below do the same.
  panel.panelStarUp = s->Parent()->GetGameObject();

  GameObject* unlock = ModalDialog("panelActiveSkill", root, kBox);
  Transform* u = unlock->GetTransform();
  TextAt("Title", u, 0.f, 30.f, {kBox.x, 70.f}, "Main/hero_unlock_slot_title", 48, kDarkColor);
  TextAt("Description", u, 60.f, 120.f, {kBox.x - 120.f, 130.f}, "Main/hero_unlock_slot_des", 32, kDarkColor);
  ImageAt("GoldIcon", u, 330.f, 270.f, {110.f, 110.f}, "Icon/gold");
  // The price belongs to the dialog's art, as on a printed sign.
  TextAt("Price", u, 460.f, 270.f, {260.f, 110.f}, "", 64, kDarkColor, engine::TextAlignment::MiddleLeft)
      ->SetText("5000");
  panel.buttonEvoutionTut = DialogButtons(u, kBox, "ButtonConfirmUnlockSlot", &PanelHero::ButtonActiveSkill,
                                          "ButtonCloseUnlockSlot", &PanelHero::ButtonCloseActiveSkill, panel)
                                ->GetGameObject();
  panel.panelActiveSkill = u->Parent()->GetGameObject();

  constexpr Vector2 kStory{1200.f, 760.f};
  GameObject* story = ModalDialog("panelInfoHero", root, kStory);
  Transform* i = story->GetTransform();
  panel.headInfoHeroImage = ImageAt("headInfoHeroImage", i, 60.f, 60.f, {200.f, 200.f}, "");
  panel.nameInfoHeroText =
      TextAt("nameInfoHeroText", i, 300.f, 100.f, {840.f, 80.f}, "", 48, kDarkColor, engine::TextAlignment::MiddleLeft);
  panel.desInfoHeroText =
      TextAt("desInfoHeroText", i, 60.f, 290.f, {1080.f, 290.f}, "", 34, kDarkColor, engine::TextAlignment::UpperLeft);
  // Without a confirm name the null operation is never bound, and the box gets just a close
  // button.
  DialogButtons(i, kStory, nullptr, nullptr, "ButtonCloseInfoHero", &PanelHero::ButtonCloseInfoHero, panel);
  panel.panelInfoHero = i->Parent()->GetGameObject();

  // The level-up effect plays over the hero in the detail view.
  engine::SkeletonGraphic* effect =
      SkeletonAt("animEffectLevelUp", root, 360.f, 290.f, {440.f, 440.f}, PanelHero::kLevelUpEffectPath);
  // The effect belongs to the root rather than to the detail frame, so hiding that frame does not
  // hide it. Its centre at x 360 + 220 = 580 matches the hero's, 260 + 160 + 160 = 580.
  effect->GetGameObject()->SetActive(false);
  panel.animEffectLevelUp = effect;
}

}  // namespace

GameObject* BuildPanelHero(Transform* parent) {
  GameObject* root = ui_widgets::FullScreen("PanelHero", parent);
  ui_widgets::Fill(root, {0.72f, 0.88f, 0.62f, 1.f});
  // The component must exist before the builders run: they read its default sprites and write
  // their controls into its fields. Until the last builder returns, some of those references are
  // still unset.
  auto* panel = root->AddComponent<PanelHero>();
  Transform* t = root->GetTransform();
  // The calls fix the sibling order, and with it what lies on top: the dialogs must come after
  // both frames to cover them.
  BuildTabs(t, *panel);
  BuildGridFrame(t, *panel);
  BuildDetailFrame(t, *panel);
  BuildDialogs(t, *panel);
  return root;
}

}  // namespace hero_content
