#pragma once
// The PvP opponent list; PanelPvP::countEnemy indexes it.
#include <vector>

#include "data/HeroPvP_Get.h"
#include "engine/json/JsonFields.h"

struct Competitor_Get {
  std::vector<EnemPvP_Get> listCompetitor;
};
CATS_JSON_FIELDS(Competitor_Get, listCompetitor)
