// The server double itself: its rules, its wire checks and its faults, through real HTTP.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/http/HttpClient.h"
#include "platform/http/HttpTestSupport.h"
#include "platform/http/UrlForm.h"
#include "server/GameServerDouble.h"

using platform::HttpRequest;
using platform::HttpResult;
using platform::UrlForm;
using server_double::Fault;
using server_double::GameServerDouble;

namespace {

// The wire rules tie these headers to the action: GetUserData and GetTop are refused without them,
// while missingRank is refused with them. They can't simply be added to every GET.
const std::vector<platform::HttpHeader> kNoCache = {{"Cache-Control", "max-age=0, no-cache, no-store"},
                                                    {"Pragma", "no-cache"}};

// googletest builds a new fixture object for each test, so every test gets its own server on its
// own port. With `db` left empty, its rows live in memory and none carry over to the next test.
class DoubleTest : public ::testing::Test {
 protected:
  // The default argument matters: TEST_F needs a fixture it can construct without arguments, while
  // a derived fixture can still pass its own options.
  explicit DoubleTest(server_double::Options options = {}) : server(std::move(options)) {}

  // Turns the callback-based client into a blocking call. The callback writes into the two locals
  // by reference, so the poll has to see `done` before `result` is read. The status is left to the
  // caller, since many tests expect 400, 404 or a broken connection.
  HttpResult Send(HttpRequest request) {
    HttpResult result;
    bool done = false;
    client.Send(std::move(request), [&](const HttpResult& r) {
      result = r;
      done = true;
    });
    // EXPECT rather than ASSERT, because googletest's fatal assertions return void and can't be
    // used in a function that returns a value.
    EXPECT_TRUE(platform::test::PollUntil(client, [&] { return done; }));
    return result;
  }
  // Sends a PvP read, with the action as a bare key at the front of the query and the fields after
  // it, as in `?GetUser&userID=me`. A value on the action, as in `GetTop=1`, would be a wire
  // violation. Pass `headers` as false for missingRank.
  std::string PvPGet(const std::string& action, UrlForm fields, bool headers = true) {
    UrlForm query;
    query.AddKey(action);
    std::string url = platform::UrlWithQuery(server.BaseUrl() + GameServerDouble::kPvPPath, query);
    const std::string rest = fields.Encode();
    // An action without fields, such as GetTop, must not end in a stray `&`.
    if (!rest.empty()) url += "&" + rest;
    HttpResult r = Send(HttpRequest::Get(url, headers ? kNoCache : std::vector<platform::HttpHeader>{}));
    EXPECT_EQ(r.status, 200) << action << ": " << r.body;
    return r.body;
  }
  // Sends a PvP write. Here the action is a form field with an empty value, and it must come first
  // or the server answers 400. The fields are a vector of pairs, not a map, because a map would
  // sort them and lose the wire order.
  std::string PvPPost(const std::string& action, const std::vector<std::pair<std::string, std::string>>& fields) {
    UrlForm form;
    form.Add(action, "");
    for (const auto& [name, value] : fields) form.Add(name, value);
    HttpResult r = Send(HttpRequest::PostForm(server.BaseUrl() + GameServerDouble::kPvPPath, form));
    EXPECT_EQ(r.status, 200) << action << ": " << r.body;
    return r.body;
  }
  // Unlike the PvP actions, the cloud action carries the value 1. The whole result is returned
  // unchecked, so fault tests can look at failed transfers as well.
  HttpResult CloudGet(const std::string& id) {
    UrlForm query;
    query.Add("GetUserData", "1").Add("userID", id);
    return Send(HttpRequest::Get(platform::UrlWithQuery(server.BaseUrl() + GameServerDouble::kCloudPath, query), kNoCache));
  }
  // The caller supplies the action as the first pair, and the order of the pairs is the order on
  // the wire.
  HttpResult CloudPost(const std::vector<std::pair<std::string, std::string>>& fields) {
    UrlForm form;
    for (const auto& [name, value] : fields) form.Add(name, value);
    return Send(HttpRequest::PostForm(server.BaseUrl() + GameServerDouble::kCloudPath, form));
  }

  // Declared before `client`, so the server is up before the client exists and is destroyed after
  // it.
  GameServerDouble server;
  platform::HttpClient client;
};

class LadderTest : public DoubleTest {
 protected:
  // Generates player_1, player_2, player_4, player_5 and player_6, each on the rank in its name,
  // with a gap at rank 3.
  LadderTest() : DoubleTest({.ranks = 6, .missing = {3}}) {}
};

}  // namespace

