#pragma once
// The hero-upgrade lesson (tutorial stage 2) as the hero screen and its tabs drive it: each step
// raises one object above the tutorial layer and points the arrow at it. Every call does nothing
// while the tutorial state is absent or at another stage.
namespace engine {
class GameObject;
}

namespace hero_lesson {

inline constexpr int kStage = 2;

bool On();
// Lowers the object raised before.
void Lower();
void Raise(engine::GameObject* target);
void Point(engine::GameObject* target);
void RaiseAndPoint(engine::GameObject* target);

}  // namespace hero_lesson
