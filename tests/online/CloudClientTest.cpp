// The cloud requests against the server double: callbacks, alerts and what changes, per answer.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "OnlineFixture.h"
#include "data/SaveKeys.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

using server_double::Fault;

namespace {

// Drives SyncController's download and upload against a local server double and checks what the
// player and the stored state see. A test sets the identity in SyncController::userOnline, scripts
// an answer with SetFault or PutCloudRow, sends a request, and lets Settle tick the engine until
// nothing is in flight. The outcome is then read from the recorded callback values, the simulated
// alerts, the static userOnline and standardData, PlayerPrefs and the double's own rows. Calls,
// alerts and the double's action list accumulate within a test, so loops over cases clear the
// first two each round.
const std::string kSupport = "Contact our support team. Email: support@cat-heroes.invalid";
constexpr const char* kId = "fb-100";

// Builds a user row in which each value is a string, the id and the block flag included. The
// ordered JSON type keeps the fields in insertion order, which the truncated-JSON case relies on:
// cutting at a fixed length must hit the same place each time.
std::string Row(const std::string& userId, const std::string& standardData) {
  nlohmann::ordered_json row;
  row["id"] = "7";
  row["userID"] = userId;
  row["userName"] = "Server Name";
  row["platform"] = "Android";
  row["version"] = "1.0";
  row["standardData"] = standardData;
  row["isBlock"] = "0";
  return row.dump();
}

}  // namespace

class CloudClientTest : public OnlineTest {
 protected:
  // userOnline is static and a good download overwrites it, so the identity is set again before
  // each test. The base set-up has to run first, because it starts the double and creates the
  // SyncController instance.
  void SetUp() override {
    OnlineTest::SetUp();
    SyncController::userOnline->userID = kId;
    SyncController::userOnline->userName = "Mochi";
  }
  // Serves answers that arrive within Settle's default five seconds. A failed ASSERT here returns
  // from this helper alone, so the caller's remaining checks still run.
  void Download() {
    SyncController::GetDataFromServer(Recorder());
    ASSERT_TRUE(Settle());
  }
};

