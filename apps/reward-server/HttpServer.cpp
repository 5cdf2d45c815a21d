/*
 * Serves HTTP/1.1, with or without TLS, from one I/O thread that owns the sockets and a pool of
 * workers that run the request handlers. State::Accept hands each socket to a Connection, or to a
 * Turned when the cap is reached. A Connection loops through header, body, dispatch and write, and
 * returns to the header while the connection is kept alive. Sessions live as long as a pending
 * handler holds them, and they reach into State, so Stop ends both kinds of thread before State is
 * destroyed.
 */
#include "apps/reward-server/HttpServer.h"

#include <openssl/ssl.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/v6_only.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <exception>
#include <mutex>
#include <sstream>
#include <thread>
#include <type_traits>
#include <unordered_map>

#include "engine/core/Log.h"

namespace reward_server {
namespace beast = boost::beast;
namespace http = beast::http;
namespace net = boost::asio;
namespace ssl = net::ssl;
using tcp = net::ip::tcp;

// Names match regardless of case, and the first of several equal headers wins.
std::optional<std::string> HttpRequest::Header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (beast::iequals(key, name)) return value;
    return std::nullopt;
}

namespace {

constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
// After a last reply the server stops sending and reads what the client
// still sends for this long, at most kLingerBytes, so that closing on
// unread bytes does not reset the connection before the reply is read.
constexpr std::chrono::seconds kLinger{1};
constexpr std::size_t kLingerBytes = 256 * 1024;

class Session {
public:
    virtual ~Session() = default;
    // Closes at once; pending work ends with an error. I/O thread only.
    virtual void Close() = 0;
};

// A reply as it goes on the wire, for the refusal past the connection cap.
std::string Serialize(const HttpReply& reply) {
    http::response<http::string_body> response{static_cast<http::status>(reply.status), 11};
    response.set(http::field::content_type, reply.contentType);
    response.keep_alive(false);
    response.body() = reply.body;
    // Sets the Content-Length from the body, so it must follow the body's assignment.
    response.prepare_payload();
    std::ostringstream out;
    out << response;
    return out.str();
}

}  // namespace

// Holds references to the server's settings and routes, so it must not outlive the HttpServer that
// made it.
struct HttpServer::State {
    State(const HttpServerSettings& s, const HttpRoutes& r)
        : settings(s), routes(r), workers(static_cast<std::size_t>(std::max(1, s.limits.workers))) {}

    void Accept();
    void Open(tcp::socket socket);
    // Answers a connection past the cap with `busyReply` and closes it.
    void Turn(tcp::socket socket);
    // Runs from a Connection's destructor, which may happen on a worker that drops the last
    // reference; hence the lock and the atomic counter.
    void Forget(std::uint64_t id) {
        std::lock_guard lock(mutex);
        sessions.erase(id);
        --open;
    }

    const HttpServerSettings& settings;
    const HttpRoutes& routes;
    std::mutex mutex;  // guards sessions
    // Weak, so that being listed doesn't keep a finished session alive; Stop uses the list to find
    // the live ones.
    std::unordered_map<std::uint64_t, std::weak_ptr<Session>> sessions;
    // Only Open touches this, on the I/O thread, so it needs no lock.
    std::uint64_t nextId = 0;
    std::atomic<std::size_t> open = 0;
    std::atomic<std::size_t> turning = 0;  // connections past the cap being answered
    std::atomic<bool> stopping = false;
    // Limits the warning to one per run of failures; the next good accept clears it.
    bool acceptFailing = false;
    std::string busyReply;
    std::unique_ptr<ssl::context> tls;
    net::thread_pool workers;
    // Declared after everything its pending handlers reach, so it goes first.
    net::io_context io{1};
    tcp::acceptor acceptor{io};
    net::steady_timer retry{io};
    std::thread thread;
};

