/*
 * Checks how form fields become text: percent-encoding of single values, joining fields into a
 * body or query, and the time-out a request ends up with. No network is used.
 */
#include <gtest/gtest.h>

#include "platform/http/HttpRequest.h"
#include "platform/http/UrlForm.h"

namespace platform {
namespace {

TEST(PercentEncode, EncodesEverythingOutsideTheUnreservedSet) {
  struct Case {
    const char* text;
    const char* encoded;
  };
  // Encoding works byte by byte, so a three-byte UTF-8 letter becomes three escapes. A space
  // becomes %20, never "+".
  const Case cases[] = {
      {"abcXYZ019-._~", "abcXYZ019-._~"},
      {"a b", "a%20b"},
      {"a&b=c#d", "a%26b%3Dc%23d"},
      {"+%?/", "%2B%25%3F%2F"},
      {"Vi\xE1\xBB\x87t \xC3\xA9", "Vi%E1%BB%87t%20%C3%A9"},
      {"{\"a\":[1,2]}", "%7B%22a%22%3A%5B1%2C2%5D%7D"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(PercentEncode(c.text), c.encoded) << c.text;
}

TEST(UrlForm, KeepsFieldOrderAndWritesEmptyValuesAndBareKeys) {
  UrlForm form;
  // The minus sign is unreserved, so -12 is written as it is.
  form.Add("ResetEnergy", "").Add("userID", "a&b").AddNumber("rank", -12).AddKey("flag");
  EXPECT_EQ(form.Encode(), "ResetEnergy=&userID=a%26b&rank=-12&flag");

  UrlForm query;
  query.AddKey("GetUser").Add("userID", "x y");
  EXPECT_EQ(UrlWithQuery("http://host/p.php", query), "http://host/p.php?GetUser&userID=x%20y");
  // An empty form adds no trailing "?".
  EXPECT_EQ(UrlWithQuery("http://host/p.php", UrlForm{}), "http://host/p.php");
}

TEST(HttpRequest, EveryRequestHasAFiniteTimeOut) {
  EXPECT_FLOAT_EQ(HttpRequest{}.EffectiveTimeoutSeconds(), HttpRequest::kDefaultTimeoutSeconds);
  // A negative time-out becomes 30 seconds, while 10 stays 10.
  EXPECT_FLOAT_EQ(HttpRequest{.timeoutSeconds = -1.f}.EffectiveTimeoutSeconds(), 30.f);
  EXPECT_FLOAT_EQ(HttpRequest{.timeoutSeconds = 10.f}.EffectiveTimeoutSeconds(), 10.f);
}

}  // namespace
}  // namespace platform
