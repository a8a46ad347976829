#pragma once
// The hub scene "Main" on the full test save, with helpers for the daily, profile and settings
// screens: the live component of a kind, the toast, the saved records.
#include <string>

#include "data/SaveKeys.h"
#include "data/SavedRecords.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/l10n/Localization.h"
#include "engine/prefs/PlayerPrefs.h"
#include "hub/MainHubFixture.h"

class ScreensTest : public MainHubTest {
 protected:
  // The first live component of type T in the scene, or null.
  template <class T>
  static T* Live() {
    for (const auto& object : engine::Engine::Get().Objects()) {
      if (object->IsDestroyed()) continue;
      if (T* component = object->GetComponent<T>()) return component;
    }
    return nullptr;
  }
  // The text of the toast shown last, or "" when none is live.
  static std::string ToastText() {
    std::string text;
    for (const auto& object : engine::Engine::Get().Objects()) {
      if (object->IsDestroyed() || object->Name() != "DialogNotification") continue;
      engine::Transform* t = object->GetTransform();
      if (t->ChildCount() == 0) continue;
      if (auto* label = t->GetChild(0)->GetGameObject()->GetComponent<engine::Text>()) text = label->GetText();
    }
    return text;
  }
  static std::string Translated(const std::string& key) { return engine::Localization::Get(key); }
  static bool ShownObject(const char* name) {
    engine::GameObject* object = Find(name);
    return object && object->ActiveInHierarchy();
  }
  template <class Record>
  static Record Saved(std::string_view key) {
    return SavedRecords::Read<Record>(key).value_or(Record{});
  }
};
