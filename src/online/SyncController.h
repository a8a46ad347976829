#pragma once
// Sign-in and cloud save. Only the signed-in identity exists so far (the state store writes its
// name); sign-in and the cloud requests are still to be written.
#include "engine/core/GameStatic.h"
#include "online/UserOnline.h"

class SyncController {
 public:
  static inline engine::GameStatic<UserOnline> userOnline;
};
