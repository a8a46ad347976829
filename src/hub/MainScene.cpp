// The hub scene "Main". Creation order is the order of the creation hooks: the table parser, the
// tutorial state, the state store, the stat formula, the hub controller, then the hub's UI.
//
// The state store, the tutorial state, the hub controller and the world map of a closed hub scene
// live on behind their strong statics (the battle uses them). The store's creation hook calls the
// tutorial state and the hub controller through those statics (the mission dot, the collection
// check of heroes 1 to 3): the hub controller is registered here, as it is created, and the
// tutorial state registers in its own creation hook, which runs before the store's. So the new
// scene never calls into the closed one.
#include <string_view>

#include "battle/modes/TutManager.h"
#include "data/CSVReader.h"
#include "data/DataManager.h"
#include "data/HeroRecipe.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/SpriteCatalog.h"
#include "hub/HubButtons.h"
#include "hub/HubContent.h"
#include "hub/HubLayout.h"
#include "hub/MainManager.h"

namespace hub_content {

namespace {

// The hub objects the lessons raise and point at: the play button and its neighbours on the hub.
void WireTutorial(TutManager& tut, MainManager& main) {
  tut._Main = &main;
  tut.playTutObject1 = {main.buttonPlayTut};
  if (engine::Resources::Has(TutManager::kArrowPath)) tut.arrowTut = engine::Resources::Load(TutManager::kArrowPath);
  engine::GameObject* play = main.buttonPlayTut.Get();
  engine::Transform* row = play ? play->GetTransform()->Parent() : nullptr;
  const auto named = [row](std::string_view name) -> engine::GameObject* {
    if (!row) return nullptr;
    for (engine::Transform* child : row->Children()) {
      if (child->GetGameObject()->Name() == name) return child->GetGameObject();
    }
    return nullptr;
  };
  tut.buttonDialObject = named("ButtonDial");
  tut.buttonHeroObject = named("ButtonHero");
  tut.buttonKitchenTut = named("ButtonKitchen");
}

}  // namespace

void BuildMain() {
  using engine::GameObject;
  auto* reader = GameObject::Create("CSVReader")->AddComponent<CSVReader>();

  // Registers itself as it awakes, before the store's creation opens its stage.
  auto* tut = GameObject::Create("TutManager")->AddComponent<TutManager>();

  auto* store = GameObject::Create("DataManager")->AddComponent<DataManager>();
  store->csvReader = reader;
  store->_TutManager = tut;

  GameObject::Create("HeroRecipe")->AddComponent<HeroRecipe>();

  GameObject* mainObject = GameObject::Create("MainManager");
  auto* main = mainObject->AddComponent<MainManager>();
  MainManager::Instance = mainObject->Share(main);
  main->_Tut = tut;
  main->toastTemplate = engine::Template{"DialogNotification", BuildToast};
  store->_Main = main;
  for (const std::string& icon : main->_iconFreeGift) engine::SpriteCatalog::SetNativeSize(icon, {60.f, 60.f});

  // The buttons are bound as this component awakes, after the controller has started the services.
  auto* buttons = GameObject::Create("HubButtons")->AddComponent<HubButtons>();
  buttons->_Main = main;
  hub_layout::BuildHubScreen(*main, *store, *buttons);
  hub_layout::BuildBuiltInPanels(*main);
  hub_layout::BuildScreenParents(*main);
  hub_layout::BuildTopBar(*main, *store, *buttons);
  hub_layout::BuildTutorialLayer(*tut);
  WireTutorial(*tut, *main);
}

}  // namespace hub_content
