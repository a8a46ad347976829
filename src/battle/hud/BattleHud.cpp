// The battle HUD's layout on the 1920 x 1080 canvas, and its templates. Every element the HUD
// holds is wired here by the name of its field; buttons are named after the operation they call.
//
// Draw order is creation order: the top bars, the skill bar and the pause button first, then the
// pause, win, loss and tutorial panels, and last uiParent, under which the boss warning, the
// challenge and PvP panels and the loading overlay appear above everything else.
#include <array>
#include <cstddef>
#include <string>

#include "battle/BattleContent.h"
#include "battle/BattleStyle.h"
#include "battle/skills/SkillLabel.h"
#include "battle/hud/UIGameManager.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/BlockingPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiWidgets.h"

namespace battle_content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using ui_widgets::Box;
using ui_widgets::Fill;
using ui_widgets::FullScreen;
using namespace battle_style;

constexpr Color kBarBack{0.f, 0.f, 0.f, 0.7f};
constexpr Color kHealth{0.3f, 0.85f, 0.3f, 1.f};
constexpr Color kRage{0.25f, 0.6f, 1.f, 1.f};
constexpr Color kBossHealth{0.9f, 0.2f, 0.15f, 1.f};
constexpr Color kBossRage{1.f, 0.65f, 0.1f, 1.f};
constexpr int kTutPanelSorting = 50;      // above the HUD (10) and its result panels
constexpr int kTutHighlightSorting = 60;  // above the tutorial panel

engine::Text* Label(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                    const char* key, int fontSize, Color color = Color::White()) {
  return ui_widgets::Label(name, parent, anchor, position, size, key, fontSize, color);
}

// A bar: a dark back and a filled image over it, which the unit binds.
engine::Image* Bar(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                   Color color) {
  GameObject* back = Box(name + "Back", parent, anchor, position, size);
  Fill(back, kBarBack);
  GameObject* fill = FullScreen(name, back->GetTransform());
  engine::Image* image = Fill(fill, color);
  image->SetType(engine::ImageType::Filled);
  image->SetFillMethod(engine::FillMethod::Horizontal);
  return image;
}

engine::Button* ResultButton(const char* name, Transform* parent, Vector2 position, const char* key,
                             engine::Ref<UIGameManager> hud, void (UIGameManager::*operation)()) {
  engine::Button* button =
      ui_widgets::CaptionButton(name, parent, {0.5f, 0.f}, position, {300.f, 110.f}, key, 40, kButton);
  button->AddListener([hud, operation] {
    if (UIGameManager* owner = hud.Get()) (owner->*operation)();
  });
  return button;
}

struct Portrait {
  GameObject* slot = nullptr;
  engine::Image* avatar = nullptr;
  engine::Text* level = nullptr;
  engine::Image* health = nullptr;
  engine::Image* rage = nullptr;
};

constexpr Vector2 kPortraitSize{440.f, 130.f};
constexpr float kPortraitStep = 145.f;

// One portrait block: avatar, level, health and rage bars. `right` mirrors it for the right side.
Portrait MakePortrait(const std::string& name, Transform* group, int slot, bool right) {
  Portrait p;
  Vector2 corner{right ? 1.f : 0.f, 1.f};
  p.slot =
      Box(name + std::to_string(slot), group, corner, {0.f, -kPortraitStep * static_cast<float>(slot)}, kPortraitSize);
  // The block is drawn after anything already under the slot (the skill banner hides behind it).
  GameObject* block = FullScreen("portrait", p.slot->GetTransform());
  Fill(block, kPanelColor);
  Transform* at = block->GetTransform();
  Vector2 side{right ? 1.f : 0.f, 0.5f};
  float inward = right ? -1.f : 1.f;
  GameObject* avatar = Box("avatarHeroImage", at, side, {8.f * inward, 0.f}, {114.f, 114.f});
  p.avatar = Fill(avatar, Color::White());
  p.level = Label("levelHeroText", avatar->GetTransform(), {0.5f, 0.f}, {0.f, 0.f}, {114.f, 40.f}, "", 30);
  p.level->SetText("1");
  p.health = Bar("healthBarHeroImage", at, side, {135.f * inward, 22.f}, {290.f, 34.f}, kHealth);
  p.rage = Bar("rageBarHeroImage", at, side, {135.f * inward, -24.f}, {290.f, 22.f}, kRage);
  p.rage->SetFillAmount(0.f);  // rage starts empty; health full
  if (right) {
    p.health->SetFillOrigin(engine::FillOrigin::End);
    p.rage->SetFillOrigin(engine::FillOrigin::End);
  }
  return p;
}

