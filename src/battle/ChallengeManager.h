#pragma once
// The boss challenge controller. The registry enables it for a challenge battle; its fight is
// still to be written, so enabled it does nothing yet.
#include "engine/core/Behaviour.h"

class ChallengeManager : public engine::Behaviour {};
