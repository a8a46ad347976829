#pragma once
// The skill-name banner of one team slot: the name on the banner of the hero's group, sliding out
// beside the portrait, staying a second and sliding back.
#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class SkillLabel : public engine::Behaviour {
 public:
  static constexpr float kHiddenX = -76.f;
  static constexpr float kShownX = 76.f;
  static constexpr float kSlideSeconds = 0.5f;
  static constexpr float kStaySeconds = 1.f;

  engine::Ref<engine::Text> _labelText;
  engine::Ref<engine::Image> _labelSkill;
  std::array<std::string, 3> _spriteLabel;  // banner sprite per hero group, 0 to 2

  // Shows `_skillName` on the banner of group `_skillType` and slides it out and back. A banner
  // still out starts again from hidden.
  void SetDataSkill(int _skillType, std::string _skillName);

 private:
  // The slide in, then the slide out it makes when it ends; both are stopped by a restart.
  engine::Tween slideIn;
  engine::Tween slideOut;
};
