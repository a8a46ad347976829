#pragma once
// A card of the skill bar: an ordinary skill of one hero (Index 1, level 1 to 3, merged by the
// bar) or a hero's special skill (Index 2). A tap spends it on its hero.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

class SkillFrameManager;
class HeroControl;
namespace engine {
class Image;
class Text;
}  // namespace engine

class ButtonSkillControl : public engine::Behaviour {
 public:
  static constexpr int kOrdinary = 1;
  static constexpr int kSpecial = 2;
  static constexpr int kMaxLevel = 3;

  int Index = kOrdinary;  // set on the template
  engine::Ref<SkillFrameManager> _SkillFrame;
  engine::Ref<engine::GameObject> hero;  // none when its hero had left the field
  int idSkill = 0;                       // ordinary: the hero id; special: the special skill's id
  int levelSkill = 0;
  engine::Ref<engine::Image> skillImage;
  std::array<engine::Ref<engine::Image>, kMaxLevel> levelImage;
  engine::Ref<engine::Text> skillNameText;
  engine::Ref<engine::Image> borderSkill;

  void Start() override;
  void GetObject1(SkillFrameManager* skillFrame, int _idSkill, engine::GameObject* _hero);
  void GetObject2(SkillFrameManager* skillFrame, int _idSkill, engine::GameObject* _hero);
  void ButtonClick();
  void SetLevel(int levelAdd);
  void SetLevelImage();
  void AddGrayColor();
  void RemoveGrayColor();

  // The bar's slide of this card: a new one kills the running one first.
  void Slide(float x, float seconds, bool thenMerge);
  // The card's hero unit while it is on the field and not dying, else nullptr.
  HeroControl* LivingHero() const;

 private:
  void SetBorder(int heroRow);
  engine::Tween slide;
};
