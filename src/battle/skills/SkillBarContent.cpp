// The skill bar on the HUD's skillFrameObject: the two spawn points just off the screen edges, 4
// left and 5 right slots meeting in the middle, the card templates; and the special skills'
// effect templates "SkillLw/skill_lw_N".
#include <string>

#include "battle/BattleContent.h"
#include "battle/skills/ButtonSkillControl.h"
#include "battle/modes/ObjectGameManager.h"
#include "battle/skills/SkillFrameManager.h"
#include "battle/skills/Skill_Lw_07.h"
#include "battle/skills/Skill_Lw_08.h"
#include "battle/skills/Skill_Lw_09.h"
#include "battle/hud/UIGameManager.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiWidgets.h"

namespace battle_content {

namespace {

using engine::GameObject;
using engine::Vector2;

// Distance between slot centres; with cards 110 wide it leaves a gap of 10.
constexpr float kSlotWidth = 120.f;
constexpr Vector2 kCardSize{110.f, 150.f};
constexpr float kOffScreen = 1040.f;  // from the bar's middle: beyond the canvas's half width
constexpr const char* kCardPath = "Battle/ButtonSkill";
constexpr const char* kSpecialCardPath = "Battle/ButtonSkill_Lw";
constexpr int kSpecialSkills = 15;

// Builds a card of either kind. The root carries the border image, the control and the button;
// icon, name and pips are its children. The index decides the tint and, through the control, what
// a tap casts. The icon, the name and the border sprite are filled in later by GetObject1 or
// GetObject2.
GameObject* Card(engine::Transform* parent, int index) {
  GameObject* root = ui_widgets::Box("ButtonClick", parent, {0.5f, 0.5f}, {0.f, 0.f}, kCardSize);
  root->SetTag("ButtonSkill");
  auto* border = root->AddComponent<engine::Image>();
  border->SetColor(index == ButtonSkillControl::kSpecial ? engine::Color{1.f, 0.85f, 0.3f, 1.f}
                                                         : engine::Color{0.95f, 0.95f, 0.95f, 1.f});
  auto* control = root->AddComponent<ButtonSkillControl>();
  control->Index = index;
  control->borderSkill = border;
  GameObject* icon = ui_widgets::Box("skillImage", root->GetTransform(), {0.5f, 1.f}, {0.f, -8.f}, {94.f, 84.f});
  control->skillImage = icon->AddComponent<engine::Image>();
  control->skillNameText = ui_widgets::Label("skillNameText", root->GetTransform(), {0.5f, 0.f}, {0.f, 22.f},
                                              {110.f, 40.f}, "", 20, {0.1f, 0.05f, 0.f, 1.f});
  // Pips sit at x -28, 0 and 28 and start hidden. SetLevelImage lights them from entry 0 up, so
  // they fill from left to right.
  for (int pip = 0; pip < ButtonSkillControl::kMaxLevel; ++pip) {
    GameObject* mark = ui_widgets::Box("levelImage" + std::to_string(pip + 1), root->GetTransform(), {0.5f, 0.f},
                                        {-28.f + 28.f * static_cast<float>(pip), 0.f}, {22.f, 14.f});
    auto* image = mark->AddComponent<engine::Image>();
    image->SetSprite("Game/level_pip");
    image->SetColor({1.f, 0.75f, 0.1f, 1.f});
    mark->SetActive(false);
    control->levelImage[static_cast<std::size_t>(pip)] = image;
  }
  // The listener holds a reference it can check instead of a bare pointer, so a click that reaches
  // a destroyed card does nothing.
  engine::Ref<ButtonSkillControl> self(control);
  root->AddComponent<engine::Button>()->AddListener([self] {
    if (auto* card = self.Get()) card->ButtonClick();
  });
  return root;
}

// Makes the effect object of one special skill. Only 7, 8 and 9 get a behaviour, and with it their
// id and a box collider; the others are a sprite alone. Skill 4 is sized 20 by 4, the rest 1.4 by
// 1.4.
GameObject* SpecialEffect(int id, engine::Transform* parent) {
  GameObject* object = Sprite("skill_lw_" + std::to_string(id), parent, SpecialSkillPath(id),
                              id == 4 ? Vector2{20.f, 4.f} : Vector2{1.4f, 1.4f}, 7);
  Skill_Lw_Control* control = nullptr;
  if (id == 7) control = object->AddComponent<Skill_Lw_07>();
  if (id == 8) control = object->AddComponent<Skill_Lw_08>();
  if (id == 9) control = object->AddComponent<Skill_Lw_09>();
  if (control) {
    control->id = id;
    auto* box = object->AddComponent<engine::BoxCollider2D>();
    box->SetSize({1.4f, 1.6f});
  }
  return object;
}

}  // namespace

// Registration, template loading and the effect's sprite all take the path from here, so they
// change together. The number has no leading zero: 7 gives "SkillLw/skill_lw_7".
std::string SpecialSkillPath(int id) { return "SkillLw/skill_lw_" + std::to_string(id); }

void RegisterSkillBarTemplates() {
  engine::Resources::Register(kCardPath,
                              [](engine::Transform* parent) { return Card(parent, ButtonSkillControl::kOrdinary); });
  engine::Resources::Register(kSpecialCardPath,
                              [](engine::Transform* parent) { return Card(parent, ButtonSkillControl::kSpecial); });
  for (int id = 1; id <= kSpecialSkills; ++id) {
    // The id is captured by value because the factory can run after the loop has ended.
    engine::Resources::Register(SpecialSkillPath(id),
                                [id](engine::Transform* parent) { return SpecialEffect(id, parent); });
  }
}

// Both arguments have to be non-null. A HUD without a skill bar object ends the call early, which
// also leaves the registry's special skill templates as they were.
void BuildSkillBar(UIGameManager* hud, ObjectGameManager* registry) {
  GameObject* frame = hud->skillFrameObject.Get();
  if (!frame) return;
  auto* bar = frame->AddComponent<SkillFrameManager>();
  bar->SkillFrame = bar;
  bar->_ObjectGame = registry;
  bar->_UIGame = hud;
  bar->btnSkillPrefabs = engine::Resources::Load(kCardPath);
  bar->btnSkill_LwPrefabs = engine::Resources::Load(kSpecialCardPath);
  // Indexed by hero group minus 1, so the order matters: group 1 takes border_1, group 3 border_3.
  bar->borderSprite = {"SkillBorder/border_1", "SkillBorder/border_2", "SkillBorder/border_3"};
  engine::Transform* at = frame->GetTransform();
  bar->posRightSpawn =
      ui_widgets::Box("posRightSpawn", at, {0.5f, 0.5f}, {kOffScreen, 0.f}, kCardSize)->GetTransform();
  bar->posLeftSpawn = ui_widgets::Box("posLeftSpawn", at, {0.5f, 0.5f}, {-kOffScreen, 0.f}, kCardSize)->GetTransform();
  // Left slot 0 and right slot 0 meet in the middle.
  for (int slot = 0; slot < SkillFrameManager::kRightSlots; ++slot) {
    // Slot 0 lies half a slot from the middle: 60, 180 and so on up to 540 on the right, mirrored
    // as -60 to -420 on the left. One loop serves both sides only while the right has at least as
    // many slots as the left.
    float x = kSlotWidth * (0.5f + static_cast<float>(slot));
    bar->posRightFrame.emplace_back(ui_widgets::RectOf(
        ui_widgets::Box("posRightFrame" + std::to_string(slot), at, {0.5f, 0.5f}, {x, 0.f}, kCardSize)));
    if (slot < SkillFrameManager::kLeftSlots) {
      bar->posLeftFrame.emplace_back(ui_widgets::RectOf(
          ui_widgets::Box("posLeftFrame" + std::to_string(slot), at, {0.5f, 0.5f}, {-x, 0.f}, kCardSize)));
    }
  }
  hud->_SkillFrame = bar;
  // Cleared first so that a second build does not append the templates again. Skill id 1 lands at
  // index 0, id 15 at index 14.
  registry->skill_Lw_Prefabs.clear();
  for (int id = 1; id <= kSpecialSkills; ++id)
    registry->skill_Lw_Prefabs.push_back(engine::Resources::Load(SpecialSkillPath(id)));
}

}  // namespace battle_content