TEST_F(DoubleTest, CloudRowsRegisterSaveAndDownload) {
  // The id holds `&`, `=`, `+`, a space and a non-ASCII letter, so it survives only if both sides
  // escape and unescape it properly. An unknown user answers "0".
  EXPECT_EQ(CloudGet("a&b=c+d é").body, "0");
  const std::vector<std::pair<std::string, std::string>> reg = {
      {"RegisterNewUser", "1"}, {"userID", "a&b=c+d é"}, {"version", "1.0"},
      {"platform", "Android"},  {"userName", "Mochi"},    {"standardData", R"({"Gold":5})"}};
  EXPECT_EQ(CloudPost(reg).body, "1");
  EXPECT_EQ(CloudPost(reg).body, "0") << "the user exists now";
  // "0" is the answer to a save that worked, though the same text means refusal for a
  // registration. The download below proves that the row changed.
  EXPECT_EQ(CloudPost({{"SetUserData", "1"}, {"userID", "a&b=c+d é"}, {"version", "2.0"}, {"platform", "IPhonePlayer"},
                       {"userName", "Tom"}, {"standardData", R"({"Gold":9})"}, {"isBlock", "0"}})
                .body,
            "0");
  HttpResult row = CloudGet("a&b=c+d é");
  ASSERT_EQ(row.status, 200);
  // ordered_json keeps the keys as they arrived; plain nlohmann::json would sort them and make the
  // key order check meaningless.
  auto json = nlohmann::ordered_json::parse(row.body);
  std::vector<std::string> keys;
  for (auto it = json.begin(); it != json.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"id", "userID", "userName", "platform", "version", "standardData", "isBlock"}));
  EXPECT_EQ(json["userID"], "a&b=c+d é");
  EXPECT_EQ(json["standardData"], R"({"Gold":9})");
  EXPECT_EQ(json["version"], "2.0");
  EXPECT_EQ(json["isBlock"], "0");

  server.PutCloudRow("blocked", "", "{}", true);
  EXPECT_EQ(CloudGet("blocked").body, "-1");
  EXPECT_TRUE(server.Violations().empty());
}

// Requests off the wire form answer 400 and leave a row in `violations`.
TEST_F(DoubleTest, WireViolationsAreRefusedAndKept) {
  struct Case {
    const char* what;
    HttpRequest request;
  };
  const std::string cloud = server.BaseUrl() + GameServerDouble::kCloudPath;
  const std::string pvp = server.BaseUrl() + GameServerDouble::kPvPPath;
  UrlForm swapped;
  // Only `version` and `userID` have changed places against the accepted save order, so the order
  // alone causes the refusal.
  swapped.Add("SetUserData", "1").Add("version", "1").Add("userID", "x").Add("platform", "p").Add("userName", "n")
      .Add("standardData", "{}").Add("isBlock", "0");
  UrlForm reset;
  reset.Add("userID", "x").Add("ResetEnergy", "");
  // The query strings are written by hand because UrlForm would escape the bad `%G1`, where G is
  // no hex digit. Each case breaks the wire form once, which lets the violation count below equal
  // the number of cases.
  std::vector<Case> cases = {
      {"download without headers", HttpRequest::Get(cloud + "?GetUserData=1&userID=x")},
      {"fields out of order", HttpRequest::PostForm(cloud, swapped)},
      {"action not first", HttpRequest::PostForm(pvp, reset)},
      {"missingRank with headers", HttpRequest::Get(pvp + "?missingRank&minRank=1&maxRank=3", kNoCache)},
      {"GetTop without headers", HttpRequest::Get(pvp + "?GetTop")},
      {"a bad escape", HttpRequest::Get(cloud + "?GetUserData=1&userID=%G1", kNoCache)},
      {"a query action with a value", HttpRequest::Get(pvp + "?GetTop=1", kNoCache)},
  };
  for (Case& c : cases) {
    HttpResult r = Send(std::move(c.request));
    EXPECT_EQ(r.status, 400) << c.what;
  }
  EXPECT_EQ(server.Violations().size(), cases.size());
  // Refused requests are logged in the `requests` table too, not just in the violations.
  EXPECT_EQ(server.CountRows("requests"), static_cast<int>(cases.size()));
}

