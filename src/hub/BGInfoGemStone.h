#pragma once
// Marks the gem bag's info bubble; it has no behaviour of its own.
#include "engine/core/Behaviour.h"

class BGInfoGemStone : public engine::Behaviour {};
