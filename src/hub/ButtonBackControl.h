#pragma once
// The hub's back button: idButton says what it closes (the hub operation that last showed the top
// bar sets it) and a tap runs that close operation. Static, so it keeps its value across scene
// loads; only the close operations of main-slot screens put it back to 0.
#include "engine/core/Behaviour.h"
#include "engine/core/GameStatic.h"
#include "engine/core/Ref.h"

class MainManager;

class ButtonBackControl : public engine::Behaviour {
 public:
  engine::Ref<MainManager> _Main;  // set with the scene
  static inline engine::GameStatic<int> idButton{0};

  static void SetIDBackButton(int id) { idButton = id; }
  // Runs the close operation of idButton; ids without one do nothing.
  void ButtonClick();
};
