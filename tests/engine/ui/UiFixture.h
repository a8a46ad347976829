#pragma once
// A test world with helpers that build canvases and elements at known screen rectangles.
#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/TestWorld.h"

class UiTest : public TestWorld {
 protected:
  // A top-level canvas covering the screen.
  engine::GameObject* MakeCanvas(const std::string& name, int order = 0) {
    auto* object = engine::GameObject::Create<engine::RectTransform>(name);
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(order);
    return object;
  }

  // A UI object whose rectangle is `r` in its parent's space (lower-left anchored and pivoted).
  engine::GameObject* MakeBox(const std::string& name, engine::GameObject* parent, engine::Rect r) {
    auto* object = engine::GameObject::Create<engine::RectTransform>(name, parent->GetTransform());
    auto* rect = Rt(object);
    rect->SetAnchors({0.f, 0.f}, {0.f, 0.f});
    rect->SetPivot({0.f, 0.f});
    rect->SetSizeDelta({r.width, r.height});
    rect->SetAnchoredPosition({r.x, r.y});
    return object;
  }

  // A button whose clicks are counted in `clicks` under its object's name.
  engine::Button* MakeButton(const std::string& name, engine::GameObject* parent, engine::Rect r) {
    auto* button = MakeBox(name, parent, r)->AddComponent<engine::Button>();
    button->AddListener([this, name] { ++clicks[name]; });
    return button;
  }

  static engine::RectTransform* Rt(engine::GameObject* object) {
    return static_cast<engine::RectTransform*>(object->GetTransform());
  }

  std::map<std::string, int> clicks;
};

inline void ExpectRect(engine::Rect actual, engine::Rect expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}
