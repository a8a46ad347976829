// The hub scene "Main". Creation order is the order of the creation hooks: the table parser, the
// tutorial state, the state store, the stat formula, the hub controller, then the hub's UI.
//
// The state store, the tutorial state, the hub controller and the world map of a closed hub scene
// live on behind their strong statics (the battle uses them). The store's creation hook calls the
// tutorial state and the hub controller through those statics (the mission dot, the collection
// check of heroes 1 to 3), so both are registered here, as they are created and before any hook
// runs: the new scene never calls into the closed one.
#include "battle/TutManager.h"
#include "data/CSVReader.h"
#include "data/DataManager.h"
#include "data/HeroRecipe.h"
#include "data/SaveKeys.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/SpriteCatalog.h"
#include "hub/HubButtons.h"
#include "hub/HubContent.h"
#include "hub/HubLayout.h"
#include "hub/MainManager.h"

namespace hub_content {

void BuildMain() {
  using engine::GameObject;
  auto* reader = GameObject::Create("CSVReader")->AddComponent<CSVReader>();

  GameObject* tutObject = GameObject::Create("TutManager");
  auto* tut = tutObject->AddComponent<TutManager>();
  TutManager::Instance = tutObject->Share(tut);
  // The saved stage, handed over here while the tutorial does not load it itself: the battle and
  // the hub's screens read it, and a player past the tutorial must not be sent into its battle.
  tut->TutIndex = engine::PlayerPrefs::GetInt(SaveKeys::kTut);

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
}

}  // namespace hub_content
