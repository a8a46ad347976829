#pragma once
// The PvP battle driver, which places both teams. The registry enables it for a PvP battle; the
// driver is still to be written, so enabled it does nothing yet.
#include "engine/core/Behaviour.h"

class PvPManager : public engine::Behaviour {};
