#pragma once
// An asynchronous HTTP/1.1 server on Boost.Beast. One I/O thread holds every
// connection, each under a deadline for its request header (counted from the
// connect or the last reply), one for its body and one for its reply; the
// body cap holds for chunked bodies too, checked before a chunk is read.
// Handlers that may block run on a small worker pool, so a slow store never
// keeps the I/O thread from accepting or from quick answers. HTTPS when
// given a certificate and its key.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace reward_server {

struct HttpRequest {
    std::string method;  // "GET", "POST", ...
    std::string target;  // the path and the query as sent
    std::string path;    // the target up to its query
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // The first header of that name, in any case; nothing when there is none.
    std::optional<std::string> Header(std::string_view name) const;
};

struct HttpReply {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
    bool cutBody = false;  // promise the body, then close before any of it
};

// What one client may take of the server.
struct ConnectionLimits {
    int backlog = 1024;                 // the listen queue
    std::size_t maxConnections = 4096;  // more are answered 503 and closed
    std::size_t maxHeaderBytes = 16 * 1024;
    std::size_t maxBodyBytes = 64 * 1024;
    std::chrono::milliseconds headerTimeout{10'000};  // the whole header, from connect or the last reply
    std::chrono::milliseconds bodyTimeout{10'000};
    std::chrono::milliseconds writeTimeout{10'000};
    int workers = 8;  // threads for the handlers that may block
};

struct HttpServerSettings {
    std::string host = "127.0.0.1";
    int port = 0;                    // 0: any free port
    std::filesystem::path certFile;  // both set: HTTPS
    std::filesystem::path keyFile;
    ConnectionLimits limits;
};

struct HttpRoutes {
    // Answers on the I/O thread and must never block; false hands the
    // request to `handle`.
    std::function<bool(const HttpRequest&, HttpReply&)> quick;
    // Answers on a worker thread.
    std::function<HttpReply(const HttpRequest&)> handle;
    // The reply to a request refused before any handler saw it (400, 405,
    // 413, 431, 503).
    std::function<HttpReply(int status)> refusal;
};

class HttpServer {
public:
    HttpServer(HttpServerSettings settings, HttpRoutes routes);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Binds and starts serving; false after an error line (a port in use
    // says "address in use").
    bool Start();
    // Closes every connection, lets running handlers end, and stops.
    void Stop();
    bool running() const { return state_ != nullptr; }
    int port() const { return port_; }

    struct State;

private:
    HttpServerSettings settings_;
    HttpRoutes routes_;
    std::unique_ptr<State> state_;
    int port_ = 0;
};

}  // namespace reward_server
