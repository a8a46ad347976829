// The PvP endpoint's wire form: every action's exact query or form and headers, the same requests
// accepted by the game-server double's strict checks, the geolocation query, and the whole-text
// reading of the answer codes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "online/PvPClient.h"
#include "online/PvPStep.h"
#include "platform/http/HttpClient.h"
#include "platform/http/HttpTestSupport.h"
#include "platform/settings/GameSettings.h"
#include "server/GameServerDouble.h"
#include "support/TestWorld.h"

namespace {

using platform::HttpMethod;
using platform::HttpRequest;

// Pins down what PvPClient puts on the wire and how its answers are read. One table pairs each
// built request with its expected text; one test compares the two literally, and another sends the
// same requests to the server double, whose own checks must agree. The remaining tests need no
// server: they cover when a geolocation query may be built, which answer texts count as codes, and
// how a bad status becomes an error. Requests take their address from GameSettings when they are
// built, so the setting has to come first.
constexpr const char* kId = "id &=+ Hà";  // needs every kind of escape
// Space, ampersand, equals sign and plus become %20, %26, %3D and %2B, and the accented letter
// becomes its two UTF-8 bytes, %C3%A0.
constexpr const char* kIdEncoded = "id%20%26%3D%2B%20H%C3%A0";
constexpr const char* kKey = "0123456789abcdef0123456789abcdef";

// The request is stored fully built, so a case keeps the server address that was set when the
// table was made.
struct WireCase {
  const char* action;
  HttpRequest request;
  const char* queryOrBody;  // after "?" for a GET, the form for a POST
};

class PvPClientTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    // Replaces the address before a test calls Cases, so that the expected endpoint is a fixed
    // text.
    platform::GameSettings::Current().pvpServerUrl = "http://game.example";
  }

  // Builds the table anew on each call, which lets a test change the server address first. Fields
  // are compared as one text, so their order is part of the contract. A query starts with the bare
  // action name, a form with the name and an equals sign. Spellings such as comperitRank and the
  // lower-case missingRank are what goes over the wire, and UpdateTeamInfo sends its text in the
  // field pvpData. An empty value is still sent, as InsertBot's timeZone shows.
  static std::vector<WireCase> Cases() {
    return {
        {"GetUser", PvPClient::GetUser(kId), "GetUser&userID=id%20%26%3D%2B%20H%C3%A0"},
        {"InsertNewUser", PvPClient::InsertNewUser(kId, "Tôm", "VN", "Asia/Ho_Chi_Minh", "{\"a\":1}", "{}", "{\"selected\":[1,2,3]}"),
         "InsertNewUser=&userID=id%20%26%3D%2B%20H%C3%A0&userName=T%C3%B4m&country=VN&timeZone=Asia%2FHo_Chi_Minh&"
         "teamInfo=%7B%22a%22%3A1%7D&heroInfo=%7B%7D&pvpData=%7B%22selected%22%3A%5B1%2C2%2C3%5D%7D"},
        {"GetCompetitor", PvPClient::GetCompetitor(kId, 1), "GetCompetitor&userID=id%20%26%3D%2B%20H%C3%A0&isRefresh=1"},
        {"DecreaseEnergy", PvPClient::DecreaseEnergy(kId), "DecreaseEnergy=&userID=id%20%26%3D%2B%20H%C3%A0"},
        {"ResetEnergy", PvPClient::ResetEnergy("u1"), "ResetEnergy=&userID=u1"},
        {"GetTop", PvPClient::GetTop(), "GetTop"},
        {"RankReward", PvPClient::RankReward("u1"), "RankReward&userID=u1"},
        {"UserGetReward", PvPClient::UserGetReward("u1"), "UserGetReward=&userID=u1"},
        {"GetPVPHistory", PvPClient::GetPVPHistory("u1"), "GetPVPHistory&userID=u1"},
        {"ChangeRank", PvPClient::ChangeRank("u1", 1, 42), "ChangeRank=&userID=u1&victory=1&comperitRank=42"},
        {"UpdatePvPData", PvPClient::UpdatePvPData("u1", "{}"), "UpdatePvPData=&userID=u1&pvpData=%7B%7D"},
        {"UpdateHeroInfo", PvPClient::UpdateHeroInfo("u1", "{}"), "UpdateHeroInfo=&userID=u1&heroInfo=%7B%7D"},
        {"UpdateTeamInfo", PvPClient::UpdateTeamInfo("u1", "{}"), "UpdateTeamInfo=&userID=u1&pvpData=%7B%7D"},
        {"missingRank", PvPClient::MissingRank(1000, 5000), "missingRank&minRank=1000&maxRank=5000"},
        {"InsertBot", PvPClient::InsertBot("bot_1001", "Mèo", 1001, "VN", "", "{}", "{}", "{}"),
         "InsertBot=&userID=bot_1001&userName=M%C3%A8o&rank=1001&country=VN&timeZone=&teamInfo=%7B%7D&heroInfo=%7B%7D&"
         "pvpData=%7B%7D"},
    };
  }
};

