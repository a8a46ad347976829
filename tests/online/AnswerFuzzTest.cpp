// A seeded fuzz run over the answer readers: random bytes, every prefix of a good answer,
// mutations, deep nesting and huge numbers. Every input gives a refusal or a result within the
// bundle's limits, never a crash (the sanitizer build runs this too).
#include <algorithm>
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "online/CloudAnswers.h"
#include "online/FlagDownload.h"
#include "online/PvPHistoryReader.h"
#include "online/PvPClient.h"
#include "online/PvPReaders.h"
#include "tools/botupload/MissingRanks.h"

namespace {

// Builds well-formed answers, damages them and feeds the results to the cloud, PvP, history and
// flag readers. Each test first asserts that its good text is read, then runs prefixes, edits,
// random bytes and extreme shapes through one check function, which tests the result where the
// reader gives one and otherwise just needs the call to return. Each test has its own generator
// with a fixed seed, and its draws are used in sequence, so a failure repeats on the next run and
// a draw added early changes the inputs after it.
std::string GoodRow() {
  // The bundle travels as a JSON string inside the row, so its quotes keep their backslashes in
  // the raw literals. It names one hero, one gem and one offer, which lets the size checks show
  // what the reader fills in.
  const std::string bundle =
      R"({\"Ticket\":5,\"Gold\":777,\"HeroInfo\":{\"heroInfo\":[{\"level\":3,\"slot\":[8,0,0]}],\"idAvatar\":4,)"
      R"(\"nameUser\":\"Tom\"},\"ItemBags\":{\"lstItem1\":[{\"id\":8,\"name\":\"Ruby\"}]},)"
      R"(\"Kitchen\":{\"timeKitchen\":[638000000000000000,0,0]},\"ShopRewardPvP\":{\"shopPvP\":[{\"idHero\":2}]}})";
  return R"({"id":"1","userID":"u1","userName":"n","platform":"Android","version":"1","standardData":")" + bundle +
         R"(","isBlock":"0"})";
}

// Takes any text. A row must keep the limits and an unreadable answer must give a reason; other
// kinds pass without a check, and the readers further down just have to return.
void CheckOne(const std::string& text) {
  DownloadAnswer answer = CloudAnswers::ReadDownload(text, "u1");
  if (answer.kind == DownloadAnswer::Kind::Row) {
    EXPECT_EQ(answer.row.userID, "u1");
    // The input names at most a few heroes, yet the list must come out with 30 entries, and
    // timeKitchen with 3, because code that indexes them relies on those sizes.
    EXPECT_EQ(answer.bundle.HeroInfo.heroInfo.size(), 30u);
    EXPECT_LE(answer.bundle.ItemBags.lstItem1.size(), CloudAnswers::kMaxGemsPerList);
    EXPECT_LE(answer.bundle.ShopRewardPvP.shopPvP.size(), CloudAnswers::kMaxShopOffers);
    EXPECT_EQ(answer.bundle.Kitchen.timeKitchen.size(), 3u);
  } else if (answer.kind == DownloadAnswer::Kind::Unreadable) {
    EXPECT_FALSE(answer.reason.empty());
    EXPECT_EQ(answer.reason.find("u1"), std::string::npos) << "a reason never holds the id";
  }
  (void)CloudAnswers::ReadSave(text);
  (void)CloudAnswers::ReadRegister(text);
  StandardData bundle;
  std::string reason;
  (void)CloudAnswers::ReadBundle(text, bundle, reason);
}

}  // namespace

