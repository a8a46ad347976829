// The hub controller's screen services: the main slot and overlays, the toast, the reward dialog,
// the loading, login and comparison panels, the slide and pop entries and the top bar.
#include <algorithm>
#include <string>
#include <utility>

#include "data/DataManager.h"
#include "economy/PanelDialogReward.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiWidgets.h"
#include "hub/MainManager.h"
#include "online/PanelSyncData.h"

namespace {

// Opens the hub's screens and animates their entry. A resource path is checked before anything is
// destroyed, so an unknown path leaves the current screen standing. TempPanelBot holds the one
// main screen, the other Temp references hold panels that are replaced when reopened, and the
// remaining screens are handed to the caller or time out. Slides and pops run in two legs, past
// the resting pose and back to it. Tracked ones are recorded in transitions with that pose, so a
// repeated call can settle where the first would have.
constexpr float kOvershoot = 20.f;
// Shared by the login and comparison panels, which are both drawn at one and a half times their
// size.
constexpr float kLoginScale = 1.5f;
// On stretched anchors this pushes each edge 5 units beyond the parent, before the scale is
// applied.
constexpr float kLoginMargin = 5.f;
constexpr int kToastCanvasSorting = 60;

// Writes the one line for a path with no screen; true when the path can be opened.
bool CanOpen(std::string_view path) {
  if (engine::Resources::Has(path)) return true;
  engine::Log::Debug("hub: no screen at " + std::string(path) + "; nothing opens");
  return false;
}

// Callers check the path with CanOpen first and still test the result for null.
engine::GameObject* Create(std::string_view path, engine::Transform* parent = nullptr) {
  return engine::Instantiate(engine::Resources::Load(path), parent);
}

// A plain Transform has no offsets and is left as it is, without a message.
void SetOffsets(engine::Transform* transform, engine::Vector2 min, engine::Vector2 max) {
  if (auto* rect = dynamic_cast<engine::RectTransform*>(transform)) {
    rect->SetOffsetMin(min);
    rect->SetOffsetMax(max);
  }
}

// Under the parent keeping the world position, then unscaled, at its origin and filling it.
void PlaceStretched(engine::GameObject* screen, engine::Transform* parent) {
  engine::Transform* transform = screen->GetTransform();
  transform->SetParent(parent, true);
  // Parenting with the world position kept rewrites the local values, so they are reset only after
  // SetParent. The offsets follow last, so that they have the final word on the edges.
  transform->SetLocalScale({1.f, 1.f, 1.f});
  transform->SetLocalPosition({0.f, 0.f, 0.f});
  SetOffsets(transform, {0.f, 0.f}, {0.f, 0.f});
}

// A plain Transform counts as having no size; a slide of it then starts at its overshoot point and
// only the way back is visible.
engine::Vector2 SizeOf(engine::Transform* transform) {
  auto* rect = dynamic_cast<engine::RectTransform*>(transform);
  return rect ? rect->Size() : engine::Vector2{};
}

}  // namespace

// ---- Main slot and overlays --------------------------------------------------------------------

engine::GameObject* MainManager::SpawnByResource(std::string_view path, engine::Transform* parent) {
  // Checked here although SpawnByResource_3 checks again: the slot is emptied in between, and a
  // bad path must not cost the player the current screen.
  if (!CanOpen(path)) return nullptr;
  DestroyMainSlot();
  engine::GameObject* screen = SpawnByResource_3(path, parent);
  // Stored even when null. If creation fails after the check, the slot is left empty, since the
  // old screen is already gone.
  TempPanelBot = screen;
  return screen;
}

// Opens an overlay: the same placement as the main slot, but TempPanelBot is untouched, so the
// caller has to keep the pointer to close it.
engine::GameObject* MainManager::SpawnByResource_2(std::string_view path, engine::Transform* parent) {
  return SpawnByResource_3(path, parent);
}

// The common step for the slot, the overlays and the loading panel. It records nothing and
// replaces nothing; that is up to the calling method.
engine::GameObject* MainManager::SpawnByResource_3(std::string_view path, engine::Transform* parent) {
  if (!CanOpen(path)) return nullptr;
  engine::GameObject* screen = Create(path);
  if (!screen) return nullptr;
  PlaceStretched(screen, parent);
  return screen;
}

// Works on an empty slot too: a live screen is destroyed, and the reference is cleared either way.
void MainManager::DestroyMainSlot() {
  if (engine::GameObject* old = TempPanelBot.Get()) engine::Destroy(old);
  // A screen on its way out is never handed on.
  TempPanelBot = nullptr;
}

// ---- Toast and reward dialog -------------------------------------------------------------------

