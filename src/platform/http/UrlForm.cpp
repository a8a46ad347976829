#include "platform/http/UrlForm.h"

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

}  // namespace platform
