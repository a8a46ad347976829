#pragma once
// One HTTP request as the game sends it: a GET with headers, a URL-encoded form post, or a picture
// download. Built with designated initialisers or the named makers below.
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/http/UrlForm.h"

namespace platform {

enum class HttpMethod { Get, Post };

struct HttpHeader {
  std::string name{};
  std::string value{};
};

struct HttpRequest {
  HttpMethod method = HttpMethod::Get;
  std::string url{};
  std::vector<HttpHeader> headers{};
  // Post only: the encoded form, sent as application/x-www-form-urlencoded.
  std::string body{};
  // Whole-request limit in seconds; 0 (or less) means kDefaultTimeoutSeconds, and nothing above
  // kMaxTimeoutSeconds is used, so nothing waits for ever.
  float timeoutSeconds = 0.f;

  static constexpr float kDefaultTimeoutSeconds = 30.f;
  // Longest time-out a request may ask for; a longer (or infinite) one is held to this.
  static constexpr float kMaxTimeoutSeconds = 3600.f;
  // Largest answer kept; a longer one ends the request with a transport error instead of filling
  // memory. Far above anything the game server or the flag host sends.
  static constexpr std::size_t kMaxBodyBytes = 16u << 20;

  static HttpRequest Get(std::string url, std::vector<HttpHeader> headers = {});
  static HttpRequest PostForm(std::string url, const UrlForm& form);
  // A GET whose answer is read as bytes (the result's body holds them unchanged).
  static HttpRequest Picture(std::string url);

  // NaN counts as not given; an infinite one is held to the longest.
  float EffectiveTimeoutSeconds() const {
    return timeoutSeconds > 0.f ? std::min(timeoutSeconds, kMaxTimeoutSeconds) : kDefaultTimeoutSeconds;
  }
};

}  // namespace platform