// Failures report false twice, the second before the "Error" alert; nothing changes.
TEST_F(CloudClientTest, DownloadFailuresReportFalseTwiceAndChangeNothing) {
  struct Case {
    const char* name;
    Fault fault;
    // Transport failures bring whatever text the HTTP layer supplies, so those cases leave this
    // empty and the loop just asks for some text.
    std::string message;  // empty: any non-empty text
  };
  const std::string good = R"({"Gold":1})";
  // The cases go from transport to content: status, connection, JSON shape, matching id, bundle,
  // then single values. The truncated row stops after 40 characters, right behind the opening
  // quote of the userName value. 4294967296 is 2^32, which would wrap to 0 if it were squeezed
  // into 32 bits, so it must be refused as a wrong kind. The last case sends id as the number 7
  // where Row sends the string "7".
  const std::vector<Case> cases = {
      {"status 500", Fault{.kind = Fault::Kind::Status, .status = 500}, SyncController::kCheckConnection},
      {"closed connection", Fault{.kind = Fault::Kind::Close}, ""},
      {"cut answer", Fault{.kind = Fault::Kind::Cut}, ""},
      {"not JSON", Fault{.kind = Fault::Kind::Verbatim, .body = "<html>oops</html>"}, "The server's answer is not a user record."},
      {"empty", Fault{.kind = Fault::Kind::Verbatim, .body = ""}, "The server sent an empty answer."},
      {"truncated JSON", Fault{.kind = Fault::Kind::Verbatim, .body = Row(kId, good).substr(0, 40)}, "The server's answer is not a user record."},
      {"another id", Fault{.kind = Fault::Kind::Verbatim, .body = Row("fb-999", good)}, "The server sent another user's record."},
      {"empty bundle", Fault{.kind = Fault::Kind::Verbatim, .body = Row(kId, "")}, "The cloud copy is empty."},
      {"bundle not an object", Fault{.kind = Fault::Kind::Verbatim, .body = Row(kId, "[1,2]")}, "The cloud copy is not a saved game."},
      {"wrong-kind key", Fault{.kind = Fault::Kind::Verbatim, .body = Row(kId, R"({"Gold":"lots"})")}, "The cloud copy holds 1 value(s) of the wrong kind."},
      {"gold past 32 bits", Fault{.kind = Fault::Kind::Verbatim, .body = Row(kId, R"({"Gold":4294967296})")}, "The cloud copy holds 1 value(s) of the wrong kind."},
      {"ten gems", Fault{.kind = Fault::Kind::Verbatim, .body = Row(kId, R"({"ItemBags":{"lstItem1":[{},{},{},{},{},{},{},{},{},{}]}})")}, "The cloud copy holds too many gems."},
      {"row id a number", Fault{.kind = Fault::Kind::Verbatim, .body = R"({"id":7,"userID":"fb-100","standardData":"{}"})"}, "The server's user record holds values of the wrong kind."},
  };
  // A local value that none of the answers contains; if a refused bundle were applied even in
  // part, the 55 would be gone.
  engine::PlayerPrefs::SetInt(SaveKeys::kGold, 55);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    calls.clear();
    platform::Services::Simulated().alerts.Clear();
    server->SetFault("GetUserData", c.fault);
    Download();
    EXPECT_EQ(calls, (std::vector<bool>{false, false}));
    // Fatal, because the next lines index the first alert.
    ASSERT_EQ(Alerts().size(), 1u);
    EXPECT_EQ(Alerts()[0].title, "Error");
    if (c.message.empty()) {
      EXPECT_FALSE(Alerts()[0].message.empty());
    } else {
      EXPECT_EQ(Alerts()[0].message, c.message);
    }
    EXPECT_EQ(SyncController::userOnline->userID, kId);
    EXPECT_EQ(SyncController::userOnline->userName, "Mochi");
    EXPECT_FALSE(SyncController::standardData->has_value());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::kGold), 55);
  }
  EXPECT_FALSE(engine::Log::Contains(kId)) << "the id is never logged";
}

TEST_F(CloudClientTest, AStallPastTenSecondsIsATimeOut) {
  // The 12-second stall outlasts the client's limit, and Settle needs 15 seconds because its
  // default of five would give up first. The clock starts after the request was sent, so the lower
  // bound allows half a second below ten. No row is stored for this user, so an answer that did
  // get through would lead to registration and a true.
  server->SetFault("GetUserData", Fault{.kind = Fault::Kind::Stall, .stall = std::chrono::seconds(12)});
  SyncController::GetDataFromServer(Recorder());
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(Settle(std::chrono::seconds(15)));
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(9500));
  EXPECT_EQ(calls, (std::vector<bool>{false, false}));
  ASSERT_EQ(Alerts().size(), 1u);
  EXPECT_EQ(Alerts()[0].title, "Error");
}