TEST(AnswerFuzzTest, EveryInputIsRefusedOrReadWithinLimits) {
  const std::string good = GoodRow();
  // Without this a mistake in GoodRow would turn the prefixes and edits below into plain refusals,
  // and the test would still pass.
  ASSERT_EQ(CloudAnswers::ReadDownload(good, "u1").kind, DownloadAnswer::Kind::Row) << CloudAnswers::ReadDownload(good, "u1").reason;

  // Runs from the empty text to the whole answer, both included.
  for (std::size_t n = 0; n <= good.size(); ++n) CheckOne(good.substr(0, n));

  std::mt19937 random(20270104);
  for (int i = 0; i < 3000; ++i) {
    // Lengths run from 0 to 199, and the bytes take all 256 values, zero bytes and broken UTF-8
    // among them.
    std::string bytes(random() % 200, '\0');
    for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
    CheckOne(bytes);
  }
  // JSON's own marks, digits and the letters of true, false and null, so that an edited answer
  // often stays close to valid and gets deep into the readers.
  const std::string alphabet = "{}[]\":,0123456789-.eE\\ntrufalsn ";
  for (int i = 0; i < 3000; ++i) {
    std::string mutated = good;
    // One to four edits, each made on the result of the one before.
    for (int k = 1 + static_cast<int>(random() % 4); k > 0; --k) {
      const std::size_t at = random() % mutated.size();
      switch (random() % 3) {
        case 0: mutated[at] = alphabet[random() % alphabet.size()]; break;
        // Removes up to eight characters; erase stops at the end of the text by itself.
        case 1: mutated.erase(at, 1 + random() % 8); break;
        default: mutated.insert(at, 1, alphabet[random() % alphabet.size()]);
      }
      // The next edit takes a remainder by the size, so the text must not be left empty.
      if (mutated.empty()) mutated = "{";
    }
    CheckOne(mutated);
  }

  // Depth is the danger here: a reader that calls itself for each bracket could run out of stack.
  // The next line does the same with nothing closed.
  CheckOne(std::string(100000, '[') + std::string(100000, ']'));
  CheckOne(std::string(50000, '{') );
  std::string nested = R"({"id":"1","userID":"u1","standardData":")";
  // The nesting is escaped, so it sits inside the standardData string. The outer row stays well
  // formed, and the 5000 levels reach the reader of the bundle; they are left unclosed there.
  for (int i = 0; i < 5000; ++i) nested += "{\\\"a\\\":";
  nested += "1\"}";
  CheckOne(nested);
  // Each number goes in as Gold and as a kitchen time. The first is beyond a double, the third is
  // 2^64, one more than an unsigned 64-bit integer holds, and the fourth is too small for a double
  // to tell from 0.
  for (const char* number : {"1e999999", "-99999999999999999999999999", "18446744073709551616", "0.000001e-9999", "-0"}) {
    CheckOne(std::string(R"({"id":"1","userID":"u1","standardData":"{\"Gold\":)") + number + R"(,\"Kitchen\":{\"timeKitchen\":[)" +
             number + R"(]}}"})");
  }
}

namespace {

// teamInfo, heroInfo and pvpData are JSON texts inside strings, as the bundle is in a cloud row.
// The "player_" prefix of the id is what the log check looks for.
std::string GoodPvPRow(int rank) {
  return R"({"id":)" + std::to_string(rank) + R"(,"userID":"player_)" + std::to_string(rank) +
         R"(","userName":"P","rank":)" + std::to_string(rank) +
         R"(,"energy":5,"teamInfo":"{\"isReceive\":[true,false,false,false,false]}",)"
         R"("heroInfo":"{\"heroInfo\":[{\"level\":3,\"star\":1,\"slot\":[8,0,0]}],\"idAvatar\":4}",)"
         R"("pvpData":"{\"selected\":[1,2,3]}"})";
}

// Serves each row type that has _heroInfo and _pvpData. Missing or wild values have to come out
// within range: 30 heroes, an avatar from 1 to 30, gems 0 or 8 to 16, and three selected ids from
// 0 to 30.
template <class Row>
void CheckPvPRow(const Row& row) {
  EXPECT_EQ(row._heroInfo.heroInfo.size(), 30u);
  EXPECT_GE(row._heroInfo.idAvatar, 1);
  EXPECT_LE(row._heroInfo.idAvatar, 30);
  for (const HeroInfo& hero : row._heroInfo.heroInfo) {
    EXPECT_TRUE(hero.level >= 1 && hero.level <= 30 && hero.star >= 0 && hero.star <= 3);
    for (int gem : hero.slot) EXPECT_TRUE(gem == 0 || (gem >= 8 && gem <= 16));
  }
  // Stops this helper alone when it fails; the caller goes on with its next row.
  ASSERT_EQ(row._pvpData.selected.size(), 3u);
  for (int id : row._pvpData.selected) EXPECT_TRUE(id >= 0 && id <= 30);
}

