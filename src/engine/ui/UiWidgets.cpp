/*
 * Builds UI objects in layers: Box makes a placed rectangle, Label puts a text on a Box, and
 * CaptionButton joins a Box, a Fill and a Label. Each builder creates its object with a
 * RectTransform, which RectOf relies on.
 */
#include "engine/ui/UiWidgets.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace ui_widgets {

using engine::GameObject;
using engine::RectTransform;

// Unchecked cast: the object must have been created with a RectTransform, not a plain Transform.
RectTransform* RectOf(GameObject* object) { return static_cast<RectTransform*>(object->GetTransform()); }

GameObject* Canvas(const std::string& name, int sortingOrder) {
  GameObject* object = GameObject::Create<RectTransform>(name);
  object->AddComponent<engine::Canvas>()->SetSortingOrder(sortingOrder);
  return object;
}

GameObject* Box(const std::string& name, engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 position,
                engine::Vector2 size) {
  GameObject* object = GameObject::Create<RectTransform>(name, parent);
  RectTransform* rect = RectOf(object);
  rect->SetAnchors(anchor, anchor);
  // With both anchors on one point the size delta is the full size, and the shared pivot makes
  // `position` an inset from that point. Anchor (1, 1), position (-20, -20) and size 200 x 80 in a
  // 1920 x 1080 parent cover x 1700 to 1900 and y 980 to 1060.
  rect->SetPivot(anchor);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return object;
}

GameObject* FullScreen(const std::string& name, engine::Transform* parent) {
  GameObject* object = GameObject::Create<RectTransform>(name, parent);
  RectOf(object)->StretchToParent();
  return object;
}

engine::Image* Fill(GameObject* object, engine::Color color) {
  auto* image = object->AddComponent<engine::Image>();
  image->SetColor(color);
  return image;
}

engine::Text* Label(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                    engine::Vector2 position, engine::Vector2 size, std::string_view key, int fontSize,
                    engine::Color color) {
  GameObject* object = Box(name, parent, anchor, position, size);
  auto* text = object->AddComponent<engine::Text>();
  // An empty key leaves the text blank for the caller to set.
  if (!key.empty()) text->SetText(engine::Localization::Get(key));
  // A requested 20 becomes 28, while 40 stays 40.
  text->SetFontSize(std::max(fontSize, kMinFontSize));
  text->SetAlignment(engine::TextAlignment::MiddleCenter);
  text->SetColor(color);
  return text;
}

engine::Button* CaptionButton(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                              engine::Vector2 position, engine::Vector2 size, std::string_view key, int fontSize,
                              engine::Color color) {
  GameObject* object = Box(name, parent, anchor, position, size);
  Fill(object, color);
  auto* button = object->AddComponent<engine::Button>();
  // The caption is a child, so it draws over the fill, and it has the button's size, so its
  // centred text sits mid-button. Being a plain text, it lets taps through to the button.
  Label("Caption", object->GetTransform(), {0.5f, 0.5f}, {0.f, 0.f}, size, key, fontSize, engine::Color::White());
  return button;
}

}  // namespace ui_widgets
