#pragma once
// The readers of the cloud endpoint's answers: text in, what it means (or why it cannot be read)
// out. They keep no state, so the client and the fuzz test share them. Any thread.
#include <string>
#include <string_view>

#include "online/StandardData.h"
#include "online/UserOnline.h"

struct DownloadAnswer {
  enum class Kind {
    Unknown,   // "0": the server has no row for the id
    Blocked,   // "-1"
    Row,       // a user row with its bundle
    Unreadable,
  };
  Kind kind = Kind::Unreadable;
  UserOnline row{};
  StandardData bundle{};
  std::string reason{};  // Unreadable: why, for the player's alert; never holds the answer or an id
};

struct SaveAnswer {
  bool saved = false;  // "0"; any other text is the support alert
};

struct RegisterAnswer {
  enum class Kind { Registered, Exists, Other };  // "1", "0", anything else
  Kind kind = Kind::Other;
};

class CloudAnswers {
 public:
  // Largest gem list and offer list a bundle may hold; more cannot come from a real save.
  static constexpr std::size_t kMaxGemsPerList = 9;
  static constexpr std::size_t kMaxShopOffers = 6;

  // A row is read in full before it is taken: it must be a JSON object of texts whose userID is
  // `askedUserId` and whose standardData is a non-empty text holding a bundle object, every value
  // of its field's kind and within its field's range. Missing keys keep their defaults and
  // records come in their full shape.
  static DownloadAnswer ReadDownload(std::string_view text, std::string_view askedUserId);
  static SaveAnswer ReadSave(std::string_view text);
  static RegisterAnswer ReadRegister(std::string_view text);
  // The bundle alone (the standardData text), with the checks above; false with `reason` set.
  static bool ReadBundle(std::string_view text, StandardData& bundle, std::string& reason);
};
