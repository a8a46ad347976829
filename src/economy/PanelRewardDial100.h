#pragma once
// The single-hero popup ("Bot/PanelDial/PanelDialogRewardDial100"): one won hero with its figure,
// its class art, its name and its normal skill. It also grants the hero (GrantHero) as it is
// filled. Callers create it under the hub's mainParent and call GetObject once, at once.
#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class SkeletonGraphic;
class Text;
}  // namespace engine

class PanelRewardDial100 : public engine::Behaviour {
 public:
  static constexpr const char* kPath = "Bot/PanelDial/PanelDialogRewardDial100";
  static constexpr int kClasses = 3;  // hero classes (typeHero2) 1 to 3

  int idHero = 0;
  engine::Ref<engine::SkeletonGraphic> animHero;
  engine::Ref<engine::Image> typeImage;
  engine::Ref<engine::Image> effectImage;
  engine::Ref<engine::Image> skillImage;
  engine::Ref<engine::Image> bgImage;
  engine::Ref<engine::Image> effectGiftImage;
  // Sprites by hero class 1 to 3, set with the template.
  std::array<std::string, kClasses> typeHeroSprite;
  std::array<std::string, kClasses> typeEffectSprite;
  std::array<std::string, kClasses> typeBgSprite;
  engine::Ref<engine::Text> nameHeroText;
  engine::Ref<engine::Text> nameSkillText;
  engine::Ref<engine::Text> desSkillText;
  engine::Ref<engine::GameObject> buttonOkTut;  // the OK (close) button, "ButtonClose"

  // Fills the popup with hero `idHero_` (1 to 30), grants it, plays "receive_reward" and raises
  // the OK button above the tutorial's dimming layer. Each call grants again: call it once. An id
  // outside 1 to 30 grants and shows nothing (logged); the popup still closes.
  void GetObject(int idHero_);
  // The OK control: at tutorial stage 1 it carries the lesson on to the play control; then the
  // popup is destroyed.
  void ButtonClose();

 private:
  void ShowUI();
};