TEST_F(LadderTest, RegistrationCompetitorsRankSwapHistoryAndEnergy) {
  // Ranks 1, 2, 4, 5 and 6 are taken, so the free ones between 1 and 8 are 3, 7 and 8, joined by
  // `#`.
  EXPECT_EQ(PvPGet("missingRank", UrlForm().Add("minRank", "1").Add("maxRank", "8"), false), "3#7#8");
  EXPECT_EQ(PvPGet("GetUser", UrlForm().Add("userID", "me")), "-1");
  PvPPost("InsertNewUser", {{"userID", "me"}, {"userName", "Me"}, {"country", "VN"}, {"timeZone", "Asia/Ho_Chi_Minh"},
                            {"teamInfo", "{}"}, {"heroInfo", R"({"idAvatar":4})"}, {"pvpData", R"({"selected":[1,2,3]})"}});
  auto me = nlohmann::ordered_json::parse(PvPGet("GetUser", UrlForm().Add("userID", "me")));
  // A new player goes one below the lowest rank in use, 6 + 1 = 7; the gap at 3 is not filled.
  EXPECT_EQ(me["rank"], 7) << "the bottom of the ladder";
  EXPECT_EQ(me["energy"], 5);
  EXPECT_EQ(me.begin().key(), "id");
  EXPECT_EQ(std::prev(me.end()).key(), "pvpData");

  // From rank 7 the list holds the three players directly above, nearest first: 6, 5, 4.
  auto list = nlohmann::ordered_json::parse(PvPGet("GetCompetitor", UrlForm().Add("userID", "me").Add("isRefresh", "1")));
  ASSERT_EQ(list["listCompetitor"].size(), 3u);
  EXPECT_EQ(list["listCompetitor"][0]["rank"], 6);
  EXPECT_EQ(list["listCompetitor"][2]["rank"], 4);
  EXPECT_EQ(list["listCompetitor"][0]["pvpData"], R"({"selected":[1,2,3]})") << "generated team 1, 2, 3";

  PvPPost("ChangeRank", {{"userID", "me"}, {"victory", "0"}, {"comperitRank", "5"}});
  EXPECT_EQ(server.PvPField("me", "rank"), "7") << "a loss keeps the ranks";
  // A win swaps the two players: "me" goes from 7 to 4 and player_4 drops from 4 to 7. The later
  // checks on GetTop and missingRank build on this ladder.
  PvPPost("ChangeRank", {{"userID", "me"}, {"victory", "1"}, {"comperitRank", "4"}});
  EXPECT_EQ(server.PvPField("me", "rank"), "4");
  EXPECT_EQ(server.PvPField("player_4", "rank"), "7");
  const std::string history = PvPGet("GetPVPHistory", UrlForm().Add("userID", "me"));
  // Battle 1 is the lost fight against player_5. It keeps rank 7, held at the time, although "me"
  // is on 4 by now. Battles run oldest first, so the win closes the history.
  EXPECT_NE(history.find("<battle><idBattle>1</idBattle><idComperit>player_5</idComperit><userRank>7</userRank>"),
            std::string::npos)
      << history;
  EXPECT_NE(history.find("<comPvpData>{\"selected\":[1,2,3]}</comPvpData><countryComperit>"), std::string::npos);
  EXPECT_NE(history.find("<victory>1</victory><isAttack>1</isAttack></battle></history>"), std::string::npos);
  // A player without battles gets an empty body, not an empty history element.
  EXPECT_EQ(PvPGet("GetPVPHistory", UrlForm().Add("userID", "player_1")), "");

  // Seven decreases from a start of 5 show that energy stops at 0 instead of reaching -2.
  for (int i = 0; i < 7; ++i) PvPPost("DecreaseEnergy", {{"userID", "me"}});
  EXPECT_EQ(server.PvPField("me", "energy"), "0");
  PvPPost("ResetEnergy", {{"userID", "me"}});
  EXPECT_EQ(server.PvPField("me", "energy"), "5");

  EXPECT_EQ(PvPGet("GetCompetitor", UrlForm().Add("userID", "player_1").Add("isRefresh", "0")), "2");
  auto top = nlohmann::ordered_json::parse(PvPGet("GetTop", UrlForm()));
  // Five generated players plus "me"; the swap moved players but added no row.
  ASSERT_EQ(top["topRank"].size(), 6u);
  EXPECT_EQ(top["topRank"][2]["userID"], "me") << "ranks 1, 2, then the player on 4 (3 is empty)";
  EXPECT_EQ(std::next(top["topRank"][0].begin(), 10).key(), "teamInfo") << "a Rank row's own key order";

  server.PutReward("me", 4);
  EXPECT_EQ(PvPGet("RankReward", UrlForm().Add("userID", "me")), R"({"rankReward":4,"isReward":1})");
  EXPECT_EQ(PvPPost("UserGetReward", {{"userID", "me"}}), "1");
  EXPECT_EQ(PvPPost("UserGetReward", {{"userID", "me"}}), "0") << "once";

  // The text is sent in the field `pvpData` but ends up in the column `teamInfo`.
  PvPPost("UpdateTeamInfo", {{"userID", "me"}, {"pvpData", "friends"}});
  EXPECT_EQ(server.PvPField("me", "teamInfo"), "friends");
  PvPPost("InsertBot", {{"userID", "bot_3"}, {"userName", "Bot"}, {"rank", "3"}, {"country", "JP"}, {"timeZone", ""},
                        {"teamInfo", "{}"}, {"heroInfo", "{}"}, {"pvpData", "{}"}});
  PvPPost("InsertBot", {{"userID", "bot_3"}, {"userName", "Bot 2"}, {"rank", "3"}, {"country", "JP"}, {"timeZone", ""},
                        {"teamInfo", "{}"}, {"heroInfo", "{}"}, {"pvpData", "{}"}});
  EXPECT_EQ(server.PvPField("bot_3", "userName"), "Bot 2") << "replaced by user id";
  // With bot_3 on rank 3 and player_4 on 7, ranks 1 to 7 are full, and no free rank means an empty
  // body.
  EXPECT_EQ(PvPGet("missingRank", UrlForm().Add("minRank", "1").Add("maxRank", "7"), false), "");
  EXPECT_TRUE(server.Violations().empty());
}