void MainManager::CreateDialogNotification(std::string_view titles) {
  if (!toastTemplate) {
    engine::Log::Debug("hub: no toast template; '" + std::string(titles) + "' not shown");
    return;
  }
  engine::Transform* parent = mainParent.Get();
  engine::GameObject* holder = nullptr;
  if (!parent) {
    // The hub scene has closed (a battle screen asks): the toast brings its own canvas.
    holder = ui_widgets::Canvas("ToastCanvas", kToastCanvasSorting);
    parent = holder->GetTransform();
  }
  engine::GameObject* toast = engine::Instantiate(toastTemplate, parent);
  if (!toast) return;
  engine::Transform* transform = toast->GetTransform();
  // Starts at a tenth of its size, from which the tween below grows it to full size.
  transform->SetLocalScale({0.1f, 0.1f, 0.1f});
  // The text is expected on the first child. A template without one still shows, with its own
  // content.
  if (transform->ChildCount() > 0) {
    if (auto* label = transform->GetChild(0)->GetGameObject()->GetComponent<engine::Text>()) {
      // The state store writes the text when there is one; otherwise the key is looked up
      // directly, so a toast does not depend on the store.
      if (DataManager* store = DataManager::Instance.Value().get()) {
        store->ShowUITextType1(label, titles);
      } else {
        label->SetText(engine::Localization::Get(titles));
      }
    }
  }
  engine::Tween::Scale(transform, 1.f, kToastGrowSeconds);
  // When the toast brought its own canvas, the canvas is destroyed and takes the toast with it;
  // removing just the toast would leave an empty canvas behind.
  engine::Destroy(holder ? holder : toast, kToastLifeSeconds);
  engine::AudioManager::PlaySound("Button", "fail");
}

// Returns the dialog, or null when it can't be opened. No reference is kept here, so several
// dialogs can be open at once.
engine::GameObject* MainManager::CreateDialogReward(const std::vector<int>& idItem,
                                                    const std::vector<int>& numberItem) {
  if (!CanOpen(strDialogReward)) return nullptr;
  engine::GameObject* dialog = Create(strDialogReward, mainParent.Get());
  if (!dialog) return nullptr;
  dialog->GetTransform()->SetLocalScale({1.f, 1.f, 1.f});
  SetOffsets(dialog->GetTransform(), {0.f, 0.f}, {0.f, 0.f});
  // Items and counts are paired by position, so the shorter list decides: 3 items with 2 counts
  // show 2 rewards and the third item is dropped.
  std::size_t count = std::min(idItem.size(), numberItem.size());
  if (idItem.size() != numberItem.size()) {
    engine::Log::Debug("hub: reward dialog with " + std::to_string(idItem.size()) + " items and " +
                       std::to_string(numberItem.size()) + " counts; the first " + std::to_string(count) + " shown");
  }
  if (auto* reward = dialog->GetComponent<PanelDialogReward>()) {
    // Both copies are cut to the same length, so the dialog can index them together.
    reward->GetObject(std::vector<int>(idItem.begin(), idItem.begin() + static_cast<std::ptrdiff_t>(count)),
                      std::vector<int>(numberItem.begin(), numberItem.begin() + static_cast<std::ptrdiff_t>(count)));
  } else {
    engine::Log::Debug("hub: '" + strDialogReward + "' has no PanelDialogReward; its items are not handed over");
  }
  engine::AudioManager::PlaySound("Button", "receive_reward");
  return dialog;
}

// ---- Loading, login and comparison panels ------------------------------------------------------

void MainManager::CreatePanelLoadData() {
  if (!CanOpen(strPanelLoadData)) return;
  // Keeps at most one loading panel: a second reference would have nowhere to live, and
  // DestroyPanelLoadData_PvP could close just the newer one.
  if (engine::GameObject* old = TempPanelLoadData.Get()) engine::Destroy(old);
  TempPanelLoadData = SpawnByResource_3(strPanelLoadData, mainParent.Get());
}

// Closing twice, or before anything was opened, ends in a log line.
void MainManager::DestroyPanelLoadData_PvP() {
  engine::GameObject* overlay = TempPanelLoadData.Get();
  if (!overlay) {
    engine::Log::Debug("Check Panel Load Data. Null");
    return;
  }
  engine::Destroy(overlay);
  TempPanelLoadData = nullptr;
}

void MainManager::CreatePanelLogin() {
  if (!CanOpen(strPanelLogin)) return;
  if (engine::GameObject* old = TempPanelLogin.Get()) engine::Destroy(old);
  engine::GameObject* panel = Create(strPanelLogin, mainParent.Get());
  // Recorded before the null test, so a failed creation also clears the reference to the panel
  // just destroyed.
  TempPanelLogin = panel;
  if (!panel) return;
  panel->GetTransform()->SetLocalScale({kLoginScale, kLoginScale, kLoginScale});
  panel->GetTransform()->SetLocalPosition({0.f, 0.f, 0.f});
  SetOffsets(panel->GetTransform(), {-kLoginMargin, -kLoginMargin}, {kLoginMargin, kLoginMargin});
}