// The skill banner of one slot, under the slot before its block so that it hides behind the
// portrait at its rest x and shows beside it when slid out. Its holder doubles its size, so the
// banner's slide of 152 units covers 304 on the canvas.
SkillLabel* MakeSkillBanner(Transform* slot) {
  GameObject* holder = Box("labelTxtSkill", slot, {1.f, 0.5f}, {0.f, 0.f}, {0.f, 0.f});
  holder->GetTransform()->SetLocalScale({2.f, 2.f, 1.f});
  GameObject* banner =
      Box("labelSkill", holder->GetTransform(), {0.5f, 0.5f}, {SkillLabel::kHiddenX, 0.f}, {150.f, 34.f});
  engine::Image* image = Fill(banner, Color::White());
  auto* label = holder->AddComponent<SkillLabel>();
  for (std::size_t group = 0; group < label->_spriteLabel.size(); ++group) {
    label->_spriteLabel[group] = kSkillBannerPrefix + std::to_string(group + 1);
  }
  image->SetSprite(label->_spriteLabel[0]);
  GameObject* textObject = FullScreen("labelText", banner->GetTransform());
  auto* text = textObject->AddComponent<engine::Text>();
  text->SetFontSize(16);  // 32 on the canvas
  text->SetAlignment(engine::TextAlignment::MiddleCenter);
  text->SetColor(Color::Black());
  label->_labelSkill = image;
  label->_labelText = text;
  return label;
}

void BuildStageTop(UIGameManager* hud, Transform* canvas) {
  GameObject* top = FullScreen("topGamePlayObject", canvas);
  hud->topGamePlayObject = top;
  Transform* at = top->GetTransform();

  GameObject* bgStage = Box("bgStage", at, {0.5f, 1.f}, {0.f, -10.f}, {640.f, 100.f});
  Fill(bgStage, kPanelColor);
  hud->bgStage = bgStage;
  hud->stageNumberText = Label("stageNumberText", at, {0.5f, 1.f}, {-150.f, -20.f}, {260.f, 80.f}, "", 60, kGold);
  GameObject* wave = Box("waveObject", at, {0.5f, 1.f}, {150.f, -20.f}, {260.f, 80.f});
  hud->waveObject = wave;
  hud->waveNumberText = Label("waveNumberText", wave->GetTransform(), {0.5f, 0.5f}, {0.f, 0.f}, {260.f, 80.f}, "", 60);

  GameObject* bgBoss = Box("bgBoss", at, {0.5f, 1.f}, {0.f, -118.f}, {820.f, 130.f});
  Fill(bgBoss, {0.35f, 0.05f, 0.05f, 0.85f});
  GameObject* head = Box("headBossImage", bgBoss->GetTransform(), {0.f, 0.5f}, {10.f, 0.f}, {110.f, 110.f});
  hud->headBossImage = Fill(head, Color::White());
  hud->healthBarBossImage =
      Bar("healthBarBossImage", bgBoss->GetTransform(), {0.f, 0.5f}, {135.f, 20.f}, {665.f, 38.f}, kBossHealth);
  hud->rageBarBossImage =
      Bar("rageBarBossImage", bgBoss->GetTransform(), {0.f, 0.5f}, {135.f, -26.f}, {665.f, 24.f}, kBossRage);
  hud->rageBarBossImage->SetFillAmount(0.f);
  bgBoss->SetActive(false);
  hud->bgBoss = bgBoss;

  // One group, which the first battle highlights.
  GameObject* group = Box("heroPortraits", at, {0.f, 1.f}, {20.f, -20.f}, {kPortraitSize.x, 3.f * kPortraitStep});
  for (int slot = 0; slot < UIGameManager::kSlots; ++slot) {
    std::size_t i = static_cast<std::size_t>(slot);
    // The slot box first, the banner under it, then the block over the banner.
    GameObject* slotBox = Box("heroSlot" + std::to_string(slot), group->GetTransform(), {0.f, 1.f},
                              {0.f, -kPortraitStep * static_cast<float>(slot)}, kPortraitSize);
    hud->labelTxtSkill[i] = MakeSkillBanner(slotBox->GetTransform());
    Portrait p = MakePortrait("heroPortrait", slotBox->GetTransform(), 0, false);
    hud->avatarHeroImage[i] = p.avatar;
    hud->levelHeroText[i] = p.level;
    hud->healthBarHeroImage[i] = p.health;
    hud->rageBarHeroImage[i] = p.rage;
  }
  hud->chidrenTut[0] = group;
  hud->preParentTut[0] = at;
}

