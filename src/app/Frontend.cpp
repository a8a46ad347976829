#include "app/Frontend.h"

#include "engine/render/RenderDevice.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiInput.h"

namespace {

// A scroll offset grows toward the content's right and lower parts (ScrollView): content that
// follows the pointer scrolls against its x and with its y (canvas y is up).
engine::Vector2 DragToScroll(engine::Vector2 pointerDelta) { return {-pointerDelta.x, pointerDelta.y}; }

}  // namespace

Frontend::Frontend(engine::RenderDevice* device) {
  if (device) scene = std::make_unique<engine::SceneRenderer>(*device);
}

bool Frontend::Tap(engine::Vector2 canvasPoint) {
  // Service dialogs lie above the game and are modal.
  if (dialogs.Tap(canvasPoint)) return true;
  return engine::UiInput::Tap(canvasPoint) != nullptr;
}

Frontend::Target Frontend::TargetAt(engine::Vector2 point) const {
  if (dialogs.IsOpen()) return {true, dialogs.ChoiceAt(point), nullptr};
  return {false, -1, engine::UiInput::Pick(point)};
}

void Frontend::Press(engine::Vector2 canvasPoint) {
  pressed = true;
  pressTarget = TargetAt(canvasPoint);
  pressPoint = canvasPoint;
  dragging = false;
  nothingToDrag = false;
  // A held button hears its press (the gem bag's info bubble); a modal dialog takes it instead.
  if (!pressTarget.dialog) engine::UiInput::Press(canvasPoint);
}

void Frontend::Move(engine::Vector2 canvasPoint) {
  // A dialog is modal: nothing beneath it scrolls.
  if (!pressed || pressTarget.dialog || nothingToDrag) return;
  if (!dragging) {
    if ((canvasPoint - pressPoint).Magnitude() <= engine::UiInput::kDragThreshold) return;
    // The viewport stays put while its content moves, so the press point keeps finding it.
    if (!engine::UiInput::Scroll(pressPoint, DragToScroll(canvasPoint - pressPoint))) {
      nothingToDrag = true;
      return;
    }
    dragging = true;
    dragPoint = canvasPoint;
    engine::UiInput::Release(canvasPoint);  // whatever the held button showed goes
    return;
  }
  engine::UiInput::Scroll(pressPoint, DragToScroll(canvasPoint - dragPoint));
  dragPoint = canvasPoint;
}

void Frontend::Wheel(engine::Vector2 canvasPoint, engine::Vector2 notches) {
  if (dialogs.IsOpen()) return;
  // The wheel turned away from the player shows what lies above.
  engine::UiInput::Scroll(canvasPoint, {notches.x * kWheelStep, -notches.y * kWheelStep});
}

bool Frontend::Release(engine::Vector2 canvasPoint) {
  if (!pressed) return false;
  Move(canvasPoint);
  pressed = false;
  if (dragging) {
    dragging = false;
    return false;
  }
  // Any release ends a press, also one that slid off its button.
  if (!pressTarget.dialog) engine::UiInput::Release(canvasPoint);
  if (!(TargetAt(canvasPoint) == pressTarget)) return false;
  return Tap(canvasPoint);
}

void Frontend::TypeText(std::string_view utf8) {
  if (dialogs.IsOpen()) return;
  if (engine::InputField* field = engine::UiInput::FocusedField()) field->AppendText(utf8);
}

void Frontend::TypeBackspace() {
  if (dialogs.IsOpen()) return;
  if (engine::InputField* field = engine::UiInput::FocusedField()) field->Backspace();
}

void Frontend::TypeReturn() {
  if (dialogs.IsOpen()) return;
  if (engine::InputField* field = engine::UiInput::FocusedField()) field->Submit();
}

void Frontend::Draw() {
  if (!scene) return;
  scene->Draw();
  dialogs.Draw(scene->GetPainter());
}
