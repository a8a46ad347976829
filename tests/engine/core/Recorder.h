#pragma once
// A behaviour that writes its hooks into a shared journal, for order tests.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "support/TestWorld.h"

struct Journal {
  std::vector<std::string> lines;
  void Add(std::string line) { lines.push_back(std::move(line)); }
};

class Recorder : public engine::Behaviour {
 public:
  Journal* journal = nullptr;
  std::string id;
  int updates = 0;

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    ++updates;
    if (logUpdates) Note("Update");
  }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  bool logUpdates = false;

 private:
  void Note(const char* hook) {
    if (journal) journal->Add(id + "." + hook);
  }
};

// A test world with a journal and a way to put recorders on objects.
class JournalWorld : public TestWorld {
 protected:
  Journal journal;

  Recorder* AddRecorder(engine::GameObject* object, const std::string& id) {
    auto* r = object->AddComponent<Recorder>();
    r->journal = &journal;
    r->id = id;
    return r;
  }
};