// Each text goes to all the readers, whatever answer it was made from, so each also meets
// well-formed answers of the wrong shape.
void CheckPvP(const std::string& text) {
  if (auto row = PvPReaders::ReadHeroPvP(text)) CheckPvPRow(*row);
  if (auto list = PvPReaders::ReadCompetitors(text)) {
    for (const auto& row : list->listCompetitor) CheckPvPRow(row);
  }
  if (auto top = PvPReaders::ReadTopRank(text)) {
    for (const auto& row : top->topRank) CheckPvPRow(row);
  }
  (void)PvPReaders::ReadRankReward(text);
  (void)PvPReaders::ReadTimeServer(text);
  (void)PvPReaders::ReadDecimal(text);
  // The bot uploader's '#' answer: every rank it gives came from an entry, in order.
  MissingRanks walk = MissingRanks::Read(text);
  // n marks split a text into n + 1 entries, and an entry gives at most one rank: four marks allow
  // five ranks.
  EXPECT_LE(walk.ranks.size(), static_cast<std::size_t>(std::count(text.begin(), text.end(), '#')) + 1);
  if (walk.stopped) {
    // The entries before the stop each gave a rank, so a stop at entry 2, counted from 0, leaves
    // two ranks.
    EXPECT_EQ(walk.stopEntry, walk.ranks.size());
  }
  for (PvPAction action : {PvPAction::GetUser, PvPAction::GetCompetitor, PvPAction::GetTop}) {
    (void)PvPClient::Classify(action, text);
    EXPECT_EQ(PvPClient::Loggable(action, text).find("player_"), std::string::npos) << "no id in a log line";
  }
}

}  // namespace

TEST(AnswerFuzzTest, PvPAnswersAreRefusedOrReadWithinLimits) {
  const std::string row = GoodPvPRow(4);
  const std::string list = R"({"listCompetitor":[)" + GoodPvPRow(1) + "," + GoodPvPRow(2) + "]}";
  const std::string top = R"({"topRank":[)" + GoodPvPRow(1) + "]}";
  ASSERT_TRUE(PvPReaders::ReadHeroPvP(row));
  ASSERT_EQ(PvPReaders::ReadCompetitors(list)->listCompetitor.size(), 2u);
  ASSERT_EQ(PvPReaders::ReadTopRank(top)->topRank.size(), 1u);
  // Texts for different readers. The fifth one is the lowest 32-bit integer with blanks around it,
  // and the last mixes blanks and a plus sign into the '#' list.
  const std::string goods[] = {row, list, top, R"({"rankReward":12,"isReward":1})",
                               R"({"country_code":"VN","location":{"country_flag":"f"},"time_zone":{"id":"Asia/Ho_Chi_Minh"}})",
                               " -2147483648 ", "1200#1500# 2000 #+4999#5000"};
  // One generator runs through all the good texts, so their order is part of what fixes the
  // inputs.
  std::mt19937 random(20270105);
  const std::string alphabet = "{}[]\":,0123456789-.eE\\ntrufalsn +";
  for (const std::string& good : goods) {
    for (std::size_t n = 0; n <= good.size(); ++n) CheckPvP(good.substr(0, n));
    for (int i = 0; i < 1500; ++i) {
      std::string mutated = good;
      for (int k = 1 + static_cast<int>(random() % 4); k > 0; --k) {
        const std::size_t at = random() % mutated.size();
        switch (random() % 3) {
          case 0: mutated[at] = alphabet[random() % alphabet.size()]; break;
          case 1: mutated.erase(at, 1 + random() % 8); break;
          default: mutated.insert(at, 1, alphabet[random() % alphabet.size()]);
        }
        if (mutated.empty()) mutated = "{";
      }
      CheckPvP(mutated);
    }
  }
  for (int i = 0; i < 2000; ++i) {
    std::string bytes(random() % 200, '\0');
    for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
    CheckPvP(bytes);
  }
  CheckPvP(std::string(100000, '[') + std::string(100000, ']'));
  // The depth is hidden inside the pvpData string of one competitor, while the list around it is
  // closed properly.
  std::string nested = R"({"listCompetitor":[{"pvpData":")";
  for (int i = 0; i < 5000; ++i) nested += "{\\\"a\\\":";
  nested += "1\"}]}";
  CheckPvP(nested);
}