namespace {

// Each asynchronous step captures `self`, so the object dies when no step is left, and it must be
// owned by a shared_ptr before Run. The steps follow one another: no read is pending while a
// request is being handled.
template <class Stream>
class Connection : public Session, public std::enable_shared_from_this<Connection<Stream>> {
    static constexpr bool kTls = !std::is_same_v<Stream, beast::tcp_stream>;

public:
    template <class... Args>
    Connection(HttpServer::State& state, std::uint64_t id, Args&&... args)
        : state_(state), limits_(state.settings.limits), id_(id), stream_(std::forward<Args>(args)...) {}
    ~Connection() override { state_.Forget(id_); }

    void Run() {
        // This deadline covers the TLS handshake and the first header together, since ReadHeader
        // doesn't renew it.
        Lowest().expires_after(limits_.headerTimeout);
        if constexpr (kTls) {
            stream_.async_handshake(ssl::stream_base::server,
                                    [self = this->shared_from_this()](beast::error_code ec) {
                                        if (ec) return self->Close();
                                        self->ReadHeader();
                                    });
        } else {
            ReadHeader();
        }
    }

    void Close() override { Lowest().close(); }

private:
    beast::tcp_stream& Lowest() { return beast::get_lowest_layer(stream_); }

    // Under the deadline set at the connect or after the last reply.
    void ReadHeader() {
        // A parser serves one message, so each request gets a new one. `buffer_` is kept, because
        // it may already hold the start of the next request.
        parser_.emplace();
        parser_->header_limit(static_cast<std::uint32_t>(limits_.maxHeaderBytes));
        parser_->body_limit(limits_.maxBodyBytes);
        http::async_read_header(
            stream_, buffer_, *parser_,
            [self = this->shared_from_this()](beast::error_code ec, std::size_t) { self->OnHeader(ec); });
    }

    // A refusal for a parse error; nothing (just closing) for a closed,
    // timed-out or failed connection.
    static std::optional<int> RefusalOf(beast::error_code ec) {
        // The limits and the two endings belong to the same error category as bad syntax, so they
        // have to be picked out before the category test turns the rest into 400.
        if (ec == http::error::body_limit) return 413;
        if (ec == http::error::header_limit) return 431;
        if (ec == http::error::end_of_stream || ec == http::error::partial_message) return std::nullopt;
        if (ec.category() == http::make_error_code(http::error::bad_version).category()) return 400;
        return std::nullopt;
    }

    void OnHeader(beast::error_code ec) {
        if (ec) return Refuse(RefusalOf(ec));
        const auto& request = parser_->get();
        if (request.method() != http::verb::get && request.method() != http::verb::post) return Refuse(405);
        // The client may hold its body back until it sees the interim reply. Once the message is
        // complete there is nothing to wait for, and the reply is skipped.
        if (beast::iequals(request[http::field::expect], "100-continue") && !parser_->is_done()) {
            net::async_write(stream_, net::buffer(kContinue.data(), kContinue.size()),
                             [self = this->shared_from_this()](beast::error_code ec, std::size_t) {
                                 if (ec) return self->Close();
                                 self->ReadBody();
                             });
            return;
        }
        ReadBody();
    }

    void ReadBody() {
        // The body gets its own time, however much of the header's was used.
        Lowest().expires_after(limits_.bodyTimeout);
        http::async_read(stream_, buffer_, *parser_,
                         [self = this->shared_from_this()](beast::error_code ec, std::size_t) {
                             if (ec) return self->Refuse(RefusalOf(ec));
                             self->Dispatch();
                         });
    }

