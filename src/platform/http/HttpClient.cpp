/*
 * Runs HTTP requests on one curl multi handle. Send sets up an easy handle and files it under a
 * fresh id; Poll advances all transfers, moves finished ones into a separate list and only then
 * runs their callbacks. Requests that fail before starting join that list at the next Poll, so
 * callers see a single path for success and failure. Cancelling means removing a live transfer or
 * clearing the callback of one that waits in a list. The state has no locks, so all calls belong
 * on one thread.
 */
#include "platform/http/HttpClient.h"
#include "platform/http/UrlForm.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace platform {

namespace {

// Curl's global setup must precede other curl calls, and the once flag keeps it to a single run
// however many clients are made.
void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string Loggable(const std::string& url) { return LoggableUrl(url); }

// A line break in a header would let the text after it pass as header lines of its own.
bool HoldsLineBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

}  // namespace

// Curl holds raw pointers to this object, its error buffer and its header list, so it must stay at
// one address until the handle is released. That is why the map owns it through a unique_ptr.
struct Transfer {
  HttpRequestId id = kNoHttpRequest;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string response;
  bool tooLarge = false;
  char errorText[CURL_ERROR_SIZE] = {};
  HttpClient::Callback onDone;

  static std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* target) {
    auto* transfer = static_cast<Transfer*>(target);
    const std::size_t bytes = size * count;
    // Subtracting from the limit avoids overflow in the sum, and cannot go below zero because the
    // stored size never passes the limit. With the 16777216-byte limit and 16777000 stored, 216
    // more bytes fit and 217 end the transfer.
    if (bytes > HttpRequest::kMaxBodyBytes - transfer->response.size()) {
      transfer->tooLarge = true;
      return 0;  // anything short of `bytes` makes curl end the transfer
    }
    transfer->response.append(data, bytes);
    return bytes;
  }

  // The handle goes first because it may still refer to the header list. It must already have left
  // the multi handle, which is what Impl::Remove is for.
  ~Transfer() {
    if (easy != nullptr) curl_easy_cleanup(easy);
    if (headers != nullptr) curl_slist_free_all(headers);
  }
};

// Holds everything the callback needs, so the Transfer can be freed before the callback runs.
struct Finished {
  HttpRequestId id;
  HttpResult result;
  HttpClient::Callback onDone;
};

struct HttpClient::Impl {
  CURLM* multi = nullptr;
  HttpRequestId nextId = 1;
  std::unordered_map<HttpRequestId, std::unique_ptr<Transfer>> transfers;
  // Requests that could not even start; they report on the next Poll, never inside Send.
  std::vector<Finished> failedAtStart;
  // Reused every Poll so a frame with completions allocates little.
  std::vector<Finished> finishing;
  bool polling = false;

  void Remove(Transfer& transfer) { curl_multi_remove_handle(multi, transfer.easy); }
};

HttpClient::HttpClient() : impl(std::make_unique<Impl>()) {
  InitCurlOnce();
  impl->multi = curl_multi_init();
}

// The easy handles have to leave the multi handle before it is cleaned up, hence CancelAll first.
HttpClient::~HttpClient() {
  CancelAll();
  if (impl->multi != nullptr) curl_multi_cleanup(impl->multi);
}

HttpRequestId HttpClient::Send(HttpRequest request, Callback onDone) {
  const HttpRequestId id = impl->nextId++;
  auto transfer = std::make_unique<Transfer>();
  transfer->id = id;
  transfer->onDone = std::move(onDone);
  // Still returns a valid id, so the caller can cancel the pending failure report like any other
  // request. The unfinished Transfer is freed when Send returns.
  auto failAtStart = [&](std::string error) {
    engine::Log::Error("http: " + error + ": " + Loggable(request.url));
    impl->failedAtStart.push_back(
        Finished{.id = id, .result = HttpResult{.error = std::move(error)}, .onDone = std::move(transfer->onDone)});
    return id;
  };
  for (const HttpHeader& header : request.headers) {
    if (HoldsLineBreak(header.name) || HoldsLineBreak(header.value)) {
      return failAtStart("a request header holds a line break; request not sent");
    }
  }
  transfer->easy = curl_easy_init();
  if (transfer->easy == nullptr || impl->multi == nullptr) return failAtStart("could not start the request");
  CURL* easy = transfer->easy;
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::AppendBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, static_cast<void*>(transfer.get()));
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
  curl_easy_setopt(easy, CURLOPT_PRIVATE, static_cast<void*>(transfer.get()));
  // Curl reads 0 as no time limit, so a tiny value such as 0.0001 s, which rounds to 0 ms, is
  // raised to 1. The default of 30 s becomes 30000.
  const long timeoutMs = std::max(1L, std::lround(request.EffectiveTimeoutSeconds() * 1000.f));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
  for (const HttpHeader& header : request.headers) {
    transfer->headers = curl_slist_append(transfer->headers, (header.name + ": " + header.value).c_str());
  }
  if (request.method == HttpMethod::Post) {
    // No "Expect: 100-continue" round trip for larger forms: some servers never answer it.
    transfer->headers = curl_slist_append(transfer->headers, "Expect:");
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    // The size must be set before the copy option, since curl uses it to know how many bytes to
    // copy. The copy is needed because request.body dies when Send returns.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
  }
  // Curl does not copy this list, so the Transfer keeps it until its destructor.
  if (transfer->headers != nullptr) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
  curl_multi_add_handle(impl->multi, easy);
  impl->transfers.emplace(id, std::move(transfer));
  return id;
}

