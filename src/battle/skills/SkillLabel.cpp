#include "battle/skills/SkillLabel.h"

#include <cstddef>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void SkillLabel::SetDataSkill(int _skillType, std::string _skillName) {
  if (auto* text = _labelText.Get()) text->SetText(std::move(_skillName));
  auto* banner = _labelSkill.Get();
  if (!banner) return;
  if (_skillType >= 0 && _skillType < static_cast<int>(_spriteLabel.size())) {
    banner->SetSprite(_spriteLabel[static_cast<std::size_t>(_skillType)]);
  } else {
    engine::Log::Error("battle: no skill banner for hero group " + std::to_string(_skillType + 1) +
                       "; the banner keeps its look");
  }
  auto* rect = dynamic_cast<engine::RectTransform*>(banner->GetTransform());
  if (!rect) return;
  // A second skill while the banner is out: without stopping both, the first slide's completion
  // would pull the new banner back early, or two tweens would fight over its x.
  slideIn.Kill();
  slideOut.Kill();
  rect->SetAnchoredPosition({kHiddenX, rect->AnchoredPosition().y});
  engine::Ref<SkillLabel> self(this);
  engine::Ref<engine::RectTransform> target(rect);
  slideIn = engine::Tween::AnchorPosX(rect, kShownX, kSlideSeconds);
  slideIn.OnComplete([self, target] {
    SkillLabel* label = self.Get();
    engine::RectTransform* moving = target.Get();
    if (!label || !moving) return;
    label->slideOut = engine::Tween::AnchorPosX(moving, kHiddenX, {.duration = kSlideSeconds, .delay = kStaySeconds});
  });
}
