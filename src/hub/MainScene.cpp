// The hub scene. So far: the table parser, the tutorial state, the state store, the stat formula
// and a caption; the hub's screens are built on top of these.
//
// The state store, the tutorial state, the hub controller and the world map of a closed hub scene
// live on behind their strong statics (the battle uses them). The store's creation hook calls the
// tutorial state and the hub controller through those statics, so each of them is created, and
// registered, before the store, or cleared: the new scene must never call into the closed one.
#include "battle/TutManager.h"
#include "data/CSVReader.h"
#include "data/DataManager.h"
#include "data/HeroRecipe.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "hub/HubCaption.h"
#include "hub/HubContent.h"
#include "hub/HubWidgets.h"
#include "hub/MainManager.h"

namespace hub_content {

void BuildMain() {
  using engine::GameObject;
  // No hub controller in this scene yet: the closed scene's must not be reached.
  MainManager::Instance = nullptr;

  auto* reader = GameObject::Create("CSVReader")->AddComponent<CSVReader>();

  GameObject* tutObject = GameObject::Create("TutManager");
  auto* tut = tutObject->AddComponent<TutManager>();
  TutManager::Instance = tutObject->Share(tut);

  auto* store = GameObject::Create("DataManager")->AddComponent<DataManager>();
  store->csvReader = reader;
  store->_TutManager = tut;

  GameObject::Create("HeroRecipe")->AddComponent<HeroRecipe>();

  GameObject* canvas = hub_widgets::Canvas("Canvas", 0);
  engine::Transform* root = canvas->GetTransform();
  hub_widgets::Fill(hub_widgets::FullScreen("Background", root), {0.72f, 0.88f, 0.62f, 1.f});
  engine::Text* caption = hub_widgets::Label("Caption", root, {0.5f, 0.5f}, {0.f, 0.f}, {1400.f, 200.f},
                                             kHubCaptionKey, 96, {0.2f, 0.3f, 0.15f, 1.f});
  caption->GetGameObject()->AddComponent<HubCaption>();
}

}  // namespace hub_content