// The caller passes the number of a PanelSyncData::SyncType value; the cast below does not check
// the range.
void MainManager::CreatePanelSyncData(int syncType) {
  if (!CanOpen(strPanelSaveData)) return;
  if (engine::GameObject* old = TempPanelSyncData.Get()) engine::Destroy(old);
  engine::GameObject* panel = Create(strPanelSaveData, mainParent.Get());
  TempPanelSyncData = panel;
  if (!panel) return;
  panel->GetTransform()->SetLocalScale({kLoginScale, kLoginScale, kLoginScale});
  panel->GetTransform()->SetLocalPosition({0.f, 0.f, 0.f});
  SetOffsets(panel->GetTransform(), {-kLoginMargin, -kLoginMargin}, {kLoginMargin, kLoginMargin});
  if (auto* sync = panel->GetComponent<PanelSyncData>()) {
    // Set right after creation; a panel without the component stays open in whatever mode it has
    // by itself.
    sync->SetSyncType(static_cast<PanelSyncData::SyncType>(syncType));
  } else {
    engine::Log::Debug("hub: '" + strPanelSaveData + "' has no PanelSyncData; the mode is not handed over");
  }
}

// ---- Slides and pops ---------------------------------------------------------------------------

bool MainManager::TakeOver(Transitions& list, engine::Transform* target, bool pop, engine::Vector3& rest) {
  // The caller puts the current pose in rest. If the target is already moving, that pose is a
  // point on the way, so it is replaced by the recorded one. Resting at x 0 and caught at x 300, a
  // panel would otherwise settle at 300 for good.
  bool found = false;
  std::erase_if(list, [&](Transition& running) {
    engine::Transform* t = running.target.Get();
    // Every call also sweeps out finished entries and those of destroyed targets, which keeps the
    // list short.
    if (!t || !running.tween.IsActive()) return true;
    // A slide drives the position and a pop the scale, so the two may run on one target and
    // neither takes over the other.
    if (t != target || running.pop != pop) return false;
    running.tween.Kill();
    rest = running.rest;
    found = true;
    return true;
  });
  return found;
}

void MainManager::TrackSecondLeg(engine::Transform* target, bool pop, engine::Vector3 rest, engine::Tween first,
                                 std::function<engine::Tween()> secondLeg) {
  transitions->push_back({target, first, rest, pop});
  // Weak, so a pending tween does not keep the list alive. If the list is gone, the second leg
  // still runs, untracked.
  std::weak_ptr<Transitions> list = transitions;
  engine::Ref<engine::Transform> ref(target);
  first.OnComplete([list, ref, pop, secondLeg = std::move(secondLeg)] {
    if (!ref) return;  // destroyed during the first leg: no second one
    engine::Tween second = secondLeg();
    if (auto shared = list.lock()) {
      for (Transition& running : *shared) {
        // The record must follow the running leg. With the finished first tween left in it, the
        // next TakeOver would sweep the entry out and lose the resting pose.
        if (running.target == ref && running.pop == pop) running.tween = second;
      }
    }
  });
}

void MainManager::SlideFromTo(engine::Transform* target, engine::Vector3 start, engine::Vector3 overshoot,
                              engine::Vector3 rest, bool track) {
  // Moved to the start at once, so the target is not seen at rest before the first leg begins.
  target->SetLocalPosition(start);
  engine::Tween first = engine::Tween::LocalMove(target, overshoot, durationFirst);
  // Copied, so the callback needs no access to the controller, which may be gone by then.
  const float second = durationSecond;
  engine::Ref<engine::Transform> ref(target);
  auto secondLeg = [ref, rest, second] {
    engine::Transform* t = ref.Get();
    return t ? engine::Tween::LocalMove(t, rest, second) : engine::Tween();
  };
  if (track) {
    TrackSecondLeg(target, false, rest, first, secondLeg);
  } else {
    // Untracked: a later call finds no record of this slide to take over.
    first.OnComplete([ref, secondLeg] {
      if (ref) secondLeg();
    });
  }
}

