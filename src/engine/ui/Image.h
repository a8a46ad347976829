#pragma once
// A sprite drawn in the element's rectangle, tinted by its colour. A filled image shows only the
// fill amount (0..1) of its rectangle, from the fill origin's side: health, rage and boss bars.
#include <string>
#include <utility>

#include "engine/ui/Graphic.h"

namespace engine {

class Material;

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical };
// Start is the left side for a horizontal fill and the bottom for a vertical one; End the other.
enum class FillOrigin { Start, End };

class Image : public Graphic {
 public:
  // The sprite's resource path; empty draws a plain coloured rectangle.
  const std::string& SpritePath() const { return spritePath; }
  void SetSprite(std::string path) { spritePath = std::move(path); }

  ImageType Type() const { return type; }
  void SetType(ImageType value) { type = value; }
  FillMethod GetFillMethod() const { return fillMethod; }
  void SetFillMethod(FillMethod value) { fillMethod = value; }
  FillOrigin GetFillOrigin() const { return fillOrigin; }
  void SetFillOrigin(FillOrigin value) { fillOrigin = value; }
  // Kept within 0..1; a value that is not a number (a bar of a unit with no health) reads as 0.
  float FillAmount() const { return fillAmount; }
  void SetFillAmount(float value);

  // nullptr: the default look. Compare with &Material::Gray().
  const Material* GetMaterial() const { return material; }
  void SetMaterial(const Material* value) { material = value; }

  // The sprite's native size (SpriteCatalog). SetNativeSize makes it the rectangle's size, closing
  // the anchors on the lower-left one; nothing happens without a sprite or a RectTransform.
  Vector2 NativeSize() const;
  void SetNativeSize();

  // The part of GetRect() that is drawn: all of it for a simple image, the filled part otherwise.
  Rect FilledRect() const;

 private:
  std::string spritePath;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Start;
  float fillAmount = 1.f;
  const Material* material = nullptr;
  bool reportedBadFill = false;
};

}  // namespace engine