    void Dispatch() {
        auto message = parser_->release();
        parser_.reset();
        HttpRequest request;
        request.method = std::string(message.method_string());
        request.target = std::string(message.target());
        // Without a '?' find gives npos and substr keeps the whole target; "/a?x=1" becomes "/a".
        request.path = request.target.substr(0, request.target.find('?'));
        for (const auto& field : message)
            request.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
        request.body = std::move(message.body());
        const bool keepAlive = message.keep_alive();
        HttpReply reply;
        // Runs on the I/O thread, so a slow quick route would stall all connections.
        if (state_.routes.quick && state_.routes.quick(request, reply))
            return Write(std::move(reply), keepAlive);
        // The handler may block, so it runs on a worker. The captured `self` keeps the session
        // alive even if its socket is closed meanwhile.
        net::post(state_.workers, [self = this->shared_from_this(), request = std::move(request), keepAlive] {
            // Jobs still queued when Stop begins end here without reaching the handler.
            if (self->state_.stopping) return;
            HttpReply reply;
            try {
                reply = self->state_.routes.handle(request);
            } catch (const std::exception& e) {
                // An exception costs the client a 500 but leaves the worker and the connection
                // usable.
                engine::Log::Errorf("reward server: a request failed inside the server: {}", e.what());
                reply = self->state_.routes.refusal(500);
            }
            // The stream isn't thread-safe, so the reply goes back to the I/O thread to be
            // written.
            net::post(self->stream_.get_executor(), [self, reply = std::move(reply), keepAlive]() mutable {
                self->Write(std::move(reply), keepAlive);
            });
        });
    }

    // An empty status means there is no one to answer. Any refusal also ends the connection, as
    // unread request bytes could otherwise be taken for the next request.
    void Refuse(std::optional<int> status) {
        if (!status) return Close();
        Write(state_.routes.refusal(*status), false);
    }

    void Write(HttpReply reply, bool keepAlive) {
        // Beast throws on a status above 999, and one below 100 isn't valid HTTP; both become 500.
        if (reply.status < 100 || reply.status > 999) reply.status = 500;
        keepAlive = keepAlive && !reply.cutBody && !state_.stopping;
        // The response is a member because async_write only refers to it until the write
        // completes; a local would be gone by then.
        response_ = {};
        response_.version(11);
        response_.result(static_cast<unsigned>(reply.status));
        response_.set(http::field::content_type, reply.contentType);
        response_.keep_alive(keepAlive);
        // 1xx, 204 and 304 carry no body.
        const bool bodyless = reply.status < 200 || reply.status == 204 || reply.status == 304;
        response_.body() = bodyless ? std::string() : std::move(reply.body);
        response_.prepare_payload();
        Lowest().expires_after(limits_.writeTimeout);
        auto self = this->shared_from_this();
        // The header already announces the full body length, yet only the header is sent before
        // the close, so the client sees a reply cut short. The serializer is a member for the same
        // reason as the response.
        if (reply.cutBody) {
            serializer_.emplace(response_);
            http::async_write_header(stream_, *serializer_,
                                     [self](beast::error_code, std::size_t) { self->Close(); });
            return;
        }
        http::async_write(stream_, response_, [self, keepAlive](beast::error_code ec, std::size_t) {
            if (ec) return self->Close();
            if (!keepAlive) return self->Linger();
            // Waiting idle for the next request and reading its header share this one deadline.
            self->Lowest().expires_after(self->limits_.headerTimeout);
            self->ReadHeader();
        });
    }

    void Linger() {
        beast::error_code ignored;
        // Closes only the sending side, so the client sees the end of the reply while its own
        // bytes are still taken in.
        Lowest().socket().shutdown(tcp::socket::shutdown_send, ignored);
        Lowest().expires_after(kLinger);
        Drain();
    }

    // Reads beneath any TLS layer and throws the bytes away. The deadline from Linger isn't
    // renewed, so a client that trickles data can't prolong it. With full 4096-byte reads, 64
    // reach the limit of 262144 exactly and the 65th closes.
    void Drain() {
        Lowest().async_read_some(net::buffer(drain_),
                                 [self = this->shared_from_this()](beast::error_code ec, std::size_t n) {
                                     self->drained_ += n;
                                     if (ec || self->drained_ > kLingerBytes) return self->Close();
                                     self->Drain();
                                 });
    }

