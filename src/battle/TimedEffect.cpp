/*
 * Hands its own removal to the engine at start, with seconds as the delay.
 */
#include "battle/TimedEffect.h"

#include "engine/core/Engine.h"

void TimedEffect::Start() { engine::Destroy(GetGameObject(), seconds); }
