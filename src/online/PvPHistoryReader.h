#pragma once
// The history answer ("GetPVPHistory"): an XML document in which every element named "battle", at
// any depth and in document order, is one battle. A battle's children are matched by exact name
// (idBattle, idComperit, userRank, nameComperit, rankComperit, heroInfo, pvpData, comHeroInfo,
// comPvpData, countryComperit, victory, isAttack); others are ignored, a repeated one sets its
// field again, a missing one leaves the field's default.
//
// - A text field takes the element's whole text: every text and CDATA piece inside it, in order.
// - An integer field takes the strict decimal reader's value; text that is no 32-bit integer
//   leaves 0 (one log line per answer).
// - The document is read without DTD processing: only the predefined and numeric references are
//   expanded, any other entity stays as it was written.
// - Empty text is no battles; text that is not a whole XML document (a short code, a cut answer)
//   gives none, with one log line.
// Pure; any thread.
#include <optional>
#include <string_view>
#include <vector>

#include "online/HistoryPvP.h"

class PvPHistoryReader {
 public:
  static std::optional<std::vector<HistoryPvP>> Read(std::string_view text);
};
