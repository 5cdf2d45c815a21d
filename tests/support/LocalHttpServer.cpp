/*
 * Runs an HTTP server on its own thread: handlers are added first, Start binds and serves, and the
 * destructor stops and joins.
 */
#include "tests/support/LocalHttpServer.h"

#include <httplib.h>

#include <chrono>
#include <stdexcept>

namespace test_support {

LocalHttpServer::LocalHttpServer() : server_(std::make_unique<httplib::Server>()) {
    // One request per connection, so that stopping never waits on an idle client.
    server_->set_keep_alive_max_count(1);
}

LocalHttpServer::~LocalHttpServer() {
    server_->stop();
    // Not joinable when Start was never called or threw at the bind.
    if (thread_.joinable()) thread_.join();
}

void LocalHttpServer::Start(const std::string& host) {
    host_ = host;
    port_ = server_->bind_to_any_port(host);
    if (port_ <= 0) throw std::runtime_error("cannot bind a test HTTP server on " + host);
    // The port is known before the thread starts. Waiting until the server runs means that a
    // request, or a stop, right after Start finds it listening.
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

std::string LocalHttpServer::url(const std::string& path) const {
    return "http://" + host_ + ":" + std::to_string(port_) + path;
}

}  // namespace test_support