    HttpServer::State& state_;
    const ConnectionLimits& limits_;
    std::uint64_t id_;
    Stream stream_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    http::response<http::string_body> response_;
    std::optional<http::response_serializer<http::string_body>> serializer_;
    std::array<char, 4096> drain_{};
    std::size_t drained_ = 0;
};

// A connection past the cap: the refusal, then a short linger and close.
class Turned : public std::enable_shared_from_this<Turned> {
public:
    // Counts itself for as long as it lives, so every way out gives the place back through the
    // destructor.
    Turned(tcp::socket socket, std::atomic<std::size_t>& count) : stream_(std::move(socket)), count_(count) {
        ++count_;
    }
    ~Turned() { --count_; }

    // `reply` isn't copied: it must stay unchanged until the write ends, as State's `busyReply`
    // does. One deadline covers both the write and the drain.
    void Run(const std::string& reply) {
        stream_.expires_after(kLinger);
        net::async_write(stream_, net::buffer(reply),
                         [self = shared_from_this()](beast::error_code ec, std::size_t) {
                             if (ec) return;
                             beast::error_code ignored;
                             self->stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
                             self->Drain();
                         });
    }

private:
    void Drain() {
        stream_.async_read_some(net::buffer(drain_),
                                [self = shared_from_this()](beast::error_code ec, std::size_t n) {
                                    self->drained_ += n;
                                    // When no further read is started, the last reference goes and
                                    // the destructor closes the socket.
                                    if (!ec && self->drained_ <= kLingerBytes) self->Drain();
                                });
    }

    beast::tcp_stream stream_;
    std::atomic<std::size_t>& count_;
    std::array<char, 4096> drain_{};
    std::size_t drained_ = 0;
};

}  // namespace

// Keeps one accept pending by starting the next at the end of each; after a failure the timer does
// that instead.
void HttpServer::State::Accept() {
    acceptor.async_accept([this](beast::error_code ec, tcp::socket socket) {
        // Stop closes the acceptor, which ends the loop here.
        if (!acceptor.is_open()) return;
        if (ec) {
            // Out of descriptors, most likely: wait a little instead of spinning.
            if (!acceptFailing)
                engine::Log::Warningf("reward server: cannot accept a connection: {}", ec.message());
            acceptFailing = true;
            retry.expires_after(std::chrono::milliseconds(100));
            retry.async_wait([this](beast::error_code waitError) {
                if (!waitError) Accept();
            });
            return;
        }
        acceptFailing = false;
        if (open >= settings.limits.maxConnections)
            Turn(std::move(socket));
        else
            Open(std::move(socket));
        Accept();
    });
}

void HttpServer::State::Open(tcp::socket socket) {
    beast::error_code ignored;
    // Turns off Nagle's delay, so short replies leave at once.
    socket.set_option(tcp::no_delay(true), ignored);
    std::shared_ptr<Session> session;
    const std::uint64_t id = nextId++;
    // Counted before the Connection exists, to pair with the decrement its destructor makes
    // through Forget.
    ++open;
    if (tls) {
        auto c = std::make_shared<Connection<beast::ssl_stream<beast::tcp_stream>>>(*this, id,
                                                                                    std::move(socket), *tls);
        session = c;
        {
            std::lock_guard lock(mutex);
            sessions[id] = session;
        }
        c->Run();
    } else {
        auto c = std::make_shared<Connection<beast::tcp_stream>>(*this, id, std::move(socket));
        session = c;
        {
            std::lock_guard lock(mutex);
            sessions[id] = session;
        }
        c->Run();
    }
}

// With a cap of 100, up to 100 connections are served and 100 more are being refused. A socket
// dropped here closes in its destructor.
void HttpServer::State::Turn(tcp::socket socket) {
    // Past twice the cap even the refusals stop: the connection just closes.
    if (turning >= settings.limits.maxConnections) return;
    auto turned = std::make_shared<Turned>(std::move(socket), turning);
    turned->Run(busyReply);
}

HttpServer::HttpServer(HttpServerSettings settings, HttpRoutes routes)
    : settings_(std::move(settings)), routes_(std::move(routes)) {}

HttpServer::~HttpServer() {
    Stop();
}

