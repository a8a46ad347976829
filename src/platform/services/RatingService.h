#pragma once
// The store's rating prompt.
#include <functional>

namespace platform {

// The prompt's answers, numbered as the rating service numbers them.
enum class RatingAnswer { Refuse = 0, Postpone = 1, Feedback = 2, Rate = 3 };

class RatingService {
 public:
  virtual ~RatingService() = default;

  // Shows the prompt with its default texts; `onAnswer` gets the player's answer (any thread).
  virtual void RequestRating(std::function<void(RatingAnswer)> onAnswer) = 0;
  // No more prompts from now on (the service keeps this itself).
  virtual void DisableRatingRequests() = 0;
  virtual bool IsRatingRequestDisabled() const = 0;
};

}  // namespace platform
