#pragma once
// The localisation table: texts by key and language, read from every *.csv file of
// assets/localization/ in file-name order (format: assets/localization/README.md).
//
// Get(key) gives the text in the current language; a key without a text there (absent or empty
// cell) falls back to English, then to the key itself, with one log line per key and language,
// not per lookup. The table loads itself from the assets at the first Get unless something was
// loaded before. Returned references stay valid until the next load or Clear. Main thread only.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Localization {
 public:
  static constexpr std::string_view kEnglish = "English";

  // A language is a column name of the files ("English", "VietNamese"). The default is English.
  static void SetLanguage(std::string language);
  static const std::string& CurrentLanguage();
  static const std::string& Get(std::string_view key);
  // The table's languages, in the order their columns first appear (file-name order, then column
  // order); loads the table like Get. Every language of the table is offered.
  static const std::vector<std::string>& Languages();
  static bool HasLanguage(std::string_view language);

  // Replaces the table by the files of Assets::Root()/"localization".
  static void LoadFromAssets();
  // Adds one file's text to the table (a key already present is replaced: later wins). `source`
  // names the file in log lines.
  static void LoadFromText(std::string_view source, std::string_view text);
  // Empties the table, forgets that it was loaded and goes back to English.
  static void Clear();
};

}  // namespace engine
