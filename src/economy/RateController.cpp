/*
 * Asks for a rating and turns the player's answer into an opened link, a disabled prompt, both or
 * neither. The answer travels from the rating service through a stored handler and the main-thread
 * queue to whichever controller App::Rate then names, so Init has to run before an answer can be
 * delivered. The store button skips that path and opens a link directly.
 */
#include "economy/RateController.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "hub/App.h"
#include "hub/MainThreadDispatcher.h"
#include "platform/services/Services.h"
#include "platform/settings/GameSettings.h"

namespace {

void Open(const std::string& url) {
  // An empty link is dropped here, which lets IosReviewLink report a bad id by returning an empty
  // string.
  if (!url.empty()) platform::Services::Urls().OpenUrl(url);
}

}  // namespace

void RateController::Init(engine::Transform* parent) {
  App::Rate = engine::Ref<RateController>(this);
  if (parent) GetTransform()->SetParent(parent);
}

void RateController::ShowPrompt() {
  if (!answerHandler) {
    answerHandler = [](platform::RatingAnswer answer) {
      MainThreadDispatcher::Enqueue([answer] {
        // The controller is looked up when the queued task runs, not when the prompt is made. If
        // App::Rate is empty by then, the answer is dropped instead of reaching a destroyed
        // object.
        if (RateController* rate = App::Rate.Value().Get()) rate->OnAnswer(answer);
      });
    };
  }
  platform::Services::Rating().RequestRating(answerHandler);
}

void RateController::OpenStore() {
  const bool ios = platform::Services::Device().PlatformName() == kIosPlatform;
  Open(ios ? IosReviewLink() : AndroidStoreLink());
}

void RateController::OnAnswer(platform::RatingAnswer answer) {
  switch (answer) {
    // Unlike OpenStore, which treats every platform other than iOS as Android, this opens a link
    // just for the two named platforms; the prompt is switched off on any platform.
    case platform::RatingAnswer::Rate: {
      const std::string platformName = platform::Services::Device().PlatformName();
      if (platformName == kIosPlatform) {
        Open(IosReviewLink());
      } else if (platformName == kAndroidPlatform) {
        Open(AndroidStoreLink());
      }
      platform::Services::Rating().DisableRatingRequests();
      App::SaveRateUs();
      break;
    }
    // Feedback and Postpone leave the prompt enabled and save nothing, so the player can be asked
    // again.
    case platform::RatingAnswer::Feedback:
      Open(FeedbackLink());
      break;
    case platform::RatingAnswer::Refuse:
      platform::Services::Rating().DisableRatingRequests();
      App::SaveRateUs();
      break;
    case platform::RatingAnswer::Postpone:
      break;
  }
}

std::string RateController::AndroidStoreLink() {
  return std::string(kAndroidStoreLink) + platform::Services::Device().Identifier();
}

std::string RateController::IosReviewLink() {
  const std::string& id = platform::GameSettings::Current().appStoreId;
  // all_of is true for an empty range, hence the separate empty test. The unsigned char parameter
  // matters because isdigit is undefined for negative values. An id such as "12a4" is refused.
  if (id.empty() || !std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isdigit(c) != 0; })) {
    engine::Log::Error("economy: the App Store id '" + id + "' is not a number; no review link");
    return "";
  }
  return std::string("itms-apps://") + kAppStoreHost + "/app/id" + id + "?action=write-review";
}

std::string RateController::FeedbackLink() { return "mailto:" + platform::GameSettings::Current().supportMail; }
