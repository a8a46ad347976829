/*
 * Turns the server's raw texts into typed answers. A download is checked in layers: the short
 * codes, then the user row, then the bundle held as text inside that row, and the first check that
 * fails decides the answer. An Unreadable answer carries a reason and leaves its row and bundle at
 * their defaults.
 */
#include "online/CloudAnswers.h"

#include <optional>

#include "engine/json/Json.h"

namespace {

DownloadAnswer Unreadable(std::string reason) {
  DownloadAnswer answer;
  answer.kind = DownloadAnswer::Kind::Unreadable;
  answer.reason = std::move(reason);
  return answer;
}

}  // namespace

bool CloudAnswers::ReadBundle(std::string_view text, StandardData& bundle, std::string& reason) {
  if (text.empty()) {
    reason = "The cloud copy is empty.";
    return false;
  }
  int dropped = 0;
  // A read can succeed and still have dropped values, so the result and the count are both tested;
  // otherwise a damaged save would be taken with parts missing.
  std::optional<StandardData> read = engine::Json::ReadCounting<StandardData>(text, dropped);
  if (!read) {
    reason = "The cloud copy is not a saved game.";
    return false;
  }
  if (dropped > 0) {
    reason = "The cloud copy holds " + std::to_string(dropped) + " value(s) of the wrong kind.";
    return false;
  }
  const ItemBags_Save& bags = read->ItemBags;
  if (bags.lstItem1.size() > kMaxGemsPerList || bags.lstItem2.size() > kMaxGemsPerList ||
      bags.lstItem3.size() > kMaxGemsPerList) {
    reason = "The cloud copy holds too many gems.";
    return false;
  }
  if (read->ShopRewardPvP.shopPvP.size() > kMaxShopOffers) {
    reason = "The cloud copy holds too many shop offers.";
    return false;
  }
  // The caller's bundle is written here, after the checks, so a failed read leaves it as it was.
  bundle = std::move(*read);
  return true;
}

DownloadAnswer CloudAnswers::ReadDownload(std::string_view text, std::string_view askedUserId) {
  // The codes are compared before parsing, since neither is a JSON object and both would otherwise
  // end as Unreadable.
  if (text == "0") return DownloadAnswer{.kind = DownloadAnswer::Kind::Unknown};
  if (text == "-1") return DownloadAnswer{.kind = DownloadAnswer::Kind::Blocked};
  if (text.empty()) return Unreadable("The server sent an empty answer.");
  int dropped = 0;
  std::optional<UserOnline> row = engine::Json::ReadCounting<UserOnline>(text, dropped);
  if (!row) return Unreadable("The server's answer is not a user record.");
  if (dropped > 0) return Unreadable("The server's user record holds values of the wrong kind.");
  // Another user's row would become this player's identity, and the next save would overwrite
  // that account.
  if (row->userID != askedUserId) return Unreadable("The server sent another user's record.");
  DownloadAnswer answer;
  if (!ReadBundle(row->standardData, answer.bundle, answer.reason)) return Unreadable(std::move(answer.reason));
  answer.kind = DownloadAnswer::Kind::Row;
  // The row is moved last because ReadBundle above still reads its standardData through a view.
  answer.row = std::move(*row);
  return answer;
}

SaveAnswer CloudAnswers::ReadSave(std::string_view text) { return SaveAnswer{.saved = text == "0"}; }

// Here "0" means the account exists, while in ReadSave the same text means success.
RegisterAnswer CloudAnswers::ReadRegister(std::string_view text) {
  if (text == "1") return RegisterAnswer{.kind = RegisterAnswer::Kind::Registered};
  if (text == "0") return RegisterAnswer{.kind = RegisterAnswer::Kind::Exists};
  return RegisterAnswer{};
}