TEST_F(CloudClientTest, AGoodRowReplacesTheIdentityAndKeepsTheBundle) {
  // The row's userName and the bundle's nameUser differ on purpose, which shows that the identity
  // comes from the row. 638000000000000001 is above 2^53: read through a double it would round to
  // 638000000000000000, so the check below proves that the value stays an integer throughout.
  server->PutCloudRow(kId, "Cloud Name", R"({"Gold":777,"Diamond":12,"HeroInfo":{"idAvatar":5,"nameUser":"Tom"},"Kitchen":{"timeKitchen":[638000000000000001]}})");
  SyncController::GetDataFromServer(Recorder());
  EXPECT_EQ(calls, (std::vector<bool>{false})) << "false at once, before the request goes out";
  ASSERT_TRUE(Settle());
  EXPECT_EQ(calls, (std::vector<bool>{false, true}));
  EXPECT_TRUE(Alerts().empty());
  EXPECT_EQ(SyncController::userOnline->userName, "Cloud Name");
  EXPECT_EQ(SyncController::userOnline->platform, "Android");
  ASSERT_TRUE(SyncController::standardData->has_value());
  const StandardData& bundle = *SyncController::standardData.Value();
  EXPECT_EQ(bundle.Gold, 777);
  EXPECT_EQ(bundle.HeroInfo.idAvatar, 5);
  EXPECT_EQ(bundle.HeroInfo.heroInfo.size(), 30u) << "brought to full shape";
  // The bundle holds one kitchen time; the list is filled up to three and the stored entry keeps
  // its place at index 0.
  ASSERT_EQ(bundle.Kitchen.timeKitchen.size(), 3u);
  EXPECT_EQ(bundle.Kitchen.timeKitchen[0], 638000000000000001);
  EXPECT_TRUE(engine::Log::Contains("a row,"));
}

// "0" registers the local bundle and reports true before the registration's answer; a
// registration answered "0" uploads instead, and its answer shows the save alert.
TEST_F(CloudClientTest, AnUnknownUserIsRegisteredWithTheLocalBundle) {
  engine::PlayerPrefs::SetInt(SaveKeys::kGold, 321);
  SyncController::GetDataFromServer(Recorder());
  // Waits for the second callback instead of for silence on the network, since the true comes
  // while the registration may still be running. The Settle below then lets the registration
  // finish before the double's row is read.
  ASSERT_TRUE(WaitFor([&] { return calls.size() == 2; }));
  EXPECT_EQ(calls, (std::vector<bool>{false, true}));
  ASSERT_TRUE(Settle());
  // DataToJson is computed anew here, so the comparison holds only while no local value changes
  // between the request and this line.
  EXPECT_EQ(server->CloudField(kId, "standardData"), SyncController::DataToJson());
  EXPECT_EQ(server->CloudField(kId, "userName"), "Mochi");
  EXPECT_FALSE(SyncController::standardData->has_value());
  EXPECT_TRUE(engine::Log::Contains("Register successfully."));
  EXPECT_TRUE(Alerts().empty());

  server->ClearFaults();
  // The row from the first half still exists, but the forced "0" makes the client believe the user
  // is unknown. It registers again, the double finds the row already there, and the client falls
  // back to SetUserData.
  server->SetFault("GetUserData", Fault{.kind = Fault::Kind::Verbatim, .body = "0"});
  engine::PlayerPrefs::SetInt(SaveKeys::kGold, 999);
  SyncController::GetDataFromServer(nullptr);
  ASSERT_TRUE(Settle());
  // The list covers the whole test: two actions from the first download, then three from the
  // second.
  EXPECT_EQ(server->Actions(), (std::vector<std::string>{"GetUserData", "RegisterNewUser", "GetUserData",
                                                         "RegisterNewUser", "SetUserData"}));
  EXPECT_NE(server->CloudField(kId, "standardData").find("\"Gold\":999"), std::string::npos);
  ASSERT_EQ(Alerts().size(), 1u);
  EXPECT_EQ(Alerts()[0], (platform::Alert{"Message", "Data has been saved successfully."}));
}