TEST_F(DoubleTest, GeolocationAndFlags) {
  auto check = [&](const std::string& key) {
    UrlForm query;
    query.Add("access_key", key).Add("format", "1");
    return Send(HttpRequest::Get(platform::UrlWithQuery(server.BaseUrl() + "/check", query), kNoCache));
  };
  auto good = nlohmann::json::parse(check("0123456789abcdef0123456789abcdef").body);
  EXPECT_EQ(good["country_code"], "VN");
  EXPECT_EQ(good["time_zone"]["id"], "Asia/Ho_Chi_Minh");
  // This key differs from the good one only in its upper-case letters. The refusal is a JSON body
  // with `success` false and doesn't count as a violation.
  auto bad = nlohmann::json::parse(check("0123456789ABCDEF0123456789abcdef").body);
  EXPECT_FALSE(bad.contains("country_code"));
  EXPECT_EQ(bad["success"], false);

  HttpResult flag = Send(HttpRequest::Picture(server.BaseUrl() + "/Flags/VN.png"));
  EXPECT_EQ(flag.status, 200);
  // A PNG file starts with the byte 0x89, so the readable letters begin at index 1.
  EXPECT_EQ(flag.body.substr(1, 3), "PNG");
  for (const char* path : {"/Flags/vn.png", "/Flags/VNM.png", "/Flags/VN.jpg", "/other"}) {
    EXPECT_EQ(Send(HttpRequest::Picture(server.BaseUrl() + path)).status, 404) << path;
  }
  EXPECT_TRUE(server.Violations().empty());
}

// Faults: once, or until cleared; each kind reaches the client as it should.
TEST_F(DoubleTest, FaultsOnceOrUntilCleared) {
  server.SetFault("GetUserData", Fault{.kind = Fault::Kind::Status, .status = 503});
  EXPECT_EQ(CloudGet("x").status, 503);
  EXPECT_EQ(CloudGet("x").body, "0") << "once";

  server.SetFault("GetUserData", Fault{.kind = Fault::Kind::Verbatim, .body = "garbage", .once = false});
  EXPECT_EQ(CloudGet("x").body, "garbage");
  EXPECT_EQ(CloudGet("x").body, "garbage");
  server.ClearFaults();

  server.SetFault("GetUserData", Fault{.kind = Fault::Kind::Close});
  EXPECT_FALSE(CloudGet("x").WentThrough());
  // The faults that follow need a real row: Cut sends half of the real answer, and Stall must end
  // in a body naming the user. Without the row, that answer would be just "0".
  server.PutCloudRow("x", "", R"({"Gold":1})");
  server.SetFault("GetUserData", Fault{.kind = Fault::Kind::Cut});
  EXPECT_FALSE(CloudGet("x").WentThrough()) << "a cut answer is a transport error";
  server.SetFault("GetUserData", Fault{.kind = Fault::Kind::RandomBytes, .bytes = 300, .seed = 7});
  HttpResult random = CloudGet("x");
  EXPECT_EQ(random.body.size(), 300u);
  server.SetFault("GetUserData", Fault{.kind = Fault::Kind::Junk, .mebibytes = 1});
  EXPECT_EQ(CloudGet("x").body.size(), std::size_t{1} << 20);
  server.SetFault("GetUserData", Fault{.kind = Fault::Kind::Stall, .stall = std::chrono::milliseconds(300)});
  const auto start = std::chrono::steady_clock::now();
  EXPECT_NE(CloudGet("x").body.find("\"userID\":\"x\""), std::string::npos);
  // The limit sits 10 ms under the 300 ms stall to leave room for timer rounding.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(290));
}
