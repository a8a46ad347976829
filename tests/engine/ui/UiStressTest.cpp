// A seeded storm of screens: canvases, buttons, blocking panels and scroll views made, moved,
// switched off and destroyed across frames, some by the buttons' own listeners, with taps
// between and during frames. No crash, and a tap reaches only a live, shown, tappable button
// under the point.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/core/Ref.h"
#include "engine/ui/BlockingPanel.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiInput.h"

using engine::BlockingPanel;
using engine::Button;
using engine::GameObject;
using engine::Ref;
using engine::Vector2;

namespace {

class UiStressTest : public UiTest {
 protected:
  // Portable draws from a fixed seed (the standard distributions differ between libraries).
  std::mt19937 random{20260315u};
  int Below(int n) { return static_cast<int>(random() % static_cast<std::uint32_t>(n)); }
  float Coordinate(float range) { return static_cast<float>(Below(static_cast<int>(range))); }

  GameObject* AnyLive() {
    for (int tries = 0; tries < 8 && !objects.empty(); ++tries) {
      if (GameObject* o = objects[static_cast<std::size_t>(Below(static_cast<int>(objects.size())))].Get()) return o;
    }
    return nullptr;
  }

  void MakeSomething() {
    GameObject* parent = AnyLive();
    int kind = Below(10);
    if (!parent || kind == 0) {
      GameObject* canvas = MakeCanvas("canvas", Below(4));
      objects.emplace_back(canvas);
      return;
    }
    engine::Rect r{Coordinate(1600.f), Coordinate(900.f), 20.f + Coordinate(600.f), 20.f + Coordinate(400.f)};
    GameObject* box = MakeBox("box", parent, r);
    objects.emplace_back(box);
    if (kind <= 5) {
      MakeListener(box->AddComponent<Button>());
    } else if (kind == 6) {
      box->AddComponent<BlockingPanel>();
    } else if (kind == 7) {
      auto* view = box->AddComponent<engine::ScrollView>();
      GameObject* content = MakeBox("content", box, {0.f, -300.f, r.width + 200.f, r.height + 300.f});
      objects.emplace_back(content);
      view->SetContent(Rt(content));
      MakeListener(MakeBox("row", content, {10.f, 10.f, 100.f, 40.f})->AddComponent<Button>());
    } else if (kind == 8) {
      // A raised object, as the tutorial lifts one above its dimming layer.
      auto* canvas = box->AddComponent<engine::Canvas>();
      canvas->SetOverrideSorting(Below(2) == 0);
      canvas->SetSortingOrder(100 + Below(3));
      MakeListener(box->AddComponent<Button>());
    } else {
      box->AddComponent<engine::Image>();
    }
  }

  // Listeners that now and then close their screen, hide themselves or move their button.
  void MakeListener(Button* button) {
    buttons.emplace_back(button);
    Ref<Button> self(button);
    int mood = Below(6);
    button->AddListener([this, self, mood] {
      Button* b = self.Get();
      ASSERT_NE(b, nullptr) << "a destroyed button was clicked";
      EXPECT_TRUE(b->GetGameObject()->ActiveInHierarchy());
      ++clicked;
      engine::Transform* parent = b->GetTransform()->Parent();
      if (mood == 0 && parent) engine::Destroy(parent->GetGameObject());
      if (mood == 1) b->GetGameObject()->SetActive(false);
      if (mood == 2) b->SetInteractable(false);
      if (mood == 3 && parent) b->GetTransform()->SetParent(parent->Parent(), Below(2) == 0);
    });
  }

  void ChangeSomething() {
    GameObject* o = AnyLive();
    if (!o) return;
    switch (Below(7)) {
      case 0:
        o->SetActive(!o->ActiveSelf());
        break;
      case 1:
        engine::Destroy(o);
        break;
      case 2:
        if (GameObject* other = AnyLive()) o->GetTransform()->SetParent(other->GetTransform(), Below(2) == 0);
        break;
      case 3:
        o->GetTransform()->SetAsLastSibling();
        break;
      case 4:
        if (auto* b = o->GetComponent<Button>()) b->SetEnabled(!b->Enabled());
        if (auto* p = o->GetComponent<BlockingPanel>()) p->SetBlocking(!p->Blocking());
        break;
      case 5:
        if (auto* c = o->GetComponent<engine::Canvas>()) c->SetEnabled(!c->Enabled());
        break;
      default:
        Rt(o)->SetLocalScale({0.5f + Coordinate(3.f) * 0.5f, 0.5f + Coordinate(3.f) * 0.5f, 1.f});
        break;
    }
  }

  void TapSomewhere() {
    Vector2 point{Coordinate(1920.f), Coordinate(1080.f)};
    if (Below(4) == 0) engine::UiInput::Scroll(point, {0.f, Coordinate(200.f)});
    // What the tap will reach, checked before its listener can move or hide it.
    engine::UiElement* picked = engine::UiInput::Pick(point);
    auto* button = dynamic_cast<Button*>(picked);
    if (button) {
      EXPECT_FALSE(button->IsDestroyed());
      EXPECT_TRUE(button->GetGameObject()->ActiveInHierarchy()) << "an inactive button";
      EXPECT_TRUE(button->Interactable() && button->Enabled());
      EXPECT_TRUE(button->GetRect().Contains(point)) << "a button away from the point";
      for (engine::Canvas* c = button->GetCanvas(); c; c = c->ParentCanvas()) {
        EXPECT_TRUE(c->Enabled()) << "a button under a hidden canvas";
      }
    }
    int before = clicked;
    EXPECT_EQ(engine::UiInput::Tap(point), picked);
    EXPECT_EQ(clicked, before + (button ? 1 : 0)) << "only the button that takes the tap is clicked, once";
  }

  std::vector<Ref<GameObject>> objects;
  std::vector<Ref<Button>> buttons;
  int clicked = 0;
};

TEST_F(UiStressTest, RandomScreensTakeTapsOnlyOnLiveShownButtons) {
  int taps = 0;
  for (int frame = 0; frame < 300 && !HasFailure(); ++frame) {
    for (int op = 0; op < 6; ++op) {
      int what = Below(10);
      if (what < 4) {
        MakeSomething();
      } else if (what < 7) {
        ChangeSomething();
      } else {
        TapSomewhere();
        ++taps;
      }
    }
    RunFrames(1);
    // Between frames, as the front-end taps: whatever was destroyed is gone now.
    for (int t = 0; t < 3; ++t, ++taps) TapSomewhere();
    for (const Ref<Button>& b : buttons) {
      if (Button* live = b.Get()) {
        EXPECT_FALSE(live->GetGameObject()->IsDestroyed());
      }
    }
    if (objects.size() > 400) objects.erase(objects.begin(), objects.begin() + 200);
  }
  EXPECT_GT(taps, 400);
  EXPECT_GT(clicked, 20) << "the storm should reach some buttons";
}

}  // namespace