void BuildPvPTop(UIGameManager* hud, Transform* canvas) {
  GameObject* top = FullScreen("topPvPObject", canvas);
  hud->topPvPObject = top;
  Transform* at = top->GetTransform();
  GameObject* player = Box("playerPortraits", at, {0.f, 1.f}, {20.f, -20.f}, {kPortraitSize.x, 3.f * kPortraitStep});
  GameObject* enemy = Box("enemyPortraits", at, {1.f, 1.f}, {-20.f, -20.f}, {kPortraitSize.x, 3.f * kPortraitStep});
  for (int slot = 0; slot < UIGameManager::kSlots; ++slot) {
    std::size_t i = static_cast<std::size_t>(slot);
    Portrait mine = MakePortrait("playerPortrait", player->GetTransform(), slot, false);
    hud->playerAvatarPvPImage[i] = mine.avatar;
    hud->playerLevelPvPText[i] = mine.level;
    hud->playerHealthPvPImage[i] = mine.health;
    hud->playerRageBarImage[i] = mine.rage;
    Portrait theirs = MakePortrait("enemyPortrait", enemy->GetTransform(), slot, true);
    hud->enemyAvatarPvPImage[i] = theirs.avatar;
    hud->enemyLevelPvPText[i] = theirs.level;
    hud->enemyHealthPvPImage[i] = theirs.health;
    hud->enemyRageBarImage[i] = theirs.rage;
  }
  top->SetActive(false);
}

// A modal panel: a dimmed full-screen layer that takes every tap, with a centred box.
GameObject* ModalPanel(const char* name, Transform* canvas, Vector2 boxSize, GameObject** box) {
  GameObject* panel = FullScreen(name, canvas);
  Fill(panel, kDim);
  panel->AddComponent<engine::BlockingPanel>();
  *box = Box("box", panel->GetTransform(), {0.5f, 0.5f}, {0.f, 0.f}, boxSize);
  Fill(*box, kPanelColor);
  return panel;
}

// The icon of item `id` from the items table; none without a store or row.
std::string ItemIcon(int id) {
  const auto& store = DataManager::Instance.Value();
  if (!store) return {};
  const auto& rows = store->produceDataGet.lstProduce;
  return id >= 1 && id <= static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(id - 1)].pathAsset
                                                        : std::string();
}

// One reward line of the win panel: an icon and its count, "0" until the win fills it.
GameObject* RewardLine(const char* name, Transform* box, float y, const std::string& icon, engine::Image** iconImage,
                       engine::Text** count) {
  GameObject* line = Box(name, box, {0.5f, 1.f}, {0.f, y}, {520.f, 80.f});
  GameObject* iconObject = Box("icon", line->GetTransform(), {0.f, 0.5f}, {0.f, 0.f}, {80.f, 80.f});
  engine::Image* image = Fill(iconObject, Color::White());
  image->SetSprite(icon);
  if (iconImage) *iconImage = image;
  *count = Label("count", line->GetTransform(), {0.f, 0.5f}, {110.f, 0.f}, {400.f, 80.f}, "", 52, kGold);
  (*count)->SetAlignment(engine::TextAlignment::MiddleLeft);
  (*count)->SetText("0");
  return line;
}