TEST(AnswerFuzzTest, HistoryAnswersAndCountryCodesAreRefusedOrReadSafely) {
  // Three battles that use an entity, a CDATA section and empty elements, so that edits can break
  // each of these forms.
  std::string good = "<?xml version=\"1.0\"?><history>";
  for (int i = 0; i < 3; ++i) {
    good += "<battle><idBattle>" + std::to_string(i) +
            "</idBattle><idComperit>player_1</idComperit><userRank>4</userRank><nameComperit>T&amp;m</nameComperit>"
            "<rankComperit>3</rankComperit><heroInfo><![CDATA[{\"level\":2}]]></heroInfo><pvpData>{}</pvpData>"
            "<comHeroInfo/><comPvpData/><countryComperit>JP</countryComperit><victory>1</victory>"
            "<isAttack>0</isAttack></battle>";
  }
  good += "</history>";
  ASSERT_EQ(PvPHistoryReader::Read(good)->size(), 3u);
  auto check = [](const std::string& text) {
    std::optional<std::vector<HistoryPvP>> battles = PvPHistoryReader::Read(text);
    if (battles) {
      // The opening tag "<battle>" takes 8 characters, so a text of 80 has room for ten, and the
      // limit is 11.
      EXPECT_LE(battles->size(), text.size() / 8 + 1) << "no battle from nothing";
    }
  };
  std::mt19937 random(20270106);
  const std::string alphabet = "<>/!?[]&;#x\"= abcdeltgmpCDAT0123456789-";
  for (std::size_t n = 0; n <= good.size(); ++n) check(good.substr(0, n));
  for (int i = 0; i < 3000; ++i) {
    std::string mutated = good;
    for (int k = 1 + static_cast<int>(random() % 4); k > 0; --k) {
      const std::size_t at = random() % mutated.size();
      switch (random() % 3) {
        case 0: mutated[at] = alphabet[random() % alphabet.size()]; break;
        case 1: mutated.erase(at, 1 + random() % 8); break;
        default: mutated.insert(at, 1, alphabet[random() % alphabet.size()]);
      }
      if (mutated.empty()) mutated = "<";
    }
    check(mutated);
  }
  for (int i = 0; i < 2000; ++i) {
    std::string bytes(random() % 200, '\0');
    for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
    check(bytes);
    // A code goes into the address only as letters; the rest of the address is the host's.
    const std::string code = bytes.substr(0, random() % 5);
    if (std::optional<platform::HttpRequest> request = FlagDownload::Request(code)) {
      EXPECT_LE(code.size(), FlagDownload::kMaxCodeLetters);
      // 7 is the length of "/Flags/". What follows it must be the code in capitals and ".png" with
      // nothing added, such as "JP.png" for "jp".
      const std::string tail = request->url.substr(request->url.rfind("/Flags/") + 7);
      EXPECT_EQ(tail, FlagDownload::Upper(code) + ".png");
      for (char c : FlagDownload::Upper(code)) EXPECT_TRUE(c >= 'A' && c <= 'Z');
    }
    (void)FlagDownload::PngSize(bytes);
  }
  std::string deep;
  for (int i = 0; i < 20000; ++i) deep += "<battle>";
  check(deep);
  check(std::string(100000, '<'));
  std::string nestedText = "<h><battle><nameComperit>";
  // Unlike the inputs above, this one is properly closed, so a refusal would be a failure: the x
  // lies 200000 elements down and still belongs to the name.
  for (int i = 0; i < 200000; ++i) nestedText += "<a>";
  nestedText += "x";
  for (int i = 0; i < 200000; ++i) nestedText += "</a>";
  nestedText += "</nameComperit></battle></h>";
  const std::optional<std::vector<HistoryPvP>> nested = PvPHistoryReader::Read(nestedText);
  ASSERT_TRUE(nested.has_value());
  ASSERT_EQ(nested->size(), 1u);
  EXPECT_EQ((*nested)[0].nameComperit, "x") << "a deep text is read without running out of stack";
}
