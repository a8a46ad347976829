/*
 * Sends real requests through an HttpClient to a scripted test server and checks both ends: the
 * HttpResult handed to the callback, and the request the server recorded. A test first scripts a
 * path, then sends and keeps polling until the callback has run or a time limit passes, since
 * there is no frame loop to drive the client. Callbacks capture test locals by reference, so those
 * locals must outlive the polling. The later tests cover cancelling, sending from inside a
 * callback, limits on time and size, and keeping secrets out of error texts and the log.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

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
    // Stays empty until the callback fills it, which tells "no callback yet" apart from an answer
    // that reports a failure.
    std::optional<HttpResult> result;
    client.Send(std::move(request), [&](const HttpResult& r) { result = r; });
    EXPECT_TRUE(PollUntil(client, [&] { return result.has_value(); }, 10s));
    return result.value_or(HttpResult{.error = "no answer"});
  }

  // Members are destroyed in reverse order, so the client goes first and drops its requests while
  // the server still exists.
  test::TestHttpServer server;
  HttpClient client;
};

TEST_F(HttpClientTest, GetSendsTheExactQueryAndHeaders) {
  server.Answer("/Tavrell/PVPMode.php", 200, "-1");
  UrlForm query;
  // AddKey writes a bare key without "=". The value mixes characters that would split or end a
  // query (&, =, #) with a space, a two-byte UTF-8 letter and a plus. The plus must become %2B,
  // because form decoding reads a bare "+" as a space.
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
  // This query is already part of the URL, so it must reach the server as written, including the
  // key without a value.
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
  // An empty value still writes its "=", unlike AddKey, so the body starts with
  // "UpdateTeamInfo=&".
  form.Add("UpdateTeamInfo", "").Add("userID", "id 1&2").Add("pvpData", "{\"selected\":[1,2,3]}");
  const HttpResult result = Run(HttpRequest::PostForm(Url("/Tavrell/PVPMode.php"), form));

  EXPECT_TRUE(result.IsOk()) << result.error;
  const test::RecordedRequest got = server.Last("/Tavrell/PVPMode.php");
  EXPECT_EQ(got.method, "POST");
  EXPECT_EQ(got.query, "");
  EXPECT_EQ(got.body, "UpdateTeamInfo=&userID=id%201%262&pvpData=%7B%22selected%22%3A%5B1%2C2%2C3%5D%7D");
  EXPECT_EQ(got.Header("Content-Type"), "application/x-www-form-urlencoded");
  EXPECT_FALSE(got.HasHeader("Cache-Control"));
  // With "Expect: 100-continue" a sender may hold the body back until the server agrees to take
  // it, so the header must be absent.
  EXPECT_FALSE(got.HasHeader("Expect"));
}

TEST_F(HttpClientTest, LargeAndEmptyFormsArriveWhole) {
  server.Answer("/save", 200, "0");
  // The letter x needs no escaping, so the expected body is simply the field names plus these
  // 200,000 bytes, and any cut or repeated piece shows up in the comparison.
  const std::string bundle(200'000, 'x');
  UrlForm form;
  form.Add("SetUserData", "1").Add("standardData", bundle);
  EXPECT_TRUE(Run(HttpRequest::PostForm(Url("/save"), form)).IsOk());
  EXPECT_EQ(server.Last("/save").body, "SetUserData=1&standardData=" + bundle);

  // A form without fields must still go out as a POST with an empty body, not turn into a GET.
  // Last returns the newest request for the path, so these checks see this one and not the large
  // one.
  EXPECT_TRUE(Run(HttpRequest::PostForm(Url("/save"), UrlForm{})).IsOk());
  EXPECT_EQ(server.Last("/save").method, "POST");
  EXPECT_EQ(server.Last("/save").body, "");
}

TEST_F(HttpClientTest, PictureBytesArriveUnchanged) {
  // The explicit length of 17 is needed because the data holds zero bytes: built from the literal
  // alone, the string would end after the first 8. Zero bytes, line breaks and bytes above 0x7F
  // must all survive the trip.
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
  // A 500 is still an answer: WentThrough is true and the status and body are kept, while IsOk is
  // false.
  EXPECT_TRUE(status500.WentThrough());
  EXPECT_FALSE(status500.IsOk());
  EXPECT_EQ(status500.status, 500);
  EXPECT_EQ(status500.body, "server broke");

  server.CloseConnection("/closed");
  const HttpResult closed = Run(HttpRequest::Get(Url("/closed")));
  EXPECT_FALSE(closed.WentThrough());
  EXPECT_FALSE(closed.error.empty());
  // Without an answer there is no status to report, so it stays 0 and the error text carries the
  // reason.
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

  // Even an address that cannot be used reports through the callback; otherwise Run would wait out
  // its full limit and fail.
  const HttpResult badUrl = Run(HttpRequest::Get("not a url at all"));
  EXPECT_FALSE(badUrl.error.empty());
}

TEST_F(HttpClientTest, StallEndsAtTheRequestsTimeOut) {
  server.Stall("/slow", 10s);
  const auto start = std::chrono::steady_clock::now();
  const HttpResult result = Run(HttpRequest{.url = Url("/slow"), .timeoutSeconds = 0.3f});
  const auto elapsed = std::chrono::steady_clock::now() - start;

  EXPECT_FALSE(result.error.empty());
  // Leaving out the first letter matches both "Timed out" and "timed out".
  EXPECT_NE(result.error.find("imed out"), std::string::npos) << result.error;
  EXPECT_EQ(result.status, 0);
  // The lower bound leaves 50 ms of slack under the 0.3 s time-out. The upper bound is far below
  // the 10 s stall, so only the time-out can have ended the request.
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
  // Waiting until the server has seen both requests makes sure the cancel hits one that is really
  // under way, not one that was never sent.
  ASSERT_TRUE(PollUntil(client, [&] { return server.RequestCount() == 2; }));

  client.Cancel(slow);
  client.Cancel(slow);          // twice is harmless
  client.Cancel(kNoHttpRequest);  // so is nothing
  // The cancel counts at once, without another poll in between.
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
  // The inner request is sent while the client is still delivering the outer one's answer, so the
  // client has to cope with its set of requests growing in the middle of a poll.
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
    // Polls until the request has reached the server, so that leaving the scope destroys the
    // client with an answer still pending. The destructor must not run the callback.
    PollUntil(local, [&] { return server.RequestCount() == 1; });
  }
  EXPECT_EQ(calls, 0);
}

// A header value that came from outside (a player's name, a server's text) must not be able to add
// header lines of its own: such a request is refused and reports a transport error.
TEST_F(HttpClientTest, HeaderValuesWithLineBreaksAreNotSent) {
  server.Answer("/h", 200, "ok");
  // Covers CR LF, a lone LF and a lone CR in the value, and a break in the header's name.
  for (const HttpHeader& header : std::vector<HttpHeader>{{"X-Name", "cat\r\nInjected: yes"},
                                                          {"X-Name", "cat\nInjected: yes"},
                                                          {"X-Name", "cat\rInjected: yes"},
                                                          {"X-Name\r\nInjected", "yes"}}) {
    // Clears the record so that the count below belongs to this round alone.
    server.ClearRequests();
    // The bad header follows a good one: a single bad header refuses the whole request instead of
    // being left out of it.
    const HttpResult result = Run(HttpRequest::Get(Url("/h"), {{"Pragma", "no-cache"}, header}));
    EXPECT_FALSE(result.WentThrough()) << header.name;
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(server.RequestCount(), 0u) << "nothing may reach the server";
  }
  EXPECT_TRUE(Run(HttpRequest::Get(Url("/h"), {{"X-Name", "plain cat"}})).IsOk());
  EXPECT_EQ(server.Last("/h").Header("X-Name"), "plain cat");
  EXPECT_EQ(client.InFlight(), 0u);
}

// No time-out value a caller can give makes a request wait for ever or end at once.
TEST_F(HttpClientTest, OddTimeOutsBecomeFiniteAndPositive) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // NaN fails every ordered comparison, so a plain "zero or less" test would let it through. A
  // value such as 3e38 is finite, but turning it into milliseconds in float would overflow to
  // infinity.
  for (const float given : {0.f, -1.f, -kInf, nan, kInf, 1e30f, 3e38f, 1e9f}) {
    const float effective = HttpRequest{.timeoutSeconds = given}.EffectiveTimeoutSeconds();
    EXPECT_TRUE(std::isfinite(effective)) << given;
    EXPECT_GE(effective, 1.f) << given;
    EXPECT_LE(effective, HttpRequest::kMaxTimeoutSeconds) << given;
  }
  EXPECT_EQ(HttpRequest{.timeoutSeconds = 10.f}.EffectiveTimeoutSeconds(), 10.f);
  EXPECT_EQ(HttpRequest{}.EffectiveTimeoutSeconds(), HttpRequest::kDefaultTimeoutSeconds);

  // An unbounded time-out still waits for a slow answer instead of giving up at once.
  server.Stall("/slow", 200ms, 200, "late");
  for (const float given : {kInf, 1e30f}) {
    const HttpResult result = Run(HttpRequest{.url = Url("/slow"), .timeoutSeconds = given});
    EXPECT_TRUE(result.IsOk()) << given << ": " << result.error;
    EXPECT_EQ(result.body, "late");
  }
}

// A runaway answer is cut off instead of growing without bound.
TEST_F(HttpClientTest, OversizedAnswerEndsAsATransportError) {
  // One byte over the limit fails, while the second half shows that a body of exactly
  // kMaxBodyBytes still passes. The failed result keeps neither the 200 nor the part of the body
  // already read.
  server.Answer("/big", 200, std::string(HttpRequest::kMaxBodyBytes + 1, 'x'));
  const HttpResult big = Run(HttpRequest::Get(Url("/big")));
  EXPECT_FALSE(big.WentThrough());
  EXPECT_EQ(big.status, 0);
  EXPECT_TRUE(big.body.empty());

  server.Answer("/fits", 200, std::string(HttpRequest::kMaxBodyBytes, 'y'));
  const HttpResult fits = Run(HttpRequest::Get(Url("/fits")));
  EXPECT_TRUE(fits.IsOk()) << fits.error;
  EXPECT_EQ(fits.body.size(), HttpRequest::kMaxBodyBytes);
}

// The geolocation key rides in the query; neither the log nor an error text may show it.
TEST_F(HttpClientTest, FailuresNeverShowTheQuery) {
  const std::string key = "0123456789abcdef0123456789abcdef";
  const std::string query = "/check?access_key=" + key + "&format=1";
  // Empties the log so that the scan at the end sees only lines written from here on.
  engine::Log::Clear();
  server.CloseConnection("/check");
  server.Stall("/stall", 5s);
  std::string deadUrl;
  {
    test::TestHttpServer stopped;
    deadUrl = stopped.BaseUrl();
  }
  const std::vector<HttpRequest> failing = {
      HttpRequest::Get(Url(query)),
      HttpRequest{.url = Url("/stall?access_key=" + key), .timeoutSeconds = 0.2f},
      HttpRequest::Get(deadUrl + query),
      HttpRequest::Get("nosuchscheme://127.0.0.1" + query),
      HttpRequest::Get("http://127.0.0.1:99999" + query),
      HttpRequest::Get(Url(query + "\r\nX: 1")),
      HttpRequest::Get(Url(query), {{"X-Bad", "a\r\nb"}}),
      // A password in the address's user information is as secret as the key.
      HttpRequest::Get("http://player:" + key + "@" + deadUrl.substr(deadUrl.find("://") + 3) + "/check"),
  };
  for (const HttpRequest& request : failing) {
    const HttpResult result = Run(request);
    EXPECT_FALSE(result.WentThrough()) << result.status;
    EXPECT_EQ(result.error.find(key), std::string::npos) << result.error;
  }
  for (const engine::LogLine& line : engine::Log::Lines()) {
    EXPECT_EQ(line.text.find(key), std::string::npos) << line.text;
  }
}

// Two requests whose callbacks each cancel the other: whichever answer comes first wins, also when
// both finished in the same poll, and the other callback never runs.
TEST_F(HttpClientTest, CallbackMayCancelAnotherFinishedRequest) {
  server.Answer("/a", 200, "a");
  std::vector<std::string> got;
  // Both ids exist before either Send because each callback reads the other's id when it runs, not
  // when it is created.
  HttpRequestId first = kNoHttpRequest;
  HttpRequestId second = kNoHttpRequest;
  first = client.Send(HttpRequest::Get(Url("/a?1")), [&](const HttpResult&) {
    got.push_back("1");
    client.Cancel(second);
  });
  second = client.Send(HttpRequest::Get(Url("/a?2")), [&](const HttpResult&) {
    got.push_back("2");
    client.Cancel(first);
  });
  // Let both answers arrive before the first poll that reads them.
  ASSERT_TRUE(PollUntil(client, [&] { return server.RequestCount() == 2; }));
  // The server having seen both requests does not mean both answers are back. Sleeping without
  // polling lets them pile up, so that one poll can find both finished.
  std::this_thread::sleep_for(50ms);
  ASSERT_TRUE(PollUntil(client, [&] { return client.InFlight() == 0; }));
  // Keeps polling after nothing is in flight, to catch a second callback that comes late.
  PollUntil(client, [] { return false; }, 100ms);
  EXPECT_EQ(got.size(), 1u);
}

}  // namespace
}  // namespace platform