void BuildPanels(UIGameManager* hud, Transform* canvas) {
  engine::Ref<UIGameManager> self(hud);
  GameObject* box = nullptr;

  GameObject* pause = ModalPanel("panelPause", canvas, {700.f, 420.f}, &box);
  Label("title", box->GetTransform(), {0.5f, 1.f}, {0.f, -40.f}, {600.f, 110.f}, kTxtPause, 72);
  ResultButton("ButtonContinue", box->GetTransform(), {0.f, 50.f}, kTxtContinue, self, &UIGameManager::ButtonContinue);
  pause->SetActive(false);
  hud->panelPause = pause;

  GameObject* win = ModalPanel("panelWin", canvas, {1080.f, 720.f}, &box);
  Transform* winBox = box->GetTransform();
  Label("title", winBox, {0.5f, 1.f}, {0.f, -30.f}, {900.f, 110.f}, kTxtVictory, 80, kGold);
  engine::Image* fragmentIcon = nullptr;
  engine::Text* count = nullptr;
  GameObject* fragment = RewardLine("fragmentGameObject", winBox, -160.f, "", &fragmentIcon, &count);
  hud->fragmentImage = fragmentIcon;
  hud->fragmentNumberText = count;
  fragment->SetActive(false);
  hud->fragmentGameObject = fragment;
  GameObject* diamond = RewardLine("diamondGameObject", winBox, -250.f, ItemIcon(3), nullptr, &count);
  hud->diamondNumberText = count;
  diamond->SetActive(false);
  hud->diamondGameObject = diamond;
  RewardLine("goldLine", winBox, -340.f, ItemIcon(2), nullptr, &count);
  hud->goldNumberText = count;
  RewardLine("cookiesLine", winBox, -430.f, ItemIcon(5), nullptr, &count);
  hud->cookiesNumberText = count;
  engine::Button* home = ResultButton("ButtonHome", winBox, {-340.f, 40.f}, kTxtHome, self, &UIGameManager::ButtonHome);
  ResultButton("ButtonNextLevel", winBox, {0.f, 40.f}, kTxtNextLevel, self, &UIGameManager::ButtonNextLevel);
  ResultButton("ButtonHero", winBox, {340.f, 40.f}, kTxtHero, self, &UIGameManager::ButtonHero);
  hud->buttonHomeWinObject = home->GetGameObject();
  hud->buttonHomeTut = home->GetGameObject();
  hud->parentButtonHomeTut = winBox;
  win->SetActive(false);
  hud->panelWin = win;

  GameObject* lose = ModalPanel("panelLose", canvas, {900.f, 460.f}, &box);
  Label("title", box->GetTransform(), {0.5f, 1.f}, {0.f, -40.f}, {800.f, 110.f}, kTxtDefeat, 80,
        {1.f, 0.45f, 0.4f, 1.f});
  ResultButton("ButtonHome", box->GetTransform(), {-200.f, 50.f}, kTxtHome, self, &UIGameManager::ButtonHome);
  ResultButton("ButtonHero", box->GetTransform(), {200.f, 50.f}, kTxtHero, self, &UIGameManager::ButtonHero);
  lose->SetActive(false);
  hud->panelLose = lose;
}

