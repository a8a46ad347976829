/*
 * Collects form fields and writes them as one encoded string, used for a query or a post body, and
 * shortens addresses for logging. Encoding waits until Encode, so the stored fields stay plain
 * text.
 */
#include "platform/http/UrlForm.h"

#include <algorithm>

namespace platform {

namespace {

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

}  // namespace

std::string PercentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    // A plain char can be negative, and shifting it would then index outside kHex. As unsigned,
    // byte 0xC3 gives 'C' and '3', hence "%C3".
    const auto c = static_cast<unsigned char>(ch);
    if (IsUnreserved(c)) {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    }
  }
  return out;
}

UrlForm& UrlForm::Add(std::string_view name, std::string_view value) {
  fields.push_back(Field{.name = std::string(name), .value = std::string(value)});
  return *this;
}

UrlForm& UrlForm::AddNumber(std::string_view name, std::int64_t value) {
  return Add(name, std::to_string(value));
}

UrlForm& UrlForm::AddKey(std::string_view name) {
  fields.push_back(Field{.name = std::string(name), .bare = true});
  return *this;
}

std::string UrlForm::Encode() const {
  std::string out;
  for (const Field& field : fields) {
    if (!out.empty()) out += '&';
    out += PercentEncode(field.name);
    // AddKey("top") followed by Add("id", "a b") gives "top&id=a%20b".
    if (!field.bare) {
      out += '=';
      out += PercentEncode(field.value);
    }
  }
  return out;
}

std::string UrlWithQuery(std::string_view url, const UrlForm& query) {
  std::string out(url);
  if (!query.Empty()) {
    out += '?';
    out += query.Encode();
  }
  return out;
}

std::string LoggableUrl(std::string_view url) {
  // The user information is what comes before the last '@' of the authority, which ends at the
  // first '/', '?' or '#' after the scheme, as RFC 3986 reads an address.
  std::size_t scheme = url.find("://");
  if (scheme != std::string_view::npos && url.find_first_of("/?#") < scheme) scheme = std::string_view::npos;
  const std::size_t authorityStart = scheme == std::string_view::npos ? 0 : scheme + 3;
  const std::size_t authorityEnd = std::min(url.find_first_of("/?#", authorityStart), url.size());
  // For "u:p@host/a?k=1" the authority is the first 8 characters and the '@' is at 3, so copying
  // resumes at "host" and the final cut leaves "host/a". An '@' later in the path is outside the
  // searched part and stays.
  const std::size_t at = url.substr(authorityStart, authorityEnd - authorityStart).rfind('@');
  std::string out(url.substr(0, authorityStart));
  out += url.substr(at == std::string_view::npos ? authorityStart : authorityStart + at + 1);
  return out.substr(0, out.find_first_of("?#", authorityStart));
}

}  // namespace platform
