#pragma once
// Small builders the game's screens and templates lay their controls out with, in the 1920 x 1080
// canvas. Texts are localisation keys, looked up as the control is built.
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace ui_widgets {

// The smallest text that stays legible when the canvas is shown at 1280 x 720.
inline constexpr int kMinFontSize = 28;

// A root canvas object (a new UI tree at `sortingOrder`).
engine::GameObject* Canvas(const std::string& name, int sortingOrder);
// A UI object under `parent`, anchored at `anchor` (0..1 of the parent) with its pivot there too,
// at `position` from the anchor and of `size`.
engine::GameObject* Box(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                        engine::Vector2 position, engine::Vector2 size);
// A UI object covering its parent exactly.
engine::GameObject* FullScreen(const std::string& name, engine::Transform* parent);
engine::Image* Fill(engine::GameObject* object, engine::Color color);
// A centred label of the localised `key`.
engine::Text* Label(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                    engine::Vector2 position, engine::Vector2 size, std::string_view key, int fontSize,
                    engine::Color color);
// A coloured button with a centred localised caption; the object is named `name`.
engine::Button* CaptionButton(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                              engine::Vector2 position, engine::Vector2 size, std::string_view key, int fontSize,
                              engine::Color color);

engine::RectTransform* RectOf(engine::GameObject* object);

}  // namespace ui_widgets
