#pragma once
// Fields of a query string or of a URL-encoded form body, in the order they were added.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Percent-encodes every byte outside A-Z a-z 0-9 - . _ ~ as %XX (upper-case hex). A space becomes
// "%20", never "+", so the same text reads back the same in a query and in a form body.
std::string PercentEncode(std::string_view text);

class UrlForm {
 public:
  // name=value; an empty value still writes "name=" (the game server's forms start that way).
  UrlForm& Add(std::string_view name, std::string_view value);
  // name=<decimal>
  UrlForm& AddNumber(std::string_view name, std::int64_t value);
  // A bare name without "=": the action name at the head of a game-server query.
  UrlForm& AddKey(std::string_view name);

  // "a=1&b=&c": names and values percent-encoded, fields in insertion order.
  std::string Encode() const;
  bool Empty() const { return fields.empty(); }

 private:
  struct Field {
    std::string name{};
    std::string value{};
    bool bare = false;
  };
  std::vector<Field> fields;
};

// `url` followed by "?" and the encoded query; `url` alone when the query is empty.
std::string UrlWithQuery(std::string_view url, const UrlForm& query);
// The address for a log line: without its user information, query and fragment, which may carry a
// password, an access key or a player's id.
std::string LoggableUrl(std::string_view url);

}  // namespace platform
