#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiInput.h"

using engine::Button;
using engine::GameObject;
using engine::Ref;

TEST_F(UiTest, ClickDoesNothingWhenTheButtonCannotBeTapped) {
  const struct {
    const char* name;
    void (*disable)(Button*);
  } cases[] = {
      {"object inactive", [](Button* b) { b->GetGameObject()->SetActive(false); }},
      {"parent inactive", [](Button* b) { b->GetTransform()->Parent()->GetGameObject()->SetActive(false); }},
      {"component disabled", [](Button* b) { b->SetEnabled(false); }},
      {"not interactable", [](Button* b) { b->SetInteractable(false); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    clicks.clear();
    Button* button = MakeButton("b", MakeCanvas("c"), {0.f, 0.f, 10.f, 10.f});
    c.disable(button);
    EXPECT_FALSE(button->Click());
    EXPECT_EQ(clicks["b"], 0);
    engine::Engine::Reset();
  }
}

TEST_F(UiTest, ClickCallsListenersInOrderAndRemoveAllListenersStopsThem) {
  Button* button = MakeButton("b", MakeCanvas("c"), {0.f, 0.f, 10.f, 10.f});
  std::vector<int> calls;
  button->AddListener([&] { calls.push_back(2); });
  EXPECT_TRUE(button->Click());
  EXPECT_EQ(clicks["b"], 1);
  EXPECT_EQ(calls, (std::vector<int>{2}));
  button->RemoveAllListeners();
  EXPECT_TRUE(button->Click());
  EXPECT_EQ(clicks["b"], 1);
  EXPECT_EQ(button->ListenerCount(), 0);
}

TEST_F(UiTest, ListenerThatClosesItsOwnScreenLetsTheOtherListenersRun) {
  GameObject* canvas = MakeCanvas("c");
  GameObject* screen = MakeBox("screen", canvas, {0.f, 0.f, 1920.f, 1080.f});
  Button* close = MakeButton("close", screen, {100.f, 100.f, 50.f, 50.f});
  Ref<GameObject> screenRef(screen);
  Ref<Button> closeRef(close);
  std::vector<std::string> journal;
  close->AddListener([&, close] {
    journal.push_back("close");
    engine::Destroy(screen);
    // Changing the listeners while they run affects the next click only.
    close->RemoveAllListeners();
    close->AddListener([&] { journal.push_back("added"); });
  });
  close->AddListener([&] { journal.push_back("after"); });

  EXPECT_EQ(engine::UiInput::Tap({120.f, 120.f}), close);
  EXPECT_EQ(journal, (std::vector<std::string>{"close", "after"}));
  EXPECT_EQ(clicks["close"], 1);
  EXPECT_TRUE(screenRef);  // until the frame ends
  RunFrames(1);
  EXPECT_FALSE(screenRef);
  EXPECT_FALSE(closeRef);
  EXPECT_EQ(engine::UiInput::Tap({120.f, 120.f}), nullptr);
}