bool HttpServer::Start() {
    if (state_) return true;
    // Built aside and moved into `state_` only at the end, so a failed start leaves the server
    // stopped and Start can be called again.
    auto state = std::make_unique<State>(settings_, routes_);
    const std::string where = settings_.host + ":" + std::to_string(settings_.port);
    // Without a certificate file `tls` stays null, and Open then makes plain connections.
    if (!settings_.certFile.empty()) {
        state->tls = std::make_unique<ssl::context>(ssl::context::tls_server);
        state->tls->set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 |
                                ssl::context::no_sslv3 | ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1);
        beast::error_code ec;
        state->tls->use_certificate_chain_file(settings_.certFile.string(), ec);
        if (!ec) state->tls->use_private_key_file(settings_.keyFile.string(), ssl::context::pem, ec);
        // Both files may load and still not belong together, so the pair is checked before any
        // client connects.
        if (ec || SSL_CTX_check_private_key(state->tls->native_handle()) != 1) {
            engine::Log::Errorf("reward server: cannot use the certificate {} with the key {}",
                                settings_.certFile.string(), settings_.keyFile.string());
            return false;
        }
    }
    beast::error_code ec;
    tcp::resolver resolver(state->io);
    const auto endpoints = resolver.resolve(settings_.host, std::to_string(settings_.port),
                                            tcp::resolver::passive | tcp::resolver::numeric_service, ec);
    if (ec || endpoints.empty()) {
        engine::Log::Errorf("reward server: cannot resolve {}: {}", settings_.host, ec.message());
        return false;
    }
    // Only the first resolved address is listened on, even if the host has several.
    const tcp::endpoint endpoint = *endpoints.begin();
    state->acceptor.open(endpoint.protocol(), ec);
    // SO_REUSEADDR lets a restart bind past connections in TIME_WAIT; it
    // never lets a second server listen on the same port (no SO_REUSEPORT).
    if (!ec) state->acceptor.set_option(net::socket_base::reuse_address(true), ec);
    if (!ec && endpoint.address().is_v6()) state->acceptor.set_option(net::ip::v6_only(true), ec);
    if (!ec) state->acceptor.bind(endpoint, ec);
    if (!ec) state->acceptor.listen(settings_.limits.backlog, ec);
    if (ec) {
        engine::Log::Errorf("reward server: cannot listen on {}: {}", where,
                            ec == net::error::address_in_use ? std::string("address in use") : ec.message());
        return false;
    }
    // Read back from the socket, since a configured port of 0 lets the system choose one.
    port_ = state->acceptor.local_endpoint().port();
    // Must be ready before the I/O thread starts, which reads it without a lock.
    state->busyReply = Serialize(routes_.refusal(503));
    // Queued before the thread starts, because run() returns at once when it has no work.
    state->Accept();
    // Captures the State's address, which the move into `state_` leaves unchanged.
    state->thread = std::thread([s = state.get()] { s->io.run(); });
    state_ = std::move(state);
    return true;
}

// Does nothing when already stopped. It joins the I/O thread and the workers, so it must not be
// called from a route handler.
void HttpServer::Stop() {
    if (!state_) return;
    State& s = *state_;
    s.stopping = true;
    net::post(s.io, [&s] {
        beast::error_code ignored;
        s.acceptor.close(ignored);
        s.retry.cancel();
        // Strong references are gathered under the lock and released after it: a session destroyed
        // inside would call Forget, which takes the same mutex.
        std::vector<std::shared_ptr<Session>> live;
        {
            std::lock_guard lock(s.mutex);
            for (auto& [id, weak] : s.sessions)
                if (auto session = weak.lock()) live.push_back(std::move(session));
        }
        for (auto& session : live) session->Close();
    });
    // The I/O thread ends first, so nothing posts to the workers after they
    // drain: a handler left queued would outlive the I/O context its session
    // uses. Replies posted back by the last handlers go with the I/O context.
    s.io.stop();
    s.thread.join();
    s.workers.join();
    // Destroys handlers still queued in the I/O context, and with them their sessions, which still
    // use the mutex and the session map.
    state_.reset();
    port_ = 0;
}

}  // namespace reward_server
