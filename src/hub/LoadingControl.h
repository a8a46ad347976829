#pragma once
// The loading screen between hub and battle ("GameLoading"): loading music, a tip, a running hero,
// and after 3 s the scene that indexLoading names. The state store sets indexLoading as it loads
// this scene; being static, it keeps its last value between loads.
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameStatic.h"
#include "engine/core/Ref.h"

namespace engine {
class SkeletonGraphic;
class Text;
}  // namespace engine

class LoadingControl : public engine::Behaviour {
 public:
  static constexpr int kTips = 12;
  static constexpr int kHeroes = 30;
  static constexpr float kSeconds = 3.f;

  engine::Ref<engine::Text> _tipTxt;  // set with the scene
  static inline engine::GameStatic<int> indexLoading{0};  // scene after the loading screen: 3 battle, 2 hub
  engine::Ref<engine::SkeletonGraphic> spineChar;  // the running hero, set with the scene

  // Music, tip, running hero, then EndLoading.
  void Awake() override;
  // Waits 3 s, then loads "GamePlay" for 3 and "Main" for 2; any other value stays here.
  engine::Coroutine EndLoading();
};
