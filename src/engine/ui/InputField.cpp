/*
 * Edits a line of UTF-8 held as bytes, counting and cutting at the first byte of a character so
 * that none is split. Typing and deleting work only while focused. Submit and SetFocused(false)
 * both clear the focus and then hand the text to the listeners through EndEdit.
 */
#include "engine/ui/InputField.h"

#include <utility>

namespace engine {
namespace {

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }

// Byte length of the first `limit` code points of `s` (all of it when shorter).
std::size_t PrefixOfCharacters(std::string_view s, int limit) {
  int count = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (IsContinuation(s[i])) continue;
    // Checked at the start of the next character, so the last one kept has all its bytes: limit 1
    // on a two-byte letter followed by "a" gives 2.
    if (count == limit) return i;
    ++count;
  }
  return s.size();
}

int CountCharacters(std::string_view s) {
  int count = 0;
  for (char c : s) count += IsContinuation(c) ? 0 : 1;
  return count;
}

}  // namespace

void InputField::SetText(std::string value) {
  text = std::move(value);
  if (characterLimit > 0) text.resize(PrefixOfCharacters(text, characterLimit));
}

void InputField::SetCharacterLimit(int value) {
  characterLimit = value > 0 ? value : 0;
  if (characterLimit > 0) text.resize(PrefixOfCharacters(text, characterLimit));
}

void InputField::AddEndEditListener(std::function<void(const std::string&)> listener) {
  if (listener) endEditListeners.push_back(std::move(listener));
}

void InputField::SetFocused(bool value) {
  if (value == focused) return;
  if (value) {
    if (IsInteractable()) focused = true;
    return;
  }
  // Cleared before the listeners run, so one that calls Submit or SetFocused(false) cannot end the
  // edit twice.
  focused = false;
  EndEdit();
}

void InputField::AppendText(std::string_view typed) {
  if (!focused || typed.empty()) return;
  if (characterLimit > 0) {
    int room = characterLimit - CountCharacters(text);
    if (room <= 0) return;
    typed = typed.substr(0, PrefixOfCharacters(typed, room));
  }
  text.append(typed);
}

void InputField::Backspace() {
  if (!focused || text.empty()) return;
  std::size_t end = text.size() - 1;
  while (end > 0 && IsContinuation(text[end])) --end;
  text.resize(end);
}

void InputField::Submit() {
  if (!focused) return;
  focused = false;
  EndEdit();
}

void InputField::EndEdit() {
  // A copy, as with buttons: a listener may close the screen or change the listeners.
  auto calls = endEditListeners;
  // Listeners get a reference, so a SetText inside one must not change what the next receives.
  std::string value = text;
  for (auto& call : calls) call(value);
}

}  // namespace engine
