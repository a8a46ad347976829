#pragma once
// A one-line text field. A tap focuses it (UiInput::Tap); while focused the front-end types into
// it with AppendText, Backspace and Submit. The edit ends on Submit or when the field loses focus
// (a tap elsewhere): the end-edit listeners get the text. The character limit counts characters
// (UTF-8 code points); 0 means none. The front-end draws the text, or the placeholder while the
// text is empty, with the field's font size and colour.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ui/Selectable.h"

namespace engine {

class InputField : public Selectable {
 public:
  const std::string& GetText() const { return text; }
  // Cut to the character limit; fires no listener.
  void SetText(std::string value);
  const std::string& Placeholder() const { return placeholder; }
  void SetPlaceholder(std::string value) { placeholder = std::move(value); }
  int CharacterLimit() const { return characterLimit; }
  // Negative reads as 0 (no limit); the current text is cut to a new limit.
  void SetCharacterLimit(int value);

  int FontSize() const { return fontSize; }
  void SetFontSize(int value) { fontSize = value; }
  Color TextColor() const { return textColor; }
  void SetTextColor(Color value) { textColor = value; }

  void AddEndEditListener(std::function<void(const std::string&)> listener);
  void RemoveAllEndEditListeners() { endEditListeners.clear(); }

  bool Focused() const { return focused; }
  // Focusing needs an interactable field; losing focus ends the edit.
  void SetFocused(bool value);

  // Typing, while focused: characters past the limit are dropped.
  void AppendText(std::string_view typed);
  void Backspace();
  // Ends the edit: the field loses focus and the listeners get the text.
  void Submit();

  void OnDisable() override { focused = false; }

 private:
  void EndEdit();

  std::string text;
  std::string placeholder;
  int characterLimit = 0;
  int fontSize = 14;
  Color textColor = Color::Black();
  bool focused = false;
  std::vector<std::function<void(const std::string&)>> endEditListeners;
};

}  // namespace engine
