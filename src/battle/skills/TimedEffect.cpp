/*
 * Schedules its own removal once, at start, using the delay set by then.
 */
#include "battle/skills/TimedEffect.h"

#include "engine/core/Engine.h"

void TimedEffect::Start() { engine::Destroy(GetGameObject(), seconds); }
