/*
 * Turns whatever the simulated services are waiting for into one modal dialog on the canvas, and
 * shows their toasts one after another. No dialog is stored: the tap, hit test and drawing code
 * each build it afresh from the services' state, so answering a request is what closes its dialog.
 * Toasts do have state here, a queue and a countdown, which move only when the frame loop advances
 * them. Drawing and hit testing share one button layout, so what is seen is what gets tapped.
 */
#include "app/ServiceDialogs.h"

#include "engine/render/Painter.h"
#include "platform/services/Services.h"

using engine::Color;
using engine::Rect;
using engine::Vector2;

namespace {

// Canvas units with y up, so y is the bottom edge: the panel spans 460 to 1460 across and 290 to
// 790 up, centred on 1920 x 1080.
constexpr Rect kPanel{460.f, 290.f, 1000.f, 500.f};
constexpr const char* kLocalPlayerId = "local-player";
constexpr const char* kLocalPlayerName = "Local Player";

}  // namespace

// The order of the checks is the priority: with several requests pending, the first match is shown
// and the others wait until it is answered. Each branch must offer at least one choice, since a
// dialog without choices counts as closed.
ServiceDialogs::Dialog ServiceDialogs::Current() {
  platform::SimulatedServices& s = platform::Services::Simulated();
  if (s.ads.IsShowingRewarded()) {
    return {
        "Rewarded ad",
        "A video ad is playing. Watch it to the end to get the reward.",
        {{"Watch to the end",
          [] { platform::Services::Simulated().ads.AnswerRewarded(platform::AdOutcome::Completed); }},
         {"Close early", [] { platform::Services::Simulated().ads.AnswerRewarded(platform::AdOutcome::Skipped); }}}};
  }
  if (s.ads.IsShowingInterstitial()) {
    return {"Ad",
            "An ad is playing.",
            {{"Watch to the end",
              [] { platform::Services::Simulated().ads.AnswerInterstitial(platform::AdOutcome::Completed); }},
             {"Close early",
              [] { platform::Services::Simulated().ads.AnswerInterstitial(platform::AdOutcome::Skipped); }}}};
  }
  if (auto product = s.purchases.PendingPurchase()) {
    // The price is optional; without one the question is just "Buy <product>?".
    std::string message = "Buy " + *product;
    if (auto price = s.purchases.LocalizedPrice(*product)) message += " for " + *price;
    return {"Purchase",
            message + "?",
            {{"Buy", [] { platform::Services::Simulated().purchases.AnswerPurchase(true); }},
             {"Cancel", [] { platform::Services::Simulated().purchases.AnswerPurchase(false); }}}};
  }
  if (s.purchases.IsRestorePending()) {
    return {"Restore purchases",
            "Restore the purchases made with this account?",
            {{"Restore", [] { platform::Services::Simulated().purchases.AnswerRestore(true); }},
             {"Cancel", [] { platform::Services::Simulated().purchases.AnswerRestore(false); }}}};
  }
  if (s.rating.IsPromptShown()) {
    // Captures the answer by value, because the returned closure runs after this function has
    // ended.
    auto answer = [](platform::RatingAnswer a) {
      return [a] { platform::Services::Simulated().rating.AnswerPrompt(a); };
    };
    return {"Rate the game",
            "Enjoying the game? Tell us in the store.",
            {{"Rate", answer(platform::RatingAnswer::Rate)},
             {"Feedback", answer(platform::RatingAnswer::Feedback)},
             {"Later", answer(platform::RatingAnswer::Postpone)},
             {"No, thanks", answer(platform::RatingAnswer::Refuse)}}};
  }
  if (s.socialLogin.PendingLogin()) {
    return {"Social login",
            "Sign in to save your progress online.",
            {{"Sign in as local player",
              [] {
                platform::Services::Simulated().socialLogin.AnswerLogin(
                    {.succeeds = true, .userId = kLocalPlayerId, .userName = kLocalPlayerName});
              }},
             {"Cancel", [] {
                platform::Services::Simulated().socialLogin.AnswerLogin({.succeeds = false, .cancelled = true});
              }}}};
  }
  if (s.games.IsSignInPending()) {
    return {"Games service",
            "Sign in to the games service.",
            {{"Sign in as local player",
              [] {
                platform::Services::Simulated().games.AnswerSignIn(
                    {.succeeds = true, .userId = kLocalPlayerId, .userName = kLocalPlayerName});
              }},
             {"Cancel", [] { platform::Services::Simulated().games.AnswerSignIn({.succeeds = false}); }}}};
  }
  if (auto alert = s.alerts.OpenAlert()) {
    return {alert->title, alert->message, {{"OK", [] { platform::Services::Simulated().alerts.DismissAlert(); }}}};
  }
  if (auto url = s.urls.OpenRequest()) {
    // In the message's box, which has room for a long path over several lines.
    return {"",
            "Open " + platform::SimulatedUrls::Shown(*url) + "?",
            {{"OK", [] { platform::Services::Simulated().urls.DismissRequest(); }}}};
  }
  // No title, message or choices: nothing is pending.
  return {};
}

