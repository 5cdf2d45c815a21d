#pragma once
// A real HTTP server for tests on a loopback address, 127.0.0.1 unless told
// (cpp-httplib on its own thread). Handlers run on the server's thread.

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace test_support {

class LocalHttpServer {
public:
    LocalHttpServer();
    ~LocalHttpServer();
    httplib::Server& server() { return *server_; }
    // Binds a free port on `host` (any of 127/8 on Linux) and starts
    // serving; call after adding handlers.
    void Start(const std::string& host = "127.0.0.1");
    int port() const { return port_; }
    std::string url(const std::string& path) const;

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::string host_;
    int port_ = 0;
};

}  // namespace test_support