void MainManager::SetMoveAnimTransition(engine::Transform* transitionTransform, int type) {
  if (!transitionTransform) return;
  engine::Vector3 rest = transitionTransform->LocalPosition();
  // Must come after reading the position and before anything moves the target: it corrects rest if
  // a slide is under way.
  TakeOver(*transitions, transitionTransform, false, rest);
  rest.z = 0.f;
  const engine::Vector2 size = SizeOf(transitionTransform);
  engine::Vector3 overshoot = rest;
  engine::Vector3 start = rest;
  switch (type) {
    case 0:
      // Enters from the right. At rest x 0 and width 400 it starts at 380, runs to -20 and comes
      // back to 0.
      overshoot.x -= kOvershoot;
      start.x = overshoot.x + size.x;
      break;
    case 1:
      // The mirror image, from the left: with the same numbers it starts at -380, runs to 20 and
      // returns to 0.
      overshoot.x += kOvershoot;
      start.x = overshoot.x - size.x;
      break;
    case 2:
      // Drops in from above. At rest y 0 and height 100 it starts at 80, falls to -20 and rises to
      // 0.
      overshoot.y -= kOvershoot;
      start.y = overshoot.y + size.y;
      break;
    case 3:
      // Rises from below: -80, then 20, then 0 with the same numbers.
      overshoot.y += kOvershoot;
      start.y = overshoot.y - size.y;
      break;
    default:
      engine::Log::Debug("hub: slide of type " + std::to_string(type) + " is none of 0 to 3; it stays in place");
      // TakeOver may have stopped a slide midway, so the target is put at its resting place
      // instead of being left there.
      transitionTransform->SetLocalPosition(rest);
      return;
  }
  SlideFromTo(transitionTransform, start, overshoot, rest, true);
}

void MainManager::SetMoveAnimTransition_2(engine::Transform* transitionTransform, int type, engine::Button* btn1,
                                          engine::Button* btn2) {
  if (btn1) btn1->SetInteractable(false);
  if (btn2) btn2->SetInteractable(false);
  SetMoveAnimTransition(transitionTransform, type);
  // The buttons come back after the first leg on a timer of their own: the slide's tween dies
  // silently with its target, and a tab closed mid-slide must not leave the arrows locked.
  engine::Ref<engine::Button> first(btn1);
  engine::Ref<engine::Button> second(btn2);
  engine::Button* owner = btn1 ? btn1 : btn2;
  if (!owner) return;
  // Serves as a clock: the value goes nowhere and just the duration and the completion count.
  engine::Tween::ToFloat(
      owner, [] { return 0.f; }, [](float) {}, 1.f, engine::TweenDef{.duration = durationFirst})
      .OnComplete([first, second] {
        if (engine::Button* b = first.Get()) b->SetInteractable(true);
        if (engine::Button* b = second.Get()) b->SetInteractable(true);
      });
}

void MainManager::SetMoveAnimTransition_3(engine::Transform* transitionTransform, float prePos_x, float prePos_y,
                                          float prePos_z) {
  if (!transitionTransform) return;
  // Always enters from the left, to a resting place given by the caller, so nothing has to be
  // recovered from a running slide. With prePos_x 100 and width 400 it goes from -280 to 120 and
  // back to 100. The depth stays 0 until the second leg, which brings in prePos_z.
  const float width = SizeOf(transitionTransform).x;
  SlideFromTo(transitionTransform, {prePos_x + kOvershoot - width, prePos_y, 0.f},
              {prePos_x + kOvershoot, prePos_y, 0.f}, {prePos_x, prePos_y, prePos_z}, false);
}

void MainManager::SetScaleAnimTransition(engine::Transform* transitionTransform) {
  if (!transitionTransform) return;
  engine::Vector3 rest = transitionTransform->LocalScale();
  TakeOver(*transitions, transitionTransform, true, rest);
  // A tenth larger in width and height: a scale of 1 peaks at 1.1 before it returns.
  const engine::Vector3 grown{rest.x + rest.x / 10.f, rest.y + rest.y / 10.f, rest.z};
  // From here the current scale says nothing about the resting one. A second pop during the first
  // relies on TakeOver to find it; otherwise the target could stay tiny.
  transitionTransform->SetLocalScale({0.f, 0.f, 0.f});
  engine::Tween first = engine::Tween::Scale(transitionTransform, grown, durationFirst);
  const float second = durationSecond;
  engine::Ref<engine::Transform> ref(transitionTransform);
  TrackSecondLeg(transitionTransform, true, rest, first, [ref, rest, second] {
    engine::Transform* t = ref.Get();
    return t ? engine::Tween::Scale(t, rest, second) : engine::Tween();
  });
}

void MainManager::ShowPanelTop() {
  engine::GameObject* top = panelTopMap.Get();
  if (!top) return;
  // Activated before the slide; type 2 then drops the bar in from above.
  top->SetActive(true);
  SetMoveAnimTransition(top->GetTransform(), 2);
}

// Hides at once, with no slide out.
void MainManager::HidePanelTop() { SetShown(panelTopMap, false); }
