/*
 * Checks how a text field edits, limits and hands over its text. SetUp puts one field on a canvas
 * and records in `ended` the texts its end-edit listener receives. The tests drive the field
 * directly through SetFocused, AppendText, Backspace and Submit, or through UiInput taps, which
 * move the focus. Typing counts while the field has focus, and a tap elsewhere or a Submit ends
 * the edit and reports the final text.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiInput.h"

using engine::GameObject;
using engine::InputField;

class UiInputFieldTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas = MakeCanvas("c");
    field = MakeBox("name", canvas, {100.f, 100.f, 400.f, 60.f})->AddComponent<InputField>();
    field->AddEndEditListener([this](const std::string& text) { ended.push_back(text); });
  }
  GameObject* canvas = nullptr;
  InputField* field = nullptr;
  std::vector<std::string> ended;
};

TEST_F(UiInputFieldTest, CharacterLimitCountsCharactersNotBytes) {
  const struct {
    const char* name;
    int limit;
    const char* set;
    const char* typed;
    const char* text;
  } cases[] = {
      {"no limit", 0, "Your Name", "!", "Your Name!"},           {"set text is cut", 4, "Tuấn Anh", "", "Tuấn"},
      {"typing stops at the limit", 6, "Tuấn", "Anh", "TuấnAn"}, {"a full field takes nothing", 2, "ab", "c", "ab"},
      {"negative means none", -3, "abcdef", "g", "abcdefg"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The limit is lifted first so that the previous case's limit cannot cut the new text. The cut
    // then comes from setting the limit: "Tuấn Anh" with a limit of 4 becomes "Tuấn".
    field->SetCharacterLimit(0);
    field->SetText(c.set);
    field->SetCharacterLimit(c.limit);
    field->SetFocused(true);
    field->AppendText(c.typed);
    EXPECT_EQ(field->GetText(), c.text);
    field->SetFocused(false);
  }
  // A lower limit cuts the current text.
  field->SetCharacterLimit(0);
  field->SetText("Mèo Vàng");
  // The è takes two bytes in UTF-8, so a cut after three bytes would leave "Mè".
  field->SetCharacterLimit(3);
  EXPECT_EQ(field->GetText(), "Mèo");
}

TEST_F(UiInputFieldTest, BackspaceRemovesOneWholeCharacter) {
  field->SetText("Mèo");
  field->SetFocused(true);
  field->Backspace();
  EXPECT_EQ(field->GetText(), "Mè");
  field->Backspace();
  EXPECT_EQ(field->GetText(), "M");
  field->Backspace();
  // The text is already empty after the third Backspace, so the fourth must leave it so.
  field->Backspace();
  EXPECT_EQ(field->GetText(), "");
}

TEST_F(UiInputFieldTest, TypingNeedsFocusAndATapFocusesTheField) {
  field->AppendText("x");
  EXPECT_EQ(field->GetText(), "");
  EXPECT_EQ(engine::UiInput::Tap({150.f, 120.f}), field);
  EXPECT_TRUE(field->Focused());
  EXPECT_EQ(engine::UiInput::FocusedField(), field);
  field->AppendText("Kitty");
  EXPECT_EQ(field->GetText(), "Kitty");
  EXPECT_TRUE(ended.empty());
}

TEST_F(UiInputFieldTest, EditEndsOnSubmitOrOnATapElsewhere) {
  engine::Button* ok = MakeButton("ok", canvas, {600.f, 100.f, 100.f, 60.f});
  // The end of the edit comes before the button's click, so the click sees the final text.
  std::string seenByOk;
  ok->AddListener([&] { seenByOk = ended.empty() ? "" : ended.back(); });

  engine::UiInput::Tap({150.f, 120.f});
  field->AppendText("Tom");
  engine::UiInput::Tap({650.f, 120.f});
  EXPECT_FALSE(field->Focused());
  EXPECT_EQ(ended, (std::vector<std::string>{"Tom"}));
  EXPECT_EQ(seenByOk, "Tom");

  engine::UiInput::Tap({150.f, 120.f});
  // The field kept "Tom" from the first edit, so one Backspace leaves "To" to be reported.
  field->Backspace();
  field->Submit();
  field->Submit();  // not focused any more: nothing
  EXPECT_EQ(ended, (std::vector<std::string>{"Tom", "To"}));
  EXPECT_EQ(engine::UiInput::FocusedField(), nullptr);
}

TEST_F(UiInputFieldTest, NonInteractableFieldCannotBeFocused) {
  field->SetInteractable(false);
  EXPECT_EQ(engine::UiInput::Tap({150.f, 120.f}), nullptr);
  field->SetFocused(true);
  EXPECT_FALSE(field->Focused());
}
