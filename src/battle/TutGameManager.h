#pragma once
// The scripted first battle of the tutorial. The registry enables it at tutorial stage 0; its
// steps are still to be written, so enabled it does nothing yet.
#include "engine/core/Behaviour.h"

class TutGameManager : public engine::Behaviour {};
