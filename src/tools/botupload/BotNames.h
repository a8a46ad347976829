#pragma once
// The bots' display names and their countries: two parallel lists read from
// assets/botupload/bot_names.csv, one "country,name" line each; a bot takes both from one position.
#include <string>
#include <string_view>
#include <vector>

struct BotNames {
  static constexpr const char* kPath = "botupload/bot_names.csv";

  std::vector<std::string> country;
  std::vector<std::string> name;

  // Reads the table's text; a line without a country or a name is skipped with a log line.
  static BotNames Read(std::string_view text);
  // The shipped table; empty lists (with the loader's line) when the file is missing.
  static BotNames LoadShipped();
};
