#pragma once
// The PvP opponent list; PanelPvP::countEnemy indexes it.
#include <vector>

#include "data/HeroPvP_Get.h"

struct Competitor_Get {
  std::vector<EnemPvP_Get> listCompetitor;
};
