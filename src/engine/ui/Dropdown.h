#pragma once
// A choice among text options: a Button that shows the chosen option in its caption and whose tap
// opens (or closes) its list, one entry button per option, named "Option_<text>" so that a
// scripted press can pick one. Picking an entry sets the value and closes the list. The
// value-changed listeners hear each change of the value, from a pick or from SetValue;
// SetValueWithoutNotify only moves the value. A value outside the options is refused. Main thread.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace engine {

class RectTransform;
class Text;

class Dropdown : public Button {
 public:
  static constexpr float kEntryHeight = 80.f;

  Dropdown();

  const std::vector<std::string>& Options() const { return options; }
  // Empties the options and sets the value to 0 (no listener hears it).
  void ClearOptions();
  void AddOptions(const std::vector<std::string>& added);

  int Value() const { return value; }
  // Ignored (false) when `index` is not an option's.
  bool SetValue(int index);
  bool SetValueWithoutNotify(int index);
  void AddValueChangedListener(std::function<void(int)> listener);

  // Where the caption and the list go, set by the screen's builder; the list fills `list` from its
  // top, one entry of kEntryHeight per option, and `list` (anchored at its top, with a fixed
  // width) takes the entries' height.
  void SetCaption(Text* text);
  void SetList(RectTransform* list);

  bool IsExpanded() const { return expanded; }
  void Show();
  void Hide();

 private:
  bool Apply(int index, bool notify);
  void ShowCaption();

  std::vector<std::string> options;
  int value = 0;
  bool expanded = false;
  Ref<Text> caption;
  Ref<RectTransform> list;
  std::vector<std::function<void(int)>> valueListeners;
};

}  // namespace engine
