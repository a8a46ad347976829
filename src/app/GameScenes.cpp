#include "app/GameScenes.h"

#include "battle/BattleContent.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// A stand-in start screen until the game's own splash exists: the title on a plain background.
void BuildSplash() {
  using namespace engine;
  GameObject* canvasObject = GameObject::Create<RectTransform>("Canvas");
  canvasObject->AddComponent<Canvas>();
  GameObject* background = GameObject::Create<RectTransform>("Background", canvasObject->GetTransform());
  static_cast<RectTransform*>(background->GetTransform())->StretchToParent();
  background->AddComponent<Image>()->SetColor({0.98f, 0.86f, 0.55f, 1.f});
  GameObject* title = GameObject::Create<RectTransform>("Title", canvasObject->GetTransform());
  auto* rect = static_cast<RectTransform*>(title->GetTransform());
  rect->SetSizeDelta({1400.f, 240.f});
  auto* text = title->AddComponent<Text>();
  text->SetText("Cats vs Dogs");
  text->SetFontSize(120);
  text->SetAlignment(TextAlignment::MiddleCenter);
  text->SetColor({0.35f, 0.2f, 0.1f, 1.f});
}

}  // namespace

void RegisterGameScenes() {
  engine::Engine::RegisterScene(kFirstScene, BuildSplash);
  RegisterBattle();
}
