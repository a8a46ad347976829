/*
 * Builds hero-screen controls as thin layers over ui_widgets, turning a left/top position measured
 * down from the parent's upper-left corner into an anchored offset with negative y. TopLeft does
 * that conversion for images, skeletons and bars, while text and caption buttons repeat it in
 * their own calls. Nothing is kept between calls: a builder parents a new object and returns the
 * piece its caller goes on to change.
 */
#include "hub/HeroLayout.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/ui/BlockingPanel.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiWidgets.h"

namespace hero_layout {

using engine::GameObject;

GameObject* TopLeft(const std::string& name, engine::Transform* parent, float left, float top, engine::Vector2 size) {
  return ui_widgets::Box(name, parent, {0.f, 1.f}, {left, -top}, size);
}

engine::Text* TextAt(const std::string& name, engine::Transform* parent, float left, float top, engine::Vector2 size,
                     std::string_view key, int fontSize, engine::Color color, engine::TextAlignment alignment) {
  engine::Text* text = ui_widgets::Label(name, parent, {0.f, 1.f}, {left, -top}, size, key, fontSize, color);
  text->SetAlignment(alignment);
  return text;
}

engine::Image* ImageAt(const std::string& name, engine::Transform* parent, float left, float top, engine::Vector2 size,
                       const std::string& sprite, engine::Color color) {
  engine::Image* image = ui_widgets::Fill(TopLeft(name, parent, left, top, size), color);
  image->SetSprite(sprite);
  return image;
}

engine::Button* ButtonAt(const std::string& name, engine::Transform* parent, float left, float top,
                         engine::Vector2 size, std::string_view key, engine::Color color, int fontSize) {
  return ui_widgets::CaptionButton(name, parent, {0.f, 1.f}, {left, -top}, size, key, fontSize, color);
}

engine::SkeletonGraphic* SkeletonAt(const std::string& name, engine::Transform* parent, float left, float top,
                                    engine::Vector2 size, const std::string& data) {
  auto* skeleton = TopLeft(name, parent, left, top, size)->AddComponent<engine::SkeletonGraphic>();
  // Empty data skips Setup, leaving the component without a skeleton until a later Setup call
  // names one.
  if (!data.empty()) skeleton->Setup({.data = data});
  return skeleton;
}

engine::Image* BarAt(const std::string& name, engine::Transform* parent, float left, float top, engine::Vector2 size) {
  GameObject* ground = TopLeft(name, parent, left, top, size);
  ui_widgets::Fill(ground, kBarBack);
  engine::Image* fill = ui_widgets::Fill(ui_widgets::FullScreen("Fill", ground->GetTransform()), kBarFill);
  fill->SetType(engine::ImageType::Filled);
  fill->SetFillMethod(engine::FillMethod::Horizontal);
  // The fill amount is the drawn share of the width: 0.25 on a 380-wide bar shows 95 units.
  fill->SetFillAmount(0.f);
  return fill;
}

GameObject* ModalDialog(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                        engine::Vector2 screenOffset) {
  // The offset is negated to bring the panel back to the screen's centre: a parent centred at
  // (450, -60) places it at (-450, 60).
  GameObject* dialog = ui_widgets::Box(name, parent, {0.5f, 0.5f}, {-screenOffset.x, -screenOffset.y},
                                        {engine::kCanvasWidth, engine::kCanvasHeight});
  ui_widgets::Fill(dialog, {0.f, 0.f, 0.f, 0.6f});
  dialog->AddComponent<engine::BlockingPanel>();
  GameObject* box = ui_widgets::Box("Box", dialog->GetTransform(), {0.5f, 0.5f}, {0.f, 0.f}, size);
  ui_widgets::Fill(box, kPanelColor);
  // Hidden as a whole, so activating the returned box alone shows nothing; its parent must be
  // activated.
  dialog->SetActive(false);
  return box;
}

}  // namespace hero_layout
