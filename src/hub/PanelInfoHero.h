#pragma once
// The hero info popup of the collection: a hero's base stats (level 1, star 1, no gems) as five
// bars against fixed maxima, its name, type, class badge, story, animated portrait and normal skill.
#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class SkeletonGraphic;
class Text;
}  // namespace engine

class PanelInfoHero : public engine::Behaviour {
 public:
  std::array<engine::Ref<engine::Image>, 5> statsBarImage;  // health, damage, crit, rage, agile
  engine::Ref<engine::Text> originHero;
  engine::Ref<engine::Image> typeImage;
  engine::Ref<engine::Text> nameHero;
  engine::Ref<engine::Image> skillImage;
  engine::Ref<engine::Text> skillNameText;
  engine::Ref<engine::Text> skillDesText;
  std::array<int, 5> valueStatsMaxLevel = {1300, 100, 50, 35, 30};
  engine::Ref<engine::SkeletonGraphic> animFragmentHero;
  engine::Ref<engine::Image> typeHeroImage1;
  engine::Ref<engine::Image> effectTypeHero;
  std::array<std::string, 3> typeHeroSprite = {"HeroClass/class_1", "HeroClass/class_2", "HeroClass/class_3"};
  std::array<std::string, 3> effectTypeHeroSprite = {"HeroClass/effect_1", "HeroClass/effect_2", "HeroClass/effect_3"};

  void SetUI(int idHero);  // 1 to 30
  void Close();
};