// The final true says that the answer was handled, not that it was good news: the two support
// alerts are followed by true just like the successful save.
TEST_F(CloudClientTest, BlockedDownloadAndSaveCodesShowTheirAlertsThenTrue) {
  struct Case {
    const char* name;
    bool download;
    std::string body;
    platform::Alert alert;
  };
  const std::vector<Case> cases = {
      {"download -1", true, "-1", {"Error", kSupport}},
      {"save 0", false, "0", {"Message", "Data has been saved successfully."}},
      {"save 1", false, "1", {"Error", kSupport}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    calls.clear();
    platform::Services::Simulated().alerts.Clear();
    server->SetFault(c.download ? "GetUserData" : "SetUserData", Fault{.kind = Fault::Kind::Verbatim, .body = c.body});
    std::vector<std::string> order;
    // Captures locals of this iteration by reference, so Settle must see the request finished
    // before the round ends.
    auto callback = [&](bool handled) {
      order.push_back(handled ? "true" : "false");
      calls.push_back(handled);
    };
    if (c.download) {
      SyncController::GetDataFromServer(callback);
    } else {
      SyncController::SetDataToServer(kId, "Mochi", "{}", "Android", "1.0", false, callback);
    }
    ASSERT_TRUE(Settle());
    EXPECT_EQ(calls, (std::vector<bool>{false, true}));
    ASSERT_EQ(Alerts().size(), 1u);
    EXPECT_EQ(Alerts()[0], c.alert);
  }
  EXPECT_FALSE(SyncController::standardData->has_value());
}

// Characters with a meaning in URLs and forms arrive as they were.
TEST_F(CloudClientTest, AnIdWithUrlCharactersArrivesIntact) {
  // Unescaped, the ampersand would end the field, the plus would be read as a space and the
  // percent sign would start an escape. The two bytes C3 A9 are one accented letter in UTF-8.
  const std::string id = "a&b=c+d e\xC3\xA9%";
  SyncController::userOnline->userID = id;
  SyncController::GetDataFromServer(nullptr);
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(server->HasCloudRow(id)) << "registered under the exact id";
  // The block flag true is stored as "1". The bundle's key "a" is no field of a saved game, yet
  // the download below still reports true, so unknown keys do not make a bundle invalid.
  SyncController::SetDataToServer(id, "n&m=1", "{\"a\":\"x&y\"}", "Android", "1.0", true, nullptr);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(server->CloudField(id, "userName"), "n&m=1");
  EXPECT_EQ(server->CloudField(id, "standardData"), "{\"a\":\"x&y\"}");
  EXPECT_EQ(server->CloudField(id, "isBlock"), "1");
  SyncController::GetDataFromServer(Recorder());
  ASSERT_TRUE(Settle());
  EXPECT_EQ(calls, (std::vector<bool>{false, true})) << "the row of exactly that id came back";
  EXPECT_EQ(SyncController::userOnline->userID, id);
}

// A mistyped address never carries the id in the clear: the request is refused unsent.
TEST_F(CloudClientTest, OnlyHttpsOrLoopbackAddressesAreUsed) {
  struct Case {
    const char* url;
    bool secure;
  };
  // HTTPS is accepted for any host, plain HTTP just for the loopback forms. Two refused cases
  // begin with the loopback text but name another host: one continues it as a longer domain, the
  // other puts it before the @, where a URL holds user information.
  for (const Case& c : {Case{"https://game.example", true}, Case{"http://127.0.0.1:8080", true},
                        Case{"http://localhost:1", true}, Case{"http://[::1]:9", true},
                        Case{"http://game.example", false}, Case{"http://127.0.0.1.evil.example", false},
                        Case{"http://127.0.0.1@evil.example", false}, Case{"ftp://127.0.0.1", false},
                        Case{"game.example", false}}) {
    EXPECT_EQ(SyncController::IsSecureAddress(std::string(c.url) + SyncController::kPath), c.secure) << c.url;
  }
  platform::GameSettings::Current().cloudServerUrl = "http://game.example";
  SyncController::GetDataFromServer(Recorder());
  SyncController::SetDataToServer(kId, "", "{}", "", "", false, Recorder());
  // Checked without Settle, because a refused address is reported within the call itself: two
  // false values for the download and two for the save.
  EXPECT_EQ(calls, (std::vector<bool>{false, false, false, false}));
  ASSERT_EQ(Alerts().size(), 2u);
  EXPECT_EQ(Alerts()[0], (platform::Alert{"Error", "The cloud address is not secure."}));
  EXPECT_EQ(server->CountRows("requests"), 0);
}
