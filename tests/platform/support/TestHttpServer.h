#pragma once
// A small HTTP server on 127.0.0.1 (a free port, never another address) for tests. It records every
// request as it arrived and answers as the test scripts it, per path: an answer with a status and
// body, a connection closed without an answer, or a stall. Unscripted paths answer 404.
// It serves from its own threads; every method is safe to call from the test's thread.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform::test {

struct RecordedRequest {
  std::string method{};  // "GET", "POST"
  std::string path{};    // without the query
  std::string query{};   // exactly as sent, after "?"; empty when there was none
  std::string body{};    // exactly as sent
  std::vector<std::pair<std::string, std::string>> headers{};

  // The value of the header named `name` (case-insensitive); empty when absent.
  std::string Header(const std::string& name) const;
  bool HasHeader(const std::string& name) const;
};

struct ScriptedAnswer {
  // Cut: the status line and the whole body's length go out, then only the first `cutAt` bytes of
  // the body before the connection drops.
  enum class Kind { Answer, CloseConnection, Stall, Cut };
  Kind kind = Kind::Answer;
  int status = 200;
  std::string body{};
  std::string contentType = "text/plain";
  // Stall: how long to hold the request before answering with status and body. The server's Stop
  // (and its destructor) cuts a stall short.
  std::chrono::milliseconds stall{0};
  std::size_t cutAt = 0;
};

class TestHttpServer {
 public:
  using Handler = std::function<ScriptedAnswer(const RecordedRequest&)>;

  // Starts listening at once; Port() is valid when the constructor returns.
  TestHttpServer();
  ~TestHttpServer();
  TestHttpServer(const TestHttpServer&) = delete;
  TestHttpServer& operator=(const TestHttpServer&) = delete;

  int Port() const;
  // "http://127.0.0.1:<port>"
  std::string BaseUrl() const;

  // Every later request to `path` (any method) gets this, until scripted again.
  void Answer(const std::string& path, int status, std::string body, std::string contentType = "text/plain");
  void CloseConnection(const std::string& path);
  void Stall(const std::string& path, std::chrono::milliseconds duration, int status = 200, std::string body = {});
  // Answers computed per request (for servers that keep state).
  void Route(const std::string& path, Handler handler);
  // Answers every path that has no route of its own (instead of 404).
  void RouteOthers(Handler handler);

  std::vector<RecordedRequest> Requests() const;
  std::size_t RequestCount() const;
  // The last request to `path`; an empty record when none came.
  RecordedRequest Last(const std::string& path) const;
  void ClearRequests();

  void Stop();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl;
};

}  // namespace platform::test
