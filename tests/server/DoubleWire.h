#pragma once
// The server double's reading of the wire: query and form fields, their order and the headers.
#include <string>
#include <vector>

#include "platform/support/TestHttpServer.h"

namespace server_double {

struct Field {
  std::string name;
  std::string value;
  bool bare = false;  // no "=" after the name
};
using Fields = std::vector<Field>;

// Splits "a=1&b&c=%20" into fields, percent-decoding names and values ('+' is a space, as a web
// server reads forms). False with `error` for an escape that is not %XX.
bool ParseFields(const std::string& text, Fields& fields, std::string& error);
// Empty when the names are exactly `names` in that order, else why not.
std::string CheckOrder(const Fields& fields, const std::vector<std::string>& names);
// A GET's two no-cache headers, exactly.
std::string CheckNoCache(const platform::test::RecordedRequest& request);
// A GET that must carry neither no-cache header.
std::string CheckNoCacheHeaders(const platform::test::RecordedRequest& request);
// A post: a URL-encoded form, no query, neither no-cache header.
std::string CheckPost(const platform::test::RecordedRequest& request);

}  // namespace server_double
