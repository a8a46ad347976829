/*
 * Parses URL-encoded text into ordered fields and checks requests against the wire form a caller
 * expects. ParseFields runs first, CheckOrder compares the names it found, and the header checks
 * read the recorded request directly. The checks return an empty string for a match and a reason
 * otherwise, so callers can pass the text straight on.
 */
#include "server/DoubleWire.h"

namespace server_double {

namespace {

// -1 marks a character that is no hex digit; Decode tests for it by sign.
int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool Decode(const std::string& text, std::size_t from, std::size_t to, std::string& out) {
  out.clear();
  for (std::size_t i = from; i < to; ++i) {
    const char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%') {
      // Digits at or past `to` count as missing, so an escape cannot borrow from the next field.
      // %4A gives 4 * 16 + 10 = 74.
      const int hi = i + 1 < to ? Hex(text[i + 1]) : -1;
      const int lo = i + 2 < to ? Hex(text[i + 2]) : -1;
      if (hi < 0 || lo < 0) return false;
      out += static_cast<char>(hi * 16 + lo);
      i += 2;
    } else {
      out += c;
    }
  }
  return true;
}

}  // namespace

bool ParseFields(const std::string& text, Fields& fields, std::string& error) {
  fields.clear();
  if (text.empty()) return true;
  std::size_t start = 0;
  // The <= keeps a trailing empty field: for "a&" the second round starts at 2, the text's size,
  // and adds a nameless bare field.
  while (start <= text.size()) {
    std::size_t end = text.find('&', start);
    if (end == std::string::npos) end = text.size();
    const std::size_t equals = text.find('=', start);
    Field field;
    // An "=" beyond end belongs to a later field: in "b&c=1" it sits at 3 while b ends at 1, so b
    // is bare.
    const bool hasValue = equals != std::string::npos && equals < end;
    field.bare = !hasValue;
    if (!Decode(text, start, hasValue ? equals : end, field.name) ||
        (hasValue && !Decode(text, equals + 1, end, field.value))) {
      error = "a malformed percent escape";
      return false;
    }
    fields.push_back(std::move(field));
    start = end + 1;
  }
  return true;
}

std::string CheckOrder(const Fields& fields, const std::vector<std::string>& names) {
  std::string sent;
  for (const Field& f : fields) sent += (sent.empty() ? "" : ",") + f.name;
  std::string wanted;
  for (const std::string& n : names) wanted += (wanted.empty() ? "" : ",") + n;
  if (sent == wanted) return {};
  return "fields " + sent + " instead of " + wanted;
}

std::string CheckNoCache(const platform::test::RecordedRequest& request) {
  if (request.Header("Cache-Control") != "max-age=0, no-cache, no-store") return "Cache-Control missing or wrong";
  if (request.Header("Pragma") != "no-cache") return "Pragma missing or wrong";
  return {};
}

std::string CheckNoCacheHeaders(const platform::test::RecordedRequest& request) {
  if (request.HasHeader("Cache-Control") || request.HasHeader("Pragma")) return "a no-cache header where none belongs";
  return {};
}

std::string CheckPost(const platform::test::RecordedRequest& request) {
  if (!request.query.empty()) return "a post with a query";
  if (!request.Header("Content-Type").starts_with("application/x-www-form-urlencoded")) return "not a URL-encoded form";
  return CheckNoCacheHeaders(request);
}

}  // namespace server_double
