/*
 * Turns the names table into two lists that grow together: a line adds to both or to neither, so
 * one index fits both.
 */
#include "tools/botupload/BotNames.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

BotNames BotNames::Read(std::string_view text) {
  BotNames names;
  int lineNumber = 0;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    // The first comma splits the line, so a name may hold more: "DE,Max, II" gives "DE" and "Max,
    // II".
    std::size_t comma = line.find(',');
    if (comma == 0 || comma == std::string_view::npos || comma + 1 == line.size()) {
      engine::Log::Error("LoadBot: names table line " + std::to_string(lineNumber) + " has no country or no name");
      continue;
    }
    names.country.emplace_back(line.substr(0, comma));
    names.name.emplace_back(line.substr(comma + 1));
  }
  return names;
}

BotNames BotNames::LoadShipped() {
  auto text = engine::Assets::LoadText(kPath);
  return text ? Read(*text) : BotNames{};
}
