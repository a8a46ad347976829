#pragma once
// A hub scene's state store on an in-memory settings store, with the shipped tables and optional
// hub labels, for the store's tests.
#include <string>

#include "data/CSVReader.h"
#include "data/DataManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "support/SoundFiles.h"
#include "support/TestWorld.h"

class StoreTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    engine::PlayerPrefs::OpenInMemory();
  }
  void TearDown() override {
    sound_files::ExpectJournalHasFiles();
    TestWorld::TearDown();
    engine::PlayerPrefs::OpenInMemory();
  }

  // The store's object as a hub scene builds it: the table parser first, then the store, both
  // awake once the object is complete. With `labels`, the hub's seven currency labels are wired.
  DataManager* CreateStore(bool labels = false) {
    engine::CreationScope scope;
    auto* object = engine::GameObject::Create("DataManager");
    auto* reader = object->AddComponent<CSVReader>();
    auto* store = object->AddComponent<DataManager>();
    store->csvReader = reader;
    if (labels) {
      store->ticketText = Label("ticket");
      store->energyText1 = Label("energy1");
      store->energyText2 = Label("energy2");
      store->goldText1 = Label("gold1");
      store->goldText2 = Label("gold2");
      store->diamondText1 = Label("diamond1");
      store->diamondText2 = Label("diamond2");
    }
    return store;
  }

  static engine::Text* Label(const std::string& name) {
    return engine::GameObject::Create(name)->AddComponent<engine::Text>();
  }
  static std::string TextOf(const engine::Ref<engine::Text>& label) {
    return label ? label->GetText() : std::string("<none>");
  }
};

// A hero row with only what the roster and the formula read.
inline Hero_Get MakeHero(int id, int typeHero1, int typeHero2, std::array<int, 5> property = {},
                         std::array<float, 5> propertyIndex = {}, std::array<float, 3> star1 = {},
                         std::array<float, 3> star2 = {}, std::array<float, 3> star3 = {}) {
  return Hero_Get(id, "hero", "", "", "", "", 0, typeHero1, typeHero2, 1.f, 0.f, 0.f, 1.f, property,
                  propertyIndex, "", star1, star2, star3);
}