// The tutorial's panel, instruction box, speech bubbles and highlight parents; hidden until the
// scripted first battle uses them. The panel dims everything of the HUD, result panels included;
// the highlight parents draw above it, and a raised object (TutManager.AddCanvas) above both.
void BuildTutorial(UIGameManager* hud, Transform* canvas) {
  engine::Ref<UIGameManager> self(hud);
  GameObject* panel = FullScreen("panelTut", canvas);
  auto* panelCanvas = panel->AddComponent<engine::Canvas>();
  panelCanvas->SetOverrideSorting(true);
  panelCanvas->SetSortingOrder(kTutPanelSorting);
  Fill(panel, kDim);
  panel->AddComponent<engine::BlockingPanel>();
  panel->AddComponent<engine::Button>()->AddListener([self] {
    if (UIGameManager* owner = self.Get()) owner->ButtonPanelTut();
  });
  Transform* at = panel->GetTransform();
  GameObject* dialog = Box("dialogTutObject", at, {0.5f, 0.f}, {0.f, 220.f}, {1200.f, 180.f});
  Fill(dialog, kPanelColor);
  hud->tutText = Label("tutText", dialog->GetTransform(), {0.5f, 0.5f}, {0.f, 0.f}, {1140.f, 160.f}, "", 40);
  dialog->SetActive(false);
  hud->dialogTutObject = dialog;
  for (std::size_t i = 0; i < hud->dialogSaidObject.size(); ++i) {
    GameObject* bubble = Box("dialogSaidObject" + std::to_string(i + 1), at, {0.f, 1.f},
                             {480.f, -40.f - 145.f * static_cast<float>(i)}, {700.f, 120.f});
    Fill(bubble, {1.f, 1.f, 1.f, 0.95f});
    hud->saidText[i] =
        Label("saidText", bubble->GetTransform(), {0.5f, 0.5f}, {0.f, 0.f}, {660.f, 110.f}, "", 34, Color::Black());
    bubble->SetActive(false);
    hud->dialogSaidObject[i] = bubble;
  }
  GameObject* highlight = FullScreen("tutHighlight", canvas);
  auto* highlightCanvas = highlight->AddComponent<engine::Canvas>();
  highlightCanvas->SetOverrideSorting(true);
  highlightCanvas->SetSortingOrder(kTutHighlightSorting);
  for (std::size_t i = 0; i < hud->curParentTut.size(); ++i) {
    hud->curParentTut[i] =
        FullScreen("curParentTut" + std::to_string(i + 1), highlight->GetTransform())->GetTransform();
  }
  panel->SetActive(false);
  hud->panelTut = panel;
}

engine::GameObject* BuildBossWarning(Transform* parent) {
  GameObject* banner = Box("BossWarning", parent, {0.5f, 0.5f}, {0.f, 0.f}, {1300.f, 190.f});
  Fill(banner, {0.7f, 0.05f, 0.05f, 0.85f});
  Label("txtBossWarning", banner->GetTransform(), {0.5f, 0.5f}, {0.f, 0.f}, {1260.f, 170.f}, kTxtBossWarning, 96);
  return banner;
}

}  // namespace

UIGameManager* BuildHud() {
  GameObject* canvas = GameObject::Create<engine::RectTransform>("UIGameManager");
  canvas->AddComponent<engine::Canvas>()->SetSortingOrder(10);
  auto* hud = canvas->AddComponent<UIGameManager>();
  hud->_UIGame = hud;
  Transform* at = canvas->GetTransform();

  BuildStageTop(hud, at);
  BuildPvPTop(hud, at);

  GameObject* skillFrame = Box("skillFrameObject", at, {0.5f, 0.f}, {0.f, 20.f}, {1100.f, 170.f});
  Fill(skillFrame, {0.15f, 0.1f, 0.05f, 0.55f});
  skillFrame->SetActive(false);  // the skill bar itself is built on it by BuildSkillBar
  hud->skillFrameObject = skillFrame;
  hud->chidrenTut[1] = skillFrame;
  hud->preParentTut[1] = at;

  engine::Ref<UIGameManager> self(hud);
  engine::Button* pause =
      ui_widgets::CaptionButton("ButtonPause", at, {1.f, 1.f}, {-24.f, -24.f}, {120.f, 120.f}, "", 56, kButton);
  if (auto* caption = pause->GetGameObject()->GetComponentInChildren<engine::Text>()) caption->SetText("II");
  pause->AddListener([self] {
    if (UIGameManager* owner = self.Get()) owner->ButtonPause();
  });
  // The level label, the wave object and the pause button: the third is hidden at stages 1 and 2.
  hud->hideTopTut = {hud->stageNumberText->GetGameObject(), hud->waveObject, pause->GetGameObject()};

  BuildPanels(hud, at);
  BuildTutorial(hud, at);
  hud->bossWarning = engine::Resources::Load(kBossWarning);
  hud->uiParent = FullScreen("uiParent", at)->GetTransform();
  return hud;
}

void RegisterHudTemplates() { engine::Resources::Register(kBossWarning, BuildBossWarning); }

}  // namespace battle_content
