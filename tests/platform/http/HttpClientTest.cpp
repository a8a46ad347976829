#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "platform/http/HttpClient.h"
#include "platform/http/HttpTestSupport.h"
#include "platform/support/TestHttpServer.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using test::PollUntil;

class HttpClientTest : public ::testing::Test {
 protected:
  std::string Url(const std::string& path) const { return server.BaseUrl() + path; }

  // Sends one request and polls until its answer is in.
  HttpResult Run(HttpRequest request) {
    std::optional<HttpResult> result;
    client.Send(std::move(request), [&](const HttpResult& r) { result = r; });
    EXPECT_TRUE(PollUntil(client, [&] { return result.has_value(); }, 10s));
    return result.value_or(HttpResult{.error = "no answer"});
  }

  test::TestHttpServer server;
  HttpClient client;
};

TEST_F(HttpClientTest, GetSendsTheExactQueryAndHeaders) {
  server.Answer("/Tavrell/PVPMode.php", 200, "-1");
  UrlForm query;
  query.AddKey("GetUser").Add("userID", "a b&c=d#e\xC3\xA9+");
  const HttpResult result = Run(HttpRequest::Get(
      UrlWithQuery(Url("/Tavrell/PVPMode.php"), query),
      {{"Cache-Control", "max-age=0, no-cache, no-store"}, {"Pragma", "no-cache"}}));

  EXPECT_TRUE(result.IsOk()) << result.error;
  EXPECT_EQ(result.body, "-1");
  const test::RecordedRequest got = server.Last("/Tavrell/PVPMode.php");
  EXPECT_EQ(got.method, "GET");
  EXPECT_EQ(got.query, "GetUser&userID=a%20b%26c%3Dd%23e%C3%A9%2B");
  EXPECT_EQ(got.Header("Cache-Control"), "max-age=0, no-cache, no-store");
  EXPECT_EQ(got.Header("Pragma"), "no-cache");
}

TEST_F(HttpClientTest, GetWithoutHeadersSendsNoCacheHeaders) {
  server.Answer("/p", 200, "1#2#3");
  const HttpResult result = Run(HttpRequest::Get(Url("/p?missingRank&minRank=1000&maxRank=5000")));
  EXPECT_EQ(result.body, "1#2#3");
  const test::RecordedRequest got = server.Last("/p");
  EXPECT_EQ(got.query, "missingRank&minRank=1000&maxRank=5000");
  EXPECT_FALSE(got.HasHeader("Cache-Control"));
  EXPECT_FALSE(got.HasHeader("Pragma"));
}

TEST_F(HttpClientTest, PostSendsTheFormInFieldOrderWithoutQueryOrExtraHeaders) {
  server.Answer("/Tavrell/PVPMode.php", 200, "ok");
  UrlForm form;
  form.Add("UpdateTeamInfo", "").Add("userID", "id 1&2").Add("pvpData", "{\"selected\":[1,2,3]}");
  const HttpResult result = Run(HttpRequest::PostForm(Url("/Tavrell/PVPMode.php"), form));

  EXPECT_TRUE(result.IsOk()) << result.error;
  const test::RecordedRequest got = server.Last("/Tavrell/PVPMode.php");
  EXPECT_EQ(got.method, "POST");
  EXPECT_EQ(got.query, "");
  EXPECT_EQ(got.body, "UpdateTeamInfo=&userID=id%201%262&pvpData=%7B%22selected%22%3A%5B1%2C2%2C3%5D%7D");
  EXPECT_EQ(got.Header("Content-Type"), "application/x-www-form-urlencoded");
  EXPECT_FALSE(got.HasHeader("Cache-Control"));
  EXPECT_FALSE(got.HasHeader("Expect"));
}

