/*
 * Exercises buttons through direct clicks and through UiInput taps, presses and releases at screen
 * points. The fixture builds canvases, boxes and buttons and counts clicks by button name, while
 * the tests add listeners that write to a journal, so the order of calls can be compared.
 * Destroyed objects live until the frame ends, so tests run a frame before they expect them gone.
 */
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
    // Takes the button and switches off one thing, so a case fails for one reason only.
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
    // Drops the canvas and button of this case, so the next one builds the same names in an empty
    // world.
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
  // Still 1: the fixture's own counter is a listener too and went with the rest. The click itself
  // still counts as done, with no one to hear it.
  EXPECT_EQ(clicks["b"], 1);
  EXPECT_EQ(button->ListenerCount(), 0);
}

// The listeners of a click must run to the end even when one destroys the screen and replaces the
// list. Going over the live list would lose "after" or run "added" in the same click.
TEST_F(UiTest, ListenerThatClosesItsOwnScreenLetsTheOtherListenersRun) {
  GameObject* canvas = MakeCanvas("c");
  GameObject* screen = MakeBox("screen", canvas, {0.f, 0.f, 1920.f, 1080.f});
  Button* close = MakeButton("close", screen, {100.f, 100.f, 50.f, 50.f});
  Ref<GameObject> screenRef(screen);
  Ref<Button> closeRef(close);
  std::vector<std::string> journal;
  // The pointer is captured by value.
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
  // With the screen gone, the same point hits nothing.
  EXPECT_EQ(engine::UiInput::Tap({120.f, 120.f}), nullptr);
}

// A press is remembered by the button it began on, and the release goes to that button wherever
// the pointer is. The point (120, 120) lies in the first button and (320, 120) in the second.
TEST_F(UiTest, APressReachesWhatATapWouldAndAReleaseAnywhereEndsIt) {
  GameObject* canvas = MakeCanvas("c");
  Button* held = MakeButton("held", canvas, {100.f, 100.f, 50.f, 50.f});
  Button* other = MakeButton("other", canvas, {300.f, 100.f, 50.f, 50.f});
  std::vector<std::string> journal;
  for (Button* b : {held, other}) {
    const std::string name = b->GetGameObject()->Name();
    // The name is copied, because it ends with this pass of the loop while the listener lives on;
    // the journal outlasts both.
    b->AddPressListener([&journal, name] { journal.push_back("press " + name); });
    b->AddReleaseListener([&journal, name] { journal.push_back("release " + name); });
  }
  EXPECT_EQ(engine::UiInput::Press({120.f, 120.f}), held);
  // Released over the other button, or over nothing: only the held one ends, and no click runs.
  engine::UiInput::Release({320.f, 120.f});
  engine::UiInput::Release({320.f, 120.f});  // nothing is held any more
  EXPECT_EQ(engine::UiInput::Press({900.f, 900.f}), nullptr);
  // The press before hit nothing, so a release over a button has nothing to end.
  engine::UiInput::Release({120.f, 120.f});
  EXPECT_EQ(journal, (std::vector<std::string>{"press held", "release held"}));
  EXPECT_EQ(clicks["held"] + clicks["other"], 0);

  // A button that cannot be tapped takes no press; one destroyed while held gets no release.
  journal.clear();
  held->SetInteractable(false);
  EXPECT_EQ(engine::UiInput::Press({120.f, 120.f}), nullptr);
  EXPECT_EQ(engine::UiInput::Press({320.f, 120.f}), other);
  engine::Destroy(other->GetGameObject());
  RunFrames(1);
  // The pointer is released where the button was. The held reference must have noticed that the
  // button is gone.
  engine::UiInput::Release({320.f, 120.f});
  EXPECT_EQ(journal, (std::vector<std::string>{"press other"}));
}