TEST_F(PvPClientTest, EveryActionHasItsExactFormAndHeaders) {
  const std::string endpoint = "http://game.example/Tavrell/PVPMode.php";
  for (const WireCase& c : Cases()) {
    SCOPED_TRACE(c.action);
    const HttpRequest& r = c.request;
    // Zero means that the request sets no limit itself; EffectiveTimeoutSeconds then supplies the
    // default.
    EXPECT_EQ(r.timeoutSeconds, 0.f) << "no time-out of its own: the client's default ends it";
    EXPECT_EQ(r.EffectiveTimeoutSeconds(), HttpRequest::kDefaultTimeoutSeconds);
    if (r.method == HttpMethod::Get) {
      EXPECT_EQ(r.url, endpoint + "?" + c.queryOrBody);
      EXPECT_TRUE(r.body.empty());
      // The one query in the table that is sent without the two no-cache headers.
      if (std::string(c.action) == "missingRank") {
        EXPECT_TRUE(r.headers.empty());
      } else {
        // Fatal, because the lines below index both headers.
        ASSERT_EQ(r.headers.size(), 2u);
        EXPECT_EQ(r.headers[0].name, "Cache-Control");
        EXPECT_EQ(r.headers[0].value, "max-age=0, no-cache, no-store");
        EXPECT_EQ(r.headers[1].name, "Pragma");
        EXPECT_EQ(r.headers[1].value, "no-cache");
      }
    } else {
      EXPECT_EQ(r.url, endpoint) << "a post has no query";
      EXPECT_EQ(r.body, c.queryOrBody);
      EXPECT_TRUE(r.headers.empty()) << "no post carries headers, the registration included";
    }
  }
  EXPECT_EQ(std::string(kIdEncoded), "id%20%26%3D%2B%20H%C3%A0");
}

TEST_F(PvPClientTest, TheDoubleAcceptsEveryRequestAsBuilt) {
  // Declared before the client, so it is destroyed after it and outlives the connections.
  server_double::GameServerDouble server({.ranks = 5});
  // Must precede Cases, since the requests copy the address while they are built.
  platform::GameSettings::Current().pvpServerUrl = server.BaseUrl();
  platform::HttpClient client;
  for (const WireCase& c : Cases()) {
    SCOPED_TRACE(c.action);
    // Built against the double's address; the form is the one checked above.
    HttpRequest request = c.request;
    platform::HttpResult result;
    bool done = false;
    // The callback writes to locals of this iteration, so PollUntil has to run the client until it
    // was called.
    client.Send(std::move(request), [&](const platform::HttpResult& r) {
      result = r;
      done = true;
    });
    ASSERT_TRUE(platform::test::PollUntil(client, [&] { return done; }));
    // IsOk speaks for the transport alone. The codes in the bodies are not compared here; whether
    // a request had the right shape is answered by the double's list of violations after the loop.
    EXPECT_TRUE(result.IsOk()) << result.error << " " << result.status << " " << result.body;
  }
  EXPECT_TRUE(server.Violations().empty()) << (server.Violations().empty() ? "" : server.Violations()[0]);
}

