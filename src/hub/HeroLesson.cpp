/*
 * Passes each request to the tutorial manager, which is looked up again on every call, so no
 * pointer to it outlives a step.
 */
#include "hub/HeroLesson.h"

#include "battle/modes/TutManager.h"

namespace hero_lesson {

namespace {

TutManager* Lesson() {
  TutManager* tut = TutManager::Instance.Value().get();
  // A destroyed manager counts as absent even while Instance still holds it.
  return tut && !tut->IsDestroyed() && tut->TutIndex == kStage ? tut : nullptr;
}

}  // namespace

bool On() { return Lesson() != nullptr; }

void Lower() {
  if (TutManager* tut = Lesson()) tut->RemoveCanvas();
}

void Raise(engine::GameObject* target) {
  TutManager* tut = Lesson();
  if (tut && target) tut->AddCanvas(target);
}

void Point(engine::GameObject* target) {
  TutManager* tut = Lesson();
  if (tut && target) tut->CreateArrowTut(target);
}

void RaiseAndPoint(engine::GameObject* target) {
  Raise(target);
  Point(target);
}

}  // namespace hero_lesson
