// The UI tweens: thin bindings of the value tweens to Image and RectTransform.
#include <utility>

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Tween Tween::FillAmount(Image* target, float end, const TweenDef& def) {
  if (!target) {
    Log::Error("tween: no image for a fill tween; the tween is not made");
    return {};
  }
  return ToFloat(
      target, [target] { return target->FillAmount(); }, [target](float v) { target->SetFillAmount(v); }, end, def);
}

Tween Tween::AnchorPos(RectTransform* target, Vector2 end, const TweenDef& def) {
  if (!target) {
    Log::Error("tween: no rect transform for an anchored-position tween; the tween is not made");
    return {};
  }
  return ToVector2(
      target, [target] { return target->AnchoredPosition(); }, [target](Vector2 v) { target->SetAnchoredPosition(v); },
      end, def);
}

Tween Tween::AnchorPosX(RectTransform* target, float end, const TweenDef& def) {
  if (!target) {
    Log::Error("tween: no rect transform for an anchored-position tween; the tween is not made");
    return {};
  }
  // Writes only x: y stays whatever the layout or a script gives it meanwhile.
  return ToFloat(
      target, [target] { return target->AnchoredPosition().x; },
      [target](float x) {
        Vector2 p = target->AnchoredPosition();
        p.x = x;
        target->SetAnchoredPosition(p);
      },
      end, def);
}

}  // namespace engine
