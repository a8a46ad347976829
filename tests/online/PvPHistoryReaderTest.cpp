// The battle history's XML reader and the flag helper's checks, as pure functions: battles at any
// depth in document order, children by name, the strict integers, whole texts with CDATA and
// references, entities that stay unexpanded, refusals; the country codes and the PNG header.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "online/FlagDownload.h"
#include "online/PvPHistoryReader.h"
#include "platform/settings/GameSettings.h"

namespace {

// The children go in unescaped, so callers pass well-formed XML, or broken text where a refusal is
// wanted.
std::string Battle(const std::string& children) { return "<battle>" + children + "</battle>"; }
std::string Doc(const std::string& body) { return "<?xml version=\"1.0\"?><history>" + body + "</history>"; }

// A refusal fails the test but still returns an empty list, so callers check the size before they
// index.
std::vector<HistoryPvP> Read(const std::string& text) {
  std::optional<std::vector<HistoryPvP>> battles = PvPHistoryReader::Read(text);
  EXPECT_TRUE(battles.has_value()) << text;
  return battles.value_or(std::vector<HistoryPvP>{});
}

}  // namespace

TEST(PvPHistoryReaderTest, EveryBattleAtAnyDepthInDocumentOrderWithItsTwelveFields) {
  // The JSON in the team and hero fields is plain text to the reader: it comes back character for
  // character, unparsed.
  const std::string full = Battle(
      "<idBattle>7</idBattle><idComperit>player_3</idComperit><userRank>12</userRank><nameComperit>Tom</nameComperit>"
      "<rankComperit>3</rankComperit><heroInfo>{\"level\":2}</heroInfo><pvpData>{\"selected\":[1,2,3]}</pvpData>"
      "<comHeroInfo>{}</comHeroInfo><comPvpData>{\"selected\":[4,5,6]}</comPvpData>"
      "<countryComperit>JP</countryComperit><victory>1</victory><isAttack>1</isAttack>");
  const std::vector<HistoryPvP> one = Read(Doc(full));
  ASSERT_EQ(one.size(), 1u);
  const HistoryPvP& b = one[0];
  EXPECT_EQ(b.idBattle, 7);
  EXPECT_EQ(b.idComperit, "player_3");
  EXPECT_EQ(b.userRank, 12);
  EXPECT_EQ(b.nameComperit, "Tom");
  EXPECT_EQ(b.rankComperit, 3);
  EXPECT_EQ(b.heroInfo, "{\"level\":2}");
  EXPECT_EQ(b.pvpData, "{\"selected\":[1,2,3]}");
  EXPECT_EQ(b.comHeroInfo, "{}");
  EXPECT_EQ(b.comPvpData, "{\"selected\":[4,5,6]}");
  EXPECT_EQ(b.countryComperit, "JP");
  EXPECT_EQ(b.victory, 1);
  EXPECT_EQ(b.isAttack, 1);

  // Any root, nested battles, extra children, a child twice (the last wins), defaults per battle.
  const std::vector<HistoryPvP> many = Read(
      "<x><a>" + Battle("<userRank>1</userRank><nameComperit>A</nameComperit><extra>9</extra>") + "</a>" +
      Battle("<userRank>2</userRank><userRank>22</userRank>") + "<deep><deeper>" +
      Battle("<nameComperit>C</nameComperit>") + "</deeper></deep></x>");
  // The three battles lie at different depths, and their order is that of their start in the text,
  // not of their depth.
  ASSERT_EQ(many.size(), 3u);
  EXPECT_EQ(many[0].userRank, 1);
  EXPECT_EQ(many[0].nameComperit, "A");
  // userRank stands twice in this battle, 2 and then 22; the later one replaces the earlier.
  EXPECT_EQ(many[1].userRank, 22);
  EXPECT_EQ(many[1].nameComperit, "") << "defaults again for every battle";
  EXPECT_EQ(many[2].nameComperit, "C");
  EXPECT_EQ(many[2].userRank, 0);
  EXPECT_EQ(many[2].isAttack, 0);

  // Empty text counts as a successful read with no battles, unlike "0" or a cut document, which
  // give no value at all.
  EXPECT_TRUE(Read("").empty()) << "an empty answer: no battles";
  std::string hundredFifty;
  for (int i = 0; i < 150; ++i) hundredFifty += Battle("<idBattle>" + std::to_string(i) + "</idBattle>");
  const std::vector<HistoryPvP> all = Read(Doc(hundredFifty));
  ASSERT_EQ(all.size(), 150u) << "every battle gets its row";
  // The ids start at 0, so 149 in the last place shows that none was dropped or moved.
  EXPECT_EQ(all[149].idBattle, 149);
}

