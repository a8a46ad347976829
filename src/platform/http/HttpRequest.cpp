/*
 * Builds requests with the method and address filled in and the time limit left at 0, so the
 * default applies; a form is encoded right here, so later changes to it have no effect.
 */
#include "platform/http/HttpRequest.h"

#include <utility>

namespace platform {

HttpRequest HttpRequest::Get(std::string url, std::vector<HttpHeader> headers) {
  return HttpRequest{.method = HttpMethod::Get, .url = std::move(url), .headers = std::move(headers)};
}

HttpRequest HttpRequest::PostForm(std::string url, const UrlForm& form) {
  return HttpRequest{.method = HttpMethod::Post, .url = std::move(url), .body = form.Encode()};
}

HttpRequest HttpRequest::Picture(std::string url) { return Get(std::move(url)); }

}  // namespace platform
