/*
 * Cuts the answer at each '#' and collects ranks until an entry fails: "1200#x#1300" keeps 1200,
 * stops at entry 1 and leaves 1300 unread.
 */
#include "tools/botupload/MissingRanks.h"

#include "online/PvPReaders.h"

MissingRanks MissingRanks::Read(std::string_view answer) {
  MissingRanks walk;
  std::size_t entry = 0;
  for (std::size_t start = 0;; ++entry) {
    std::size_t end = answer.find('#', start);
    // After a trailing '#', start equals the size, which substr accepts as an empty entry.
    std::string_view text = answer.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    auto rank = PvPReaders::ReadDecimal(text);
    if (!rank) {
      walk.stopped = true;
      walk.stopEntry = entry;
      walk.stopReason = "entry " + std::to_string(entry) + " is not a rank: '" + std::string(text.substr(0, 40)) + "'";
      return walk;
    }
    walk.ranks.push_back(*rank);
    if (end == std::string_view::npos) return walk;
    start = end + 1;
  }
}
