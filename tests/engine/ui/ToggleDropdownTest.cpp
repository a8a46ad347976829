// Toggles alone and in a group, and the dropdown's options, value, list entries and listeners,
// driven by taps as the front-end and scripted presses make them.
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiInput.h"

using engine::Dropdown;
using engine::Toggle;
using engine::ToggleGroup;

namespace {

// Adds a maker of toggles that write their changes into a log the test can share between several
// of them, and a way to tap by name.
class ToggleDropdownTest : public UiTest {
 protected:
  Toggle* MakeToggle(const std::string& name, engine::GameObject* parent, engine::Rect r,
                     std::vector<std::string>* heard) {
    auto* toggle = MakeBox(name, parent, r)->AddComponent<Toggle>();
    // The name is copied into the listener but the log is held by pointer, so the vector must
    // outlive the last change of the toggle.
    toggle->AddValueChangedListener([heard, name](bool on) { heard->push_back(name + (on ? " on" : " off")); });
    return toggle;
  }
  // Taps the middle of the named button, so {200, 0, 100, 100} is tapped at (250, 50). It succeeds
  // only if that same button takes the tap: a covered button gives false, as an unknown name does.
  static bool TapNamed(const char* name) {
    engine::Button* button = engine::UiInput::FindButton(name);
    if (!button) return false;
    const engine::Rect r = button->GetRect();
    return engine::UiInput::Tap({r.x + r.width / 2, r.y + r.height / 2}) == button;
  }
};

TEST_F(ToggleDropdownTest, AGroupKeepsExactlyOneToggleOnAndTellsTheOffBeforeTheOn) {
  engine::GameObject* canvas = MakeCanvas("c");
  std::vector<std::string> heard;
  auto* group = canvas->AddComponent<ToggleGroup>();
  Toggle* on = MakeToggle("ToggleOn", canvas, {0.f, 0.f, 100.f, 100.f}, &heard);
  Toggle* off = MakeToggle("ToggleOff", canvas, {200.f, 0.f, 100.f, 100.f}, &heard);
  auto* mark = MakeBox("Mark", on->GetGameObject(), {0.f, 0.f, 10.f, 10.f});
  on->SetCheckmark(mark);
  on->SetGroup(group);
  off->SetGroup(group);
  on->SetIsOn(true);
  EXPECT_TRUE(mark->ActiveSelf());
  EXPECT_EQ(group->ActiveToggle(), on);
  // Drops what the set-up logged, so the next comparison sees the tap alone.
  heard.clear();

  ASSERT_TRUE(TapNamed("ToggleOff")) << "a toggle is pressable by name";
  EXPECT_EQ(heard, (std::vector<std::string>{"ToggleOn off", "ToggleOff on"}));
  EXPECT_FALSE(on->IsOn());
  EXPECT_FALSE(mark->ActiveSelf());
  heard.clear();
  ASSERT_TRUE(TapNamed("ToggleOff"));
  EXPECT_TRUE(off->IsOn()) << "the one that is on stays on";
  EXPECT_TRUE(heard.empty());

  // The silent setter skips the listeners but not the group's rule, so the other toggle still goes
  // off.
  on->SetIsOnWithoutNotify(true);
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(off->IsOn()) << "still one on";
  EXPECT_EQ(group->Toggles().size(), 2u);

  // ToggleOn is on from the silent call above. Once switching off is allowed, tapping it leaves
  // the group with no active toggle.
  group->SetAllowSwitchOff(true);
  ASSERT_TRUE(TapNamed("ToggleOn"));
  EXPECT_EQ(group->ActiveToggle(), nullptr);
  engine::Destroy(off->GetGameObject());
  RunFrames(1);
  EXPECT_EQ(group->Toggles(), std::vector<Toggle*>{on});

  // Alone, a tap flips it.
  Toggle* alone = MakeToggle("Alone", canvas, {400.f, 0.f, 100.f, 100.f}, &heard);
  ASSERT_TRUE(TapNamed("Alone"));
  ASSERT_TRUE(TapNamed("Alone"));
  EXPECT_FALSE(alone->IsOn());
  // The log still holds entries from the group's part, so only its last one is compared.
  EXPECT_EQ(heard.back(), "Alone off");
}

// The log of values is never cleared here, so finding {1} at both checks means that nothing but
// the picked entry notified.
TEST_F(ToggleDropdownTest, ADropdownOpensItsListAndAPickedEntrySetsTheValueOnce) {
  engine::GameObject* canvas = MakeCanvas("c");
  auto* dropdown = MakeBox("Language", canvas, {100.f, 800.f, 400.f, 80.f})->AddComponent<Dropdown>();
  auto* caption = MakeBox("Caption", dropdown->GetGameObject(), {0.f, 0.f, 400.f, 80.f})->AddComponent<engine::Text>();
  engine::GameObject* list = MakeBox("List", canvas, {100.f, 400.f, 400.f, 400.f});
  dropdown->SetCaption(caption);
  dropdown->SetList(Rt(list));
  std::vector<int> heard;
  dropdown->AddValueChangedListener([&heard](int value) { heard.push_back(value); });
  EXPECT_FALSE(list->ActiveSelf());

  // The first options select entry 0 and fill the caption without a notice, since 0 never appears
  // in the log.
  dropdown->AddOptions({"English", "VietNamese"});
  EXPECT_EQ(caption->GetText(), "English");
  EXPECT_EQ(dropdown->Value(), 0);
  ASSERT_TRUE(TapNamed("Language"));
  EXPECT_TRUE(dropdown->IsExpanded());
  EXPECT_EQ(Rt(list)->SizeDelta().y, 2 * Dropdown::kEntryHeight) << "the list takes its entries' height";
  RunFrames(1);
  ASSERT_TRUE(TapNamed("Option_VietNamese")) << "an entry is pressable by its option's name";
  EXPECT_EQ(dropdown->Value(), 1);
  EXPECT_EQ(caption->GetText(), "VietNamese");
  EXPECT_EQ(heard, std::vector<int>{1});
  EXPECT_FALSE(dropdown->IsExpanded());
  RunFrames(1);
  EXPECT_EQ(engine::UiInput::FindButton("Option_English"), nullptr) << "the list is gone";

  // The same value again, a value outside the options, and a silent move.
  EXPECT_TRUE(dropdown->SetValue(1));
  // The result tells whether the index is valid, not whether it changed: 1 was accepted again,
  // while with two options 2 and -1 are refused and leave the value alone.
  EXPECT_FALSE(dropdown->SetValue(2));
  EXPECT_FALSE(dropdown->SetValue(-1));
  EXPECT_TRUE(dropdown->SetValueWithoutNotify(0));
  EXPECT_EQ(heard, std::vector<int>{1});
  EXPECT_EQ(caption->GetText(), "English");

  dropdown->ClearOptions();
  EXPECT_TRUE(dropdown->Options().empty());
  EXPECT_EQ(caption->GetText(), "");
  // The dropdown still takes taps with no options left, and two of them must end with the list
  // closed.
  ASSERT_TRUE(TapNamed("Language"));
  ASSERT_TRUE(TapNamed("Language"));
  EXPECT_FALSE(dropdown->IsExpanded()) << "a second tap closes the list";
}

}  // namespace
