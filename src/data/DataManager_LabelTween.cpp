// The label tween of gold, diamonds and energy: the shown value counts from the old to the new
// stored value. It belongs to the store, so it ends with the hub scene; the labels it would write
// are gone then anyway.
#include "data/DataManager.h"

void DataManager::TweenLabel(LabelKind kind, int from, int to) {
  // A change while the previous count of the same kind still runs ends that count first: both
  // would write the same labels, and the older one could finish last with a stale value.
  engine::Tween& tween = labelTweens[static_cast<std::size_t>(kind)];
  tween.Kill();
  tween = engine::Tween::Int(this, from, to, [this, kind](int value) { SetLabelValue(kind, value); },
                             {.duration = kLabelTweenSeconds});
}
