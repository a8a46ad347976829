#include "tools/botupload/BotBand.h"

#include <iterator>

namespace {

// From the top: the first band whose highest rank is not below the rank.
constexpr BotBand kBands[] = {
    {49, "SendHero_26_30", {true, true, true, false, true}, 2, {10, 13, 16}},
    {199, "SendHero_21_25", {true, true, true, false, true}, 2, {10, 13, 16}},
    {499, "SendHero_16_20", {true, true, true, false, false}, 2, {9, 12, 15}},
    {999, "SendHero_11_15", {true, true, false, false, false}, 1, {9, 12, 15}},
    {1999, "SendHero_6_10", {true, false, false, false, false}, 1, {8, 11, 14}},
    {4999, "SendHero_1_5", {false, false, false, false, false}, 0, {0, 0, 0}},
};

}  // namespace

const BotBand* BotBand::Of(int rank) {
  for (const BotBand& band : kBands) {
    if (rank <= band.highestRank) return &band;
  }
  return nullptr;
}
