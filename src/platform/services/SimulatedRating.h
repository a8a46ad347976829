#pragma once
// A rating prompt without a store. A request takes the next scripted answer, or stays shown until
// AnswerPrompt. After DisableRatingRequests a request shows nothing and is never answered, as a
// store's prompt that was switched off.
#include <deque>
#include <mutex>

#include "platform/services/RatingService.h"

namespace platform {

class SimulatedRating : public RatingService {
 public:
  void RequestRating(std::function<void(RatingAnswer)> onAnswer) override;
  void DisableRatingRequests() override;
  bool IsRatingRequestDisabled() const override;

  void ScriptNextAnswer(RatingAnswer answer);
  bool IsPromptShown() const;
  // Answers the shown prompt; nothing when none is shown.
  void AnswerPrompt(RatingAnswer answer);
  // Prompts actually shown (requests after the switch-off not counted).
  int PromptsShown() const;

 private:
  mutable std::mutex mutex;
  std::deque<RatingAnswer> script;
  std::function<void(RatingAnswer)> pending;
  bool disabled = false;
  int shown = 0;
};

}  // namespace platform