TEST_F(PvPClientTest, TheGeolocationQueryNeedsAKeyAndASafeAddress) {
  platform::GameSettings& settings = platform::GameSettings::Current();
  settings.geolocationUrl = "https://geo.example";
  // Even an https address yields no query while the key is missing; the optional comes back empty.
  EXPECT_FALSE(PvPClient::Geolocation()) << "no key, no query";
  settings.geolocationAccessKey = kKey;
  std::optional<HttpRequest> query = PvPClient::Geolocation();
  ASSERT_TRUE(query);
  EXPECT_EQ(query->method, HttpMethod::Get);
  EXPECT_EQ(query->url, std::string("https://geo.example/check?access_key=") + kKey + "&format=1");
  ASSERT_EQ(query->headers.size(), 2u);
  EXPECT_EQ(query->headers[0].value, "max-age=0, no-cache, no-store");
  // With the key set, the address decides. Plain http to a remote host, another scheme and a host
  // that merely begins with the loopback address all give an empty optional.
  for (const char* url : {"http://geo.example", "ftp://geo.example", "http://127.0.0.1.evil.example"}) {
    settings.geolocationUrl = url;
    EXPECT_FALSE(PvPClient::Geolocation()) << url << ": the key never travels in the clear";
  }
  settings.geolocationUrl = "http://127.0.0.1:8080";
  EXPECT_TRUE(PvPClient::Geolocation()) << "the local double";
}

// A text counts as a code when it matches as a whole and the action knows that code. " 0" and
// "0\n" are not trimmed, and "junk -1" is not searched for its ending. "2" and "3" mean something
// to GetCompetitor alone, and "1" is no code for any action tested here.
TEST_F(PvPClientTest, CodesAreWholeTextsOfTheirAction) {
  struct Case {
    const char* text;
    PvPCode user, competitor, top, post;
  };
  constexpr PvPCode N = PvPCode::NotACode;
  const Case cases[] = {
      {"-1", PvPCode::MinusOne, PvPCode::MinusOne, PvPCode::MinusOne, N},
      {"0", PvPCode::Zero, PvPCode::Zero, PvPCode::Zero, N},
      {"2", N, PvPCode::Two, N, N},
      {"3", N, PvPCode::Three, N, N},
      {"1", N, N, N, N},
      {" 0", N, N, N, N},
      {"0\n", N, N, N, N},
      {"", N, N, N, N},
      {"{\"rank\":1}", N, N, N, N},
      {"junk -1", N, N, N, N},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("'") + c.text + "'");
    EXPECT_EQ(PvPClient::Classify(PvPAction::GetUser, c.text), c.user);
    EXPECT_EQ(PvPClient::Classify(PvPAction::GetCompetitor, c.text), c.competitor);
    EXPECT_EQ(PvPClient::Classify(PvPAction::GetTop, c.text), c.top);
    // These six actions share the last column: even "-1" and "0" are not classified as codes for
    // them.
    for (PvPAction post : {PvPAction::DecreaseEnergy, PvPAction::ResetEnergy, PvPAction::InsertNewUser,
                           PvPAction::ChangeRank, PvPAction::RankReward, PvPAction::UserGetReward}) {
      EXPECT_EQ(PvPClient::Classify(post, c.text), c.post);
    }
  }
  // A code is logged as it stands, in quotes. Other text is reduced to its length, here 22 bytes,
  // so the user id inside a record does not reach the log.
  EXPECT_EQ(PvPClient::Loggable(PvPAction::GetUser, "-1"), "\"-1\"");
  EXPECT_EQ(PvPClient::Loggable(PvPAction::GetUser, R"({"userID":"secret-id"})"), "record, 22 bytes");
}

TEST_F(PvPClientTest, AStatusOtherThan200IsATransportError) {
  // The error page's body must not pass for an answer, so it is dropped and the status becomes the
  // error text.
  platform::HttpResult page{.status = 500, .body = "<html>oops</html>"};
  platform::HttpResult delivered = PvPStep::AsDelivered(page);
  EXPECT_FALSE(delivered.WentThrough());
  EXPECT_EQ(delivered.error, "HTTP 500");
  EXPECT_TRUE(delivered.body.empty());
  platform::HttpResult ok{.status = 200, .body = "1"};
  EXPECT_TRUE(PvPStep::AsDelivered(ok).IsOk());
  // An error that is already set is kept and not replaced by a status text.
  platform::HttpResult cut{.error = "connection closed"};
  EXPECT_EQ(PvPStep::AsDelivered(cut).error, "connection closed");
}

}  // namespace
