#include "platform/support/TestHttpServer.h"

#include <httplib.h>

#include <algorithm>
#include <cassert>
#include <cctype>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include <sys/socket.h>

namespace platform::test {

namespace {

bool SameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

std::string RecordedRequest::Header(const std::string& name) const {
  for (const auto& [key, value] : headers) {
    if (SameName(key, name)) return value;
  }
  return {};
}

bool RecordedRequest::HasHeader(const std::string& name) const {
  return std::any_of(headers.begin(), headers.end(), [&](const auto& h) { return SameName(h.first, name); });
}

struct TestHttpServer::Impl {
  httplib::Server server;
  std::thread thread;
  int port = 0;

  mutable std::mutex mutex;
  std::condition_variable stopped;
  bool stopping = false;
  std::vector<RecordedRequest> requests;
  std::map<std::string, Handler> routes;
  Handler others;

  void Serve(const httplib::Request& req, httplib::Response& res) {
    RecordedRequest record{.method = req.method, .body = req.body};
    const std::size_t mark = req.target.find('?');
    record.path = req.target.substr(0, mark);
    if (mark != std::string::npos) record.query = req.target.substr(mark + 1);
    for (const auto& [key, value] : req.headers) {
      // httplib adds the peer's address as a header of its own; it was not sent.
      if (key == "REMOTE_ADDR" || key == "REMOTE_PORT" || key == "LOCAL_ADDR" || key == "LOCAL_PORT") continue;
      record.headers.emplace_back(key, value);
    }

    Handler handler;
    {
      std::lock_guard lock(mutex);
      requests.push_back(record);
      if (auto it = routes.find(record.path); it != routes.end()) {
        handler = it->second;
      } else {
        handler = others;
      }
    }
    ScriptedAnswer answer = handler ? handler(record) : ScriptedAnswer{.status = 404, .body = "not found"};

    switch (answer.kind) {
      case ScriptedAnswer::Kind::CloseConnection:
        // The status line and a length go out, then the connection drops before any body byte.
        res.status = 200;
        res.set_content_provider(
            16, "text/plain", [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
        return;
      case ScriptedAnswer::Kind::Cut: {
        res.status = answer.status;
        auto body = std::make_shared<std::string>(answer.body.substr(0, std::min(answer.cutAt, answer.body.size())));
        res.set_content_provider(answer.body.size(), answer.contentType.c_str(),
                                 [body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                   if (offset >= body->size()) return false;
                                   sink.write(body->data() + offset, body->size() - offset);
                                   return true;
                                 });
        return;
      }
      case ScriptedAnswer::Kind::Stall: {
        std::unique_lock lock(mutex);
        stopped.wait_for(lock, answer.stall, [this] { return stopping; });
        break;
      }
      case ScriptedAnswer::Kind::Answer:
        break;
    }
    res.status = answer.status;
    res.set_content(answer.body, answer.contentType.c_str());
  }
};

TestHttpServer::TestHttpServer() : impl(std::make_unique<Impl>()) {
  auto serve = [this](const httplib::Request& req, httplib::Response& res) { impl->Serve(req, res); };
  impl->server.Get(".*", serve);
  // Posts read their body through a content reader: httplib's plain handler refuses URL-encoded
  // forms above 8 KB, and the game's cloud bundle is larger than that.
  impl->server.Post(".*", [this](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader) {
    httplib::Request withBody = req;
    reader([&](const char* data, std::size_t length) {
      withBody.body.append(data, length);
      return true;
    });
    impl->Serve(withBody, res);
  });
  // A kept-alive connection holds a worker until it closes: enough workers for a burst of parallel
  // clients, and idle connections let go after a second so Stop never waits long.
  impl->server.new_task_queue = [] { return new httplib::ThreadPool(32); };
  impl->server.set_keep_alive_timeout(1);
  // Answers go out in more than one write; without this each waits for the client's delayed ACK.
  impl->server.set_tcp_nodelay(true);
  int listening = -1;
  impl->server.set_socket_options([&listening](int sock) {
    httplib::default_socket_options(sock);
    listening = sock;
  });
  // Loopback only: tests must never listen on an outside address.
  impl->port = impl->server.bind_to_any_port("127.0.0.1");
  assert(impl->port > 0 && "test server could not bind 127.0.0.1");
  // httplib listens with a backlog of 5: a burst of new connections would lose SYNs and wait a
  // second for the retry. Listening again only raises the backlog.
  if (listening >= 0) ::listen(listening, 128);
  impl->thread = std::thread([this] { impl->server.listen_after_bind(); });
  // Stop() must not close the socket before the accept loop runs, or that loop could end up
  // waiting on a reused descriptor for ever.
  while (!impl->server.is_running()) std::this_thread::sleep_for(std::chrono::microseconds(200));
}

TestHttpServer::~TestHttpServer() { Stop(); }

void TestHttpServer::Stop() {
  {
    std::lock_guard lock(impl->mutex);
    impl->stopping = true;
  }
  impl->stopped.notify_all();
  impl->server.stop();
  if (impl->thread.joinable()) impl->thread.join();
}

int TestHttpServer::Port() const { return impl->port; }

std::string TestHttpServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(impl->port); }

void TestHttpServer::Answer(const std::string& path, int status, std::string body, std::string contentType) {
  ScriptedAnswer answer{.status = status, .body = std::move(body), .contentType = std::move(contentType)};
  Route(path, [answer](const RecordedRequest&) { return answer; });
}

void TestHttpServer::CloseConnection(const std::string& path) {
  Route(path, [](const RecordedRequest&) { return ScriptedAnswer{.kind = ScriptedAnswer::Kind::CloseConnection}; });
}

void TestHttpServer::Stall(const std::string& path, std::chrono::milliseconds duration, int status, std::string body) {
  ScriptedAnswer answer{.kind = ScriptedAnswer::Kind::Stall, .status = status, .body = std::move(body), .stall = duration};
  Route(path, [answer](const RecordedRequest&) { return answer; });
}

void TestHttpServer::Route(const std::string& path, Handler handler) {
  std::lock_guard lock(impl->mutex);
  impl->routes[path] = std::move(handler);
}

void TestHttpServer::RouteOthers(Handler handler) {
  std::lock_guard lock(impl->mutex);
  impl->others = std::move(handler);
}

std::vector<RecordedRequest> TestHttpServer::Requests() const {
  std::lock_guard lock(impl->mutex);
  return impl->requests;
}

std::size_t TestHttpServer::RequestCount() const {
  std::lock_guard lock(impl->mutex);
  return impl->requests.size();
}

RecordedRequest TestHttpServer::Last(const std::string& path) const {
  std::lock_guard lock(impl->mutex);
  for (auto it = impl->requests.rbegin(); it != impl->requests.rend(); ++it) {
    if (it->path == path) return *it;
  }
  return {};
}

void TestHttpServer::ClearRequests() {
  std::lock_guard lock(impl->mutex);
  impl->requests.clear();
}

}  // namespace platform::test