// Splits the panel's width, less margins and gaps, evenly among the buttons. Two buttons are (1000
// - 80 - 20) / 2 = 450 wide, the second starting at x = 970; four are 215 wide. `count` must be at
// least 1, as it is the divisor.
Rect ServiceDialogs::ChoiceRect(int index, int count) {
  constexpr float kMargin = 40.f, kGap = 20.f, kHeight = 90.f;
  float width = (kPanel.width - 2 * kMargin - kGap * static_cast<float>(count - 1)) / static_cast<float>(count);
  return {kPanel.x + kMargin + static_cast<float>(index) * (width + kGap), kPanel.y + kMargin, width, kHeight};
}

bool ServiceDialogs::IsOpen() const { return !Current().choices.empty(); }

// Returns -1 for a point in a gap or outside the buttons, as well as when no dialog is open.
int ServiceDialogs::ChoiceAt(Vector2 point) const {
  Dialog dialog = Current();
  int count = static_cast<int>(dialog.choices.size());
  for (int i = 0; i < count; ++i) {
    if (ChoiceRect(i, count).Contains(point)) return i;
  }
  return -1;
}

// Returns true for any point while a dialog is open, even one that hits no button, so the tap does
// not go on to the game's UI. The local copy keeps the answer's closure alive while it changes the
// service state the dialog was built from.
bool ServiceDialogs::Tap(Vector2 point) {
  Dialog dialog = Current();
  int count = static_cast<int>(dialog.choices.size());
  if (count == 0) return false;
  for (int i = 0; i < count; ++i) {
    if (ChoiceRect(i, count).Contains(point)) {
      dialog.choices[static_cast<std::size_t>(i)].answer();
      break;
    }
  }
  return true;
}

// Collects toasts the service has recorded since the last call, then counts down the one on show.
void ServiceDialogs::Advance(double seconds) {
  const platform::SimulatedAlerts& alerts = platform::Services::Simulated().alerts;
  std::size_t shown = alerts.ToastCount();
  if (shown < toastsSeen) toastsSeen = 0;  // the record was cleared
  if (shown > toastsSeen) {
    std::vector<std::string> fresh = alerts.ToastsFrom(toastsSeen);  // may hold more than `shown` by now
    // Counts what was really fetched, not `shown`, so a toast recorded between the two calls is
    // not queued twice.
    toastsSeen += fresh.size();
    for (std::string& text : fresh) queuedToasts.push_back(std::move(text));
  }
  // Keeps falling below zero while idle, so a toast arriving after a quiet spell appears in the
  // same call; the time is then set, not added to.
  toastLeft -= seconds;
  if (toastLeft <= 0.0) {
    toast.clear();
    if (!queuedToasts.empty()) {
      toast = queuedToasts.front();
      queuedToasts.erase(queuedToasts.begin());
      toastLeft = kToastSeconds;
    }
  }
}

// Later shapes cover earlier ones: an open dialog's shade also dims the toast.
void ServiceDialogs::Draw(engine::Painter& painter) const {
  // Service texts (product names, alert messages) are never markup.
  if (!toast.empty()) {
    Rect box{560.f, 80.f, 800.f, 90.f};
    painter.FillRect(box, {0.1f, 0.1f, 0.1f, 0.85f});
    painter.DrawText(toast, box, {.size = 32.f, .color = Color::White(), .richText = false});
  }
  Dialog dialog = Current();
  int count = static_cast<int>(dialog.choices.size());
  if (count == 0) return;
  // Shades the whole canvas, matching the modal handling of taps.
  painter.FillRect({0.f, 0.f, 1920.f, 1080.f}, {0.f, 0.f, 0.f, 0.6f});
  painter.FillRect(kPanel, {0.96f, 0.96f, 0.94f, 1.f});
  painter.OutlineRect(kPanel, {0.3f, 0.3f, 0.35f, 1.f}, 4.f);
  // From the top down: title at 670 to 760, message at 440 to 660, buttons at 330 to 420.
  Rect title{kPanel.x + 40.f, kPanel.y + kPanel.height - 120.f, kPanel.width - 80.f, 90.f};
  painter.DrawText(dialog.title, title,
                   {.size = 48.f, .color = {0.1f, 0.1f, 0.15f, 1.f}, .bold = true, .richText = false});
  Rect message{kPanel.x + 40.f, kPanel.y + 150.f, kPanel.width - 80.f, 220.f};
  painter.DrawText(dialog.message, message, {.size = 32.f, .color = {0.2f, 0.2f, 0.25f, 1.f}, .richText = false});
  for (int i = 0; i < count; ++i) {
    Rect button = ChoiceRect(i, count);
    // The first choice is drawn green as the main answer, so the order of choices built above
    // matters.
    painter.FillRect(button, i == 0 ? Color{0.25f, 0.6f, 0.3f, 1.f} : Color{0.45f, 0.45f, 0.5f, 1.f});
    painter.DrawText(dialog.choices[static_cast<std::size_t>(i)].label, button,
                     {.size = count > 2 ? 24.f : 30.f, .color = Color::White(), .richText = false});
  }
}
