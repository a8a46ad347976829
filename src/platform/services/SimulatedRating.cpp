/*
 * Answers rating requests from a queue of scripted answers, or keeps the callback in `pending`
 * until AnswerPrompt. One mutex guards all state. Callbacks run after it is released, so they may
 * call this object again without deadlock.
 */
#include "platform/services/SimulatedRating.h"

#include <utility>

namespace platform {

void SimulatedRating::RequestRating(std::function<void(RatingAnswer)> onAnswer) {
  RatingAnswer answer = RatingAnswer::Postpone;
  {
    std::lock_guard lock(mutex);
    // The callback is dropped unanswered, and neither the count nor the script changes.
    if (disabled) return;
    ++shown;
    if (script.empty()) {
      pending = std::move(onAnswer);
      return;
    }
    answer = script.front();
    script.pop_front();
  }
  if (onAnswer) onAnswer(answer);
}

void SimulatedRating::DisableRatingRequests() {
  std::lock_guard lock(mutex);
  disabled = true;
}

bool SimulatedRating::IsRatingRequestDisabled() const {
  std::lock_guard lock(mutex);
  return disabled;
}

void SimulatedRating::ScriptNextAnswer(RatingAnswer answer) {
  std::lock_guard lock(mutex);
  script.push_back(answer);
}

bool SimulatedRating::IsPromptShown() const {
  std::lock_guard lock(mutex);
  return static_cast<bool>(pending);
}

void SimulatedRating::AnswerPrompt(RatingAnswer answer) {
  std::function<void(RatingAnswer)> callback;
  {
    std::lock_guard lock(mutex);
    // Emptying `pending` first lets the callback request another prompt without losing it.
    callback = std::exchange(pending, nullptr);
  }
  if (callback) callback(answer);
}

int SimulatedRating::PromptsShown() const {
  std::lock_guard lock(mutex);
  return shown;
}

}  // namespace platform
