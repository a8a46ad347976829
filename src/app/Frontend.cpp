#include "app/Frontend.h"

#include "engine/render/RenderDevice.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiInput.h"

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
  // A held button hears its press (the gem bag's info bubble); a modal dialog takes it instead.
  if (!pressTarget.dialog) engine::UiInput::Press(canvasPoint);
}

bool Frontend::Release(engine::Vector2 canvasPoint) {
  if (!pressed) return false;
  pressed = false;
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