void HttpClient::Cancel(HttpRequestId id) {
  if (auto it = impl->transfers.find(id); it != impl->transfers.end()) {
    impl->Remove(*it->second);
    impl->transfers.erase(it);
  }
  // A request that finished in this Poll but whose callback has not run yet is dropped too.
  for (Finished& finished : impl->finishing) {
    // Only the callback is cleared; erasing the entry would shift the list while Poll may be
    // walking it by index.
    if (finished.id == id) finished.onDone = nullptr;
  }
  for (Finished& finished : impl->failedAtStart) {
    if (finished.id == id) finished.onDone = nullptr;
  }
}

void HttpClient::CancelAll() {
  for (auto& [id, transfer] : impl->transfers) impl->Remove(*transfer);
  impl->transfers.clear();
  for (Finished& finished : impl->finishing) finished.onDone = nullptr;
  impl->failedAtStart.clear();
}

void HttpClient::Poll() {
  Impl& s = *impl;
  if (s.transfers.empty() && s.failedAtStart.empty()) return;
  if (s.polling) return;  // a callback polling again would run callbacks out of order
  s.polling = true;
  s.finishing.clear();
  // Leaves failedAtStart empty, so a Send that fails inside a callback below is reported by the
  // next Poll and not by this one.
  std::swap(s.finishing, s.failedAtStart);

  if (!s.transfers.empty()) {
    int running = 0;
    curl_multi_perform(s.multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(s.multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      char* privateData = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &privateData);
      auto* transfer = reinterpret_cast<Transfer*>(privateData);
      if (transfer == nullptr) continue;
      HttpResult result;
      // CURLE_OK means an answer arrived, whatever its HTTP status: a 404 ends up here with its
      // status and body, and an empty error.
      if (message->data.result == CURLE_OK) {
        curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &result.status);
        result.body = std::move(transfer->response);
      } else if (transfer->tooLarge) {
        result.error = "answer larger than " + std::to_string(HttpRequest::kMaxBodyBytes) + " bytes";
      } else {
        result.error = transfer->errorText[0] != '\0' ? std::string(transfer->errorText)
                                                      : std::string(curl_easy_strerror(message->data.result));
      }
      s.finishing.push_back(Finished{.id = transfer->id, .result = std::move(result), .onDone = std::move(transfer->onDone)});
      // The id is copied first because erasing destroys the Transfer. The curl message must not be
      // read after Remove either, so the result is complete by now.
      const HttpRequestId id = transfer->id;
      s.Remove(*transfer);
      s.transfers.erase(id);
    }
  }

  // Index loop: a callback may send requests (which never touches `finishing`) or cancel one that
  // is still waiting here (which clears its callback).
  for (std::size_t i = 0; i < s.finishing.size(); ++i) {
    if (!s.finishing[i].onDone) continue;
    // Moved out before the call: a callback that cancels its own id would otherwise destroy the
    // function that is running.
    HttpClient::Callback onDone = std::move(s.finishing[i].onDone);
    s.finishing[i].onDone = nullptr;
    onDone(s.finishing[i].result);
  }
  s.finishing.clear();
  s.polling = false;
}

// Only waits; a Poll must follow to move data and run callbacks. With no live transfer it returns
// at once, even if a failed start is still to be reported.
void HttpClient::WaitForActivity(int maxMilliseconds) {
  if (impl->transfers.empty()) return;
  int events = 0;
  curl_multi_poll(impl->multi, nullptr, 0, maxMilliseconds, &events);
}

// Failed starts count because their report is still due.
std::size_t HttpClient::InFlight() const { return impl->transfers.size() + impl->failedAtStart.size(); }

bool HttpClient::IsInFlight(HttpRequestId id) const {
  if (impl->transfers.contains(id)) return true;
  return std::any_of(impl->failedAtStart.begin(), impl->failedAtStart.end(),
                     [id](const Finished& f) { return f.id == id; });
}

}  // namespace platform