TEST(PvPHistoryReaderTest, IntegersAreStrictDecimalsAndAnythingElseIsZeroWithOneLine) {
  struct Case {
    const char* text;
    int value;
  };
  // Surrounding whitespace and a leading plus are accepted; a trailing letter, a fraction, a hex
  // prefix and a number past 32 bits give 0. The two values of ten digits are the ends of int's
  // range. The lower end is a negated constant of a wider type, which the braces accept because
  // its value fits int.
  const Case cases[] = {{" -3 ", -3}, {"+7", 7},          {"7x", 0},           {"99999999999", 0},
                        {"", 0},      {"2147483647", 2147483647}, {"-2147483648", -2147483648}, {"1.5", 0},
                        {"0x10", 0},  {"\n 12\t", 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Cleared for every case, so that the count below covers this one answer.
    engine::Log::Clear();
    const std::vector<HistoryPvP> battles =
        Read(Doc(Battle(std::string("<userRank>") + c.text + "</userRank><victory>" + c.text + "</victory>")));
    ASSERT_EQ(battles.size(), 1u);
    EXPECT_EQ(battles[0].userRank, c.value);
    EXPECT_EQ(battles[0].victory, c.value);
    // This shortcut holds because no case has a plain "0" as its text; a valid zero added to the
    // table would need a flag of its own.
    const bool bad = c.value == 0;
    // The same text fills userRank and victory, so a bad one is met twice in the battle and must
    // still give a single line.
    EXPECT_EQ(engine::Log::CountContaining("no integer"), bad ? 1u : 0u) << "one line per answer";
  }
}

TEST(PvPHistoryReaderTest, TextsAreWholeWithCdataAndReferencesWhileDtdEntitiesStayUnexpanded) {
  // Plain text, CDATA and references are joined into one value: the hex reference 41 is the letter
  // A. heroInfo is split in three pieces, with the 4 outside CDATA, and has to come back as one
  // JSON text.
  const std::vector<HistoryPvP> texts = Read(Doc(Battle(
      "<nameComperit>Tom &amp; <![CDATA[<Jerry>]]> &#x41;&lt;3</nameComperit>"
      "<heroInfo><![CDATA[{\"level\":]]>4<![CDATA[}]]></heroInfo>")));
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].nameComperit, "Tom & <Jerry> A<3");
  EXPECT_EQ(texts[0].heroInfo, "{\"level\":4}");

  const std::string external =
      "<?xml version=\"1.0\"?><!DOCTYPE h [<!ENTITY xxe SYSTEM \"file:///etc/passwd\">]>"
      "<h><battle><nameComperit>&xxe;</nameComperit></battle></h>";
  std::optional<std::vector<HistoryPvP>> left = PvPHistoryReader::Read(external);
  ASSERT_TRUE(left.has_value());
  ASSERT_EQ(left->size(), 1u);
  EXPECT_EQ((*left)[0].nameComperit.find("root:"), std::string::npos) << "no file is read";

  // Entity a holds ten letters and each later one names its predecessor ten times, so b would give
  // 100 letters and j, nine steps above a, ten billion. The document itself stays small and must
  // still be read as one battle.
  std::string bomb = "<?xml version=\"1.0\"?><!DOCTYPE b [<!ENTITY a \"aaaaaaaaaa\">";
  for (int i = 1; i < 10; ++i) {
    const std::string name(1, static_cast<char>('a' + i));
    const std::string prev(1, static_cast<char>('a' + i - 1));
    bomb += "<!ENTITY " + name + " \"";
    for (int k = 0; k < 10; ++k) bomb += "&" + prev + ";";
    bomb += "\">";
  }
  bomb += "]><b><battle><nameComperit>&j;</nameComperit></battle></b>";
  std::optional<std::vector<HistoryPvP>> bombed = PvPHistoryReader::Read(bomb);
  ASSERT_TRUE(bombed.has_value());
  ASSERT_EQ(bombed->size(), 1u);
  // The bound allows for an empty text as well as for the bare reference left in place.
  EXPECT_LT((*bombed)[0].nameComperit.size(), 16u) << "the nested entities are not expanded";
}