TEST_F(HttpClientTest, LargeAndEmptyFormsArriveWhole) {
  server.Answer("/save", 200, "0");
  const std::string bundle(200'000, 'x');
  UrlForm form;
  form.Add("SetUserData", "1").Add("standardData", bundle);
  EXPECT_TRUE(Run(HttpRequest::PostForm(Url("/save"), form)).IsOk());
  EXPECT_EQ(server.Last("/save").body, "SetUserData=1&standardData=" + bundle);

  EXPECT_TRUE(Run(HttpRequest::PostForm(Url("/save"), UrlForm{})).IsOk());
  EXPECT_EQ(server.Last("/save").method, "POST");
  EXPECT_EQ(server.Last("/save").body, "");
}

TEST_F(HttpClientTest, PictureBytesArriveUnchanged) {
  const std::string png("\x89PNG\r\n\x1A\n\0\0\xFF\x00 tail", 17);
  server.Answer("/Flags/VN.png", 200, png, "image/png");
  const HttpResult result = Run(HttpRequest::Picture(Url("/Flags/VN.png")));
  ASSERT_TRUE(result.IsOk()) << result.error;
  EXPECT_EQ(result.body, png);
  EXPECT_EQ(result.Bytes().size(), png.size());
}

// Each way a request can go wrong, and how it reads: an answer with a status, or a transport error.
TEST_F(HttpClientTest, FailuresReadAsStatusOrTransportError) {
  server.Answer("/error", 500, "server broke");
  const HttpResult status500 = Run(HttpRequest::Get(Url("/error")));
  EXPECT_TRUE(status500.WentThrough());
  EXPECT_FALSE(status500.IsOk());
  EXPECT_EQ(status500.status, 500);
  EXPECT_EQ(status500.body, "server broke");

  server.CloseConnection("/closed");
  const HttpResult closed = Run(HttpRequest::Get(Url("/closed")));
  EXPECT_FALSE(closed.WentThrough());
  EXPECT_FALSE(closed.error.empty());
  EXPECT_EQ(closed.status, 0);

  const HttpResult unscripted = Run(HttpRequest::Get(Url("/nothing-here")));
  EXPECT_EQ(unscripted.status, 404);

  // Nothing listens on a stopped server's port.
  std::string deadUrl;
  {
    test::TestHttpServer stopped;
    deadUrl = stopped.BaseUrl() + "/gone";
  }
  const HttpResult refused = Run(HttpRequest::Get(deadUrl));
  EXPECT_FALSE(refused.error.empty());
  EXPECT_EQ(refused.status, 0);

  const HttpResult badUrl = Run(HttpRequest::Get("not a url at all"));
  EXPECT_FALSE(badUrl.error.empty());
}

TEST_F(HttpClientTest, StallEndsAtTheRequestsTimeOut) {
  server.Stall("/slow", 10s);
  const auto start = std::chrono::steady_clock::now();
  const HttpResult result = Run(HttpRequest{.url = Url("/slow"), .timeoutSeconds = 0.3f});
  const auto elapsed = std::chrono::steady_clock::now() - start;

  EXPECT_FALSE(result.error.empty());
  EXPECT_NE(result.error.find("imed out"), std::string::npos) << result.error;
  EXPECT_EQ(result.status, 0);
  EXPECT_GE(elapsed, 250ms);
  EXPECT_LT(elapsed, 3s);
}

TEST_F(HttpClientTest, CancelledRequestNeverCallsBack) {
  server.Stall("/slow", 400ms, 200, "late");
  server.Answer("/fast", 200, "fast");
  int slowCalls = 0;
  bool fastDone = false;
  const HttpRequestId slow = client.Send(HttpRequest::Get(Url("/slow")), [&](const HttpResult&) { ++slowCalls; });
  client.Send(HttpRequest::Get(Url("/fast")), [&](const HttpResult&) { fastDone = true; });
  ASSERT_TRUE(PollUntil(client, [&] { return server.RequestCount() == 2; }));

  client.Cancel(slow);
  client.Cancel(slow);          // twice is harmless
  client.Cancel(kNoHttpRequest);  // so is nothing
  EXPECT_FALSE(client.IsInFlight(slow));
  ASSERT_TRUE(PollUntil(client, [&] { return fastDone; }));
  // Give the stalled answer time to come back; it must not reach anyone.
  PollUntil(client, [] { return false; }, 600ms);
  EXPECT_EQ(slowCalls, 0);
  EXPECT_EQ(client.InFlight(), 0u);
}

TEST_F(HttpClientTest, CallbacksMaySendTheNextRequest) {
  server.Answer("/step", 200, "ok");
  std::vector<std::string> order;
  client.Send(HttpRequest::Get(Url("/step?1")), [&](const HttpResult&) {
    order.push_back("1");
    client.Send(HttpRequest::Get(Url("/step?2")), [&](const HttpResult&) { order.push_back("2"); });
  });
  ASSERT_TRUE(PollUntil(client, [&] { return order.size() == 2; }));
  EXPECT_EQ(order, (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(server.Requests().at(1).query, "2");
}

TEST_F(HttpClientTest, DestroyingTheClientDropsRequestsInFlight) {
  server.Stall("/slow", 5s);
  int calls = 0;
  {
    HttpClient local;
    local.Send(HttpRequest::Get(Url("/slow")), [&](const HttpResult&) { ++calls; });
    PollUntil(local, [&] { return server.RequestCount() == 1; });
  }
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace platform
