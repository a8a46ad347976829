#pragma once
// Builders shared by the templates of the hero screen, its tabs and the hero collection, in the
// 1920 x 1080 canvas: controls placed by their upper-left corner, buttons bound to a component's
// operation, modal dialogs and filled bars.
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine {
class GameObject;
class Image;
class SkeletonGraphic;
class Transform;
}  // namespace engine

namespace hero_layout {

// The screen's tab holder, where the stats and special-skill tabs are stretched into.
inline constexpr float kTabLeft = 920.f;
inline constexpr float kTabTop = 140.f;
inline constexpr engine::Vector2 kTabSize{980.f, 920.f};

inline constexpr engine::Color kPanelColor{0.94f, 0.9f, 0.8f, 1.f};
inline constexpr engine::Color kFrameColor{0.82f, 0.74f, 0.6f, 1.f};
inline constexpr engine::Color kDarkColor{0.2f, 0.15f, 0.1f, 1.f};
inline constexpr engine::Color kStripColor{0.28f, 0.2f, 0.14f, 0.9f};
inline constexpr engine::Color kButtonColor{0.22f, 0.48f, 0.78f, 1.f};
inline constexpr engine::Color kConfirmColor{0.2f, 0.62f, 0.3f, 1.f};
inline constexpr engine::Color kCloseColor{0.75f, 0.3f, 0.25f, 1.f};
inline constexpr engine::Color kGoldColor{0.9f, 0.7f, 0.15f, 1.f};
inline constexpr engine::Color kBarBack{0.15f, 0.12f, 0.1f, 1.f};
inline constexpr engine::Color kBarFill{0.95f, 0.55f, 0.2f, 1.f};

engine::GameObject* TopLeft(const std::string& name, engine::Transform* parent, float left, float top,
                            engine::Vector2 size);
engine::Text* TextAt(const std::string& name, engine::Transform* parent, float left, float top, engine::Vector2 size,
                     std::string_view key, int fontSize, engine::Color color,
                     engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter);
// An image of `sprite` (a plain `color` rectangle when empty).
engine::Image* ImageAt(const std::string& name, engine::Transform* parent, float left, float top, engine::Vector2 size,
                       const std::string& sprite, engine::Color color = engine::Color::White());
engine::Button* ButtonAt(const std::string& name, engine::Transform* parent, float left, float top,
                         engine::Vector2 size, std::string_view key, engine::Color color, int fontSize = 32);
engine::SkeletonGraphic* SkeletonAt(const std::string& name, engine::Transform* parent, float left, float top,
                                    engine::Vector2 size, const std::string& data);
// A horizontal bar on a dark ground; returns the filled part.
engine::Image* BarAt(const std::string& name, engine::Transform* parent, float left, float top, engine::Vector2 size);

// A modal dialog: a dimmed panel taking every tap over the whole screen, with a box of `size` in
// its middle. `screenOffset` places the panel when its parent is not the whole screen (the
// parent's centre seen from the screen's centre). Returns the box; the dialog is its parent.
engine::GameObject* ModalDialog(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                engine::Vector2 screenOffset = {});

template <class T>
void OnClick(engine::Button* button, T* target, void (T::*operation)()) {
  engine::Ref<T> ref(target);
  button->AddListener([ref, operation] {
    if (T* t = ref.Get()) (t->*operation)();
  });
}

}  // namespace hero_layout