TEST(PvPHistoryReaderTest, TextThatIsNoWholeDocumentGivesNoBattlesAndOneLine) {
  // The whole text has 118 characters, so its half ends at 59, inside the first battle's closing
  // userRank tag.
  const std::string good = Doc(Battle("<userRank>5</userRank>") + Battle("<userRank>6</userRank>"));
  const std::string cases[] = {"0", "-1", "not xml", good.substr(0, good.size() / 2), "<history><battle>",
                               "{\"topRank\":[]}"};
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    engine::Log::Clear();
    EXPECT_FALSE(PvPHistoryReader::Read(text).has_value());
    EXPECT_EQ(engine::Log::CountContaining("no XML document"), 1u);
  }
}

TEST(FlagDownloadTest, OnlyUpToThreeAsciiLettersGoIntoTheAddressInCapitals) {
  // The settings are shared by the whole process, so the host is kept here and put back at the
  // end. The loop uses only EXPECT, which does not leave the test early, so the last line is
  // reached.
  const std::string host = platform::GameSettings::Current().flagUrl;
  platform::GameSettings::Current().flagUrl = "http://flags.test";
  struct Case {
    const char* code;
    const char* url;  // nullptr: nothing is sent
  };
  // The empty code is allowed, as zero letters are within "up to three", and gives a picture name
  // of only the extension. "abcd" is one letter too long; "%2e" has the right length but is not
  // all letters.
  const Case cases[] = {{"vn", "http://flags.test/Flags/VN.png"}, {"", "http://flags.test/Flags/.png"},
                        {"Usa", "http://flags.test/Flags/USA.png"}, {"v n", nullptr}, {"../x", nullptr},
                        {"vn?a=b", nullptr}, {"日本", nullptr}, {"abcd", nullptr}, {"v\n", nullptr},
                        {"%2e", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    std::optional<platform::HttpRequest> request = FlagDownload::Request(c.code);
    EXPECT_EQ(request.has_value(), c.url != nullptr);
    // Both are tested, so a mismatch is reported by the line above and neither an empty request
    // nor a null address is read.
    if (request && c.url) {
      EXPECT_EQ(request->url, c.url);
      EXPECT_TRUE(request->headers.empty()) << "no request headers";
    }
  }
  EXPECT_EQ(FlagDownload::SpriteName("vn"), "Flags/VN");
  platform::GameSettings::Current().flagUrl = host;
}

TEST(FlagDownloadTest, APictureShowsOnlyAsASmallPngOfStatus200ByItsHeader) {
  // The length is given because the literal holds zero bytes; without it the string would end at
  // the first of them.
  const std::string header("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  auto png = [&](unsigned width, unsigned height) {
    std::string bytes = header;
    for (unsigned v : {width, height}) {
      // Highest byte first, as PNG stores its sizes: 513 becomes 0, 0, 2, 1.
      for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((v >> shift) & 0xFF);
    }
    return bytes + std::string(17, '\0');
  };
  struct Case {
    const char* name;
    long status;
    std::string body;
    bool shows;
  };
  // 512 is the largest side that passes and 513 the first that does not. The header cut at 20
  // bytes still has the width but no height. The 256 KB body is padded to exactly kMaxBytes, which
  // still passes; the last one is longer by the 41 bytes of the picture.
  const Case cases[] = {
      {"6 x 4", 200, png(6, 4), true},
      {"512 x 512", 200, png(512, 512), true},
      {"513 wide", 200, png(513, 4), false},
      {"4096 x 4096", 200, png(4096, 4096), false},
      {"0 wide", 200, png(0, 4), false},
      {"status 404", 404, png(6, 4), false},
      {"not a PNG", 200, "GIF89a" + std::string(30, '\0'), false},
      {"cut header", 200, png(6, 4).substr(0, 20), false},
      {"256 KB", 200, png(6, 4) + std::string(FlagDownload::kMaxBytes - png(6, 4).size(), '\0'), true},
      {"past 256 KB", 200, png(6, 4) + std::string(FlagDownload::kMaxBytes, '\0'), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FlagDownload::IsShowable(platform::HttpResult{.status = c.status, .body = c.body}), c.shows);
  }
  // The body is a good picture, but a result with an error and no status set does not show.
  EXPECT_FALSE(FlagDownload::IsShowable(platform::HttpResult{.error = "closed", .body = png(6, 4)}));
}
