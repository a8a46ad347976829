#include "engine/ui/Image.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteCatalog.h"

namespace engine {

void Image::SetFillAmount(float value) {
  if (std::isnan(value)) {
    // Bars are set every frame; one line per image is enough to find the cause.
    if (!reportedBadFill) {
      GameObject* object = GetGameObject();
      Log::Error("ui: fill amount of '" + (object ? object->Name() : std::string("?")) +
                 "' is not a number; showing it empty");
      reportedBadFill = true;
    }
    value = 0.f;
  }
  fillAmount = Mathf::Clamp01(value);
}

Vector2 Image::NativeSize() const { return SpriteCatalog::NativeSize(spritePath); }

void Image::SetNativeSize() {
  RectTransform* rect = GetRectTransform();
  if (!rect || spritePath.empty()) return;
  // The rectangle stops stretching: its anchors close on the lower-left one, its size is the sprite's.
  rect->SetAnchorMax(rect->AnchorMin());
  rect->SetSizeDelta(NativeSize());
}

Rect Image::FilledRect() const {
  Rect r = GetRect();
  if (type != ImageType::Filled) return r;
  if (fillMethod == FillMethod::Horizontal) {
    float shown = r.width * fillAmount;
    if (fillOrigin == FillOrigin::End) r.x += r.width - shown;
    r.width = shown;
  } else {
    float shown = r.height * fillAmount;
    if (fillOrigin == FillOrigin::End) r.y += r.height - shown;
    r.height = shown;
  }
  return r;
}

}  // namespace engine
