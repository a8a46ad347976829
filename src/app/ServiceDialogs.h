#pragma once
// The simulated device services shown as in-game dialogs: an ad, a purchase or restore, the
// rating prompt, native alerts, the social login, the games service sign-in and the pages the game
// opens, each with its own buttons that answer the service; toasts show for a moment at the
// bottom. Dialogs are modal: while one is open every tap goes to it and none reaches the game's
// UI. Drawn on top of everything.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Painter;
}

class ServiceDialogs {
 public:
  static constexpr double kToastSeconds = 2.0;

  struct Choice {
    std::string label;
    std::function<void()> answer;
  };
  struct Dialog {
    std::string title;
    std::string message;
    std::vector<Choice> choices;
  };

  // The dialog for the oldest open request, looked up now; no choices when nothing is open.
  static Dialog Current();
  // Button rectangles of a dialog with `count` choices, in canvas units.
  static engine::Rect ChoiceRect(int index, int count);

  // True when a dialog is open.
  bool IsOpen() const;
  // Which choice a canvas point is on, or -1.
  int ChoiceAt(engine::Vector2 point) const;
  // A tap while a dialog is open: answers it when on a button; true (taken) whenever a dialog is
  // open. False when none is, so the tap goes on to the UI.
  bool Tap(engine::Vector2 point);
  // Moves toasts along by real seconds.
  void Advance(double seconds);
  void Draw(engine::Painter& painter) const;

  // The toast on screen, or empty.
  const std::string& ShownToast() const { return toast; }

 private:
  std::size_t toastsSeen = 0;
  std::vector<std::string> queuedToasts;
  std::string toast;
  double toastLeft = 0.0;
};
