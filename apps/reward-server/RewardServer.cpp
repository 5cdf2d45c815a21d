/*
 * Starts and stops the reward server as a chain of store, service and HTTP front, and carries each
 * request between them. Start checks the transport and the file modes before it builds anything,
 * then wires three routes: a health check answered at once, Serve for the rest, and a reply for
 * refused requests. Serve turns a GET's query into a JSON body so that the service reads both
 * methods alike, and applies the configured reply faults last. The faults are the state shared
 * between threads here, so they are read and set under a mutex.
 */
#include "apps/reward-server/RewardServer.h"

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "apps/reward-server/RewardService.h"
#include "apps/reward-server/RewardStore.h"
#include "apps/reward-server/SigningSecret.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "platform/web/RewardApi.h"

namespace reward_server {
namespace api = platform::reward_api;
namespace {

constexpr const char* kJson = "application/json";

// False after an error line when `file` exists and others may read or
// write it.
bool OwnerOnly(const std::filesystem::path& file, std::string_view what) {
    struct stat st {};
    // A missing file is made owner-only; anything but a file fails where it is opened.
    if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return true;
    // Any permission bit for group or others fails: 0640 leaves 040 and is refused, 0600 leaves 0.
    if ((st.st_mode & (S_IRWXG | S_IRWXO)) == 0) return true;
    engine::Log::Errorf("reward server: the {} {} is open to others; make it 0600", what, file.string());
    return false;
}

// `%XX` escapes and `+` for a space, as a query is written.
std::string DecodeQueryText(std::string_view text) {
    const auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie within the text, so a "%4" at the end is no escape. "%41" gives 4 *
        // 16 + 1 = 65, the letter A.
        const int high = text[i] == '%' && i + 2 < text.size() ? digit(text[i + 1]) : -1;
        const int low = high >= 0 ? digit(text[i + 2]) : -1;
        if (low >= 0) {
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            // A broken escape such as "%zz" keeps its percent sign, and the characters after it
            // are read as plain text.
            out += text[i] == '+' ? ' ' : text[i];
        }
    }
    return out;
}

// The members of a GET's query as a JSON object of texts (the last of a
// repeated name); bytes that are not UTF-8 become U+FFFD.
std::string QueryMembers(std::string_view target) {
    nlohmann::json members = nlohmann::json::object();
    const auto mark = target.find('?');
    std::string_view query = mark == std::string_view::npos ? std::string_view() : target.substr(mark + 1);
    while (!query.empty()) {
        const auto end = query.find('&');
        const std::string_view pair = query.substr(0, end);
        const auto equals = pair.find('=');
        // Empty pairs, as in "a=1&&b", are skipped; that query gives a as "1" and b as an empty
        // text. Names and values are decoded only after the split, so an escaped & or = stays
        // inside its text.
        if (!pair.empty())
            members[DecodeQueryText(pair.substr(0, equals))] =
                equals == std::string_view::npos ? std::string() : DecodeQueryText(pair.substr(equals + 1));
        if (end == std::string_view::npos) break;
        query.remove_prefix(end + 1);
    }
    return members.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool IsLoopbackAddress(const sockaddr* address) {
    if (address->sa_family == AF_INET) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(address);
        return (ntohl(v4->sin_addr.s_addr) >> 24) == 127;
    }
    if (address->sa_family == AF_INET6) {
        const in6_addr& v6 = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
        if (IN6_IS_ADDR_LOOPBACK(&v6)) return true;
        // An IPv4 address mapped into IPv6 holds its four bytes at the end, so byte 12 is the 127
        // of ::ffff:127.0.0.1.
        return IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127;
    }
    return false;
}

}  // namespace

RewardServer::RewardServer(RewardServerSettings settings)
    : settings_(std::move(settings)), faults_(settings_.faults) {
    // The defaults go into settings_ itself, so Start and its log line see the final paths.
    if (settings_.database.empty()) settings_.database = engine::Paths::UserDataDir() / "reward-server.db";
    if (settings_.secretFile.empty())
        settings_.secretFile = engine::Paths::UserDataDir() / api::kSecretFileName;
}

RewardServer::~RewardServer() {
    Stop();
}

bool RewardServer::IsLoopback(const std::string& host) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (host.empty() || ::getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) return false;
    bool loopback = found != nullptr;
    for (const addrinfo* a = found; a; a = a->ai_next) loopback = loopback && IsLoopbackAddress(a->ai_addr);
    ::freeaddrinfo(found);
    return loopback;
}

std::string RewardServer::url() const {
    const bool tls = !settings_.certFile.empty();
    // A colon marks an IPv6 literal, which a URL needs in brackets: "::1" becomes "[::1]".
    const std::string host =
        settings_.host.find(':') != std::string::npos ? "[" + settings_.host + "]" : settings_.host;
    return (tls ? "https://" : "http://") + host + ":" + std::to_string(port_);
}

void RewardServer::SetFaults(const ReplyFaults& faults) {
    std::lock_guard lock(faultsMutex_);
    faults_ = faults;
}

ReplyFaults RewardServer::Faults() {
    // Returns a copy, so a request keeps one consistent set of faults even when SetFaults runs
    // meanwhile.
    std::lock_guard lock(faultsMutex_);
    return faults_;
}

bool RewardServer::Start() {
    if (running()) return true;
    // Either file alone counts as a wish for HTTPS, so a forgotten key stops the start instead of
    // falling back to plain HTTP.
    const bool tls = !settings_.certFile.empty() || !settings_.keyFile.empty();
    if (tls && (settings_.certFile.empty() || settings_.keyFile.empty())) {
        engine::Log::Error("reward server: HTTPS needs both a certificate and its key");
        return false;
    }
    if (!tls && !IsLoopback(settings_.host)) {
        engine::Log::Errorf(
            "reward server: refusing plain HTTP on {}, which is not a loopback address; "
            "give a certificate and a key",
            settings_.host);
        return false;
    }
    if (tls && !OwnerOnly(settings_.keyFile, "TLS key")) return false;
    if (!OwnerOnly(settings_.database, "database")) return false;
    const auto secret = SigningSecret::LoadOrCreate(settings_.secretFile);
    if (!secret) return false;
    // The service is built on a reference to the store, so the store must exist first and outlive
    // it.
    store_ = std::make_unique<RewardStore>();
    service_ = std::make_unique<RewardService>(*store_, settings_, *secret);
    // The store is opened only once the service has loaded; when either fails, Stop drops both, so
    // a later Start begins afresh.
    if (!service_->Load() || !store_->Open(settings_.database, settings_.fullSync, settings_.groupCommit)) {
        Stop();
        return false;
    }
    HttpServerSettings http{settings_.host, settings_.port, settings_.certFile, settings_.keyFile,
                            settings_.limits};
    HttpRoutes routes;
    // Runs on the I/O thread, so it touches neither the service nor the store; false passes the
    // request on to Serve.
    routes.quick = [](const HttpRequest& request, HttpReply& reply) {
        if (request.method != "GET" || request.path != api::kHealthPath) return false;
        reply.body = RewardService::Envelope(api::kOk, "ok");
        return true;
    };
    routes.handle = [this](const HttpRequest& request) { return Serve(request); };
    routes.refusal = [](int status) {
        // A refused 404 reads as an unknown path, a 503 as a server error, and others such as 413
        // as a malformed body.
        const int code = status == 404   ? api::kUnknownPath
                         : status >= 500 ? api::kServerError
                                         : api::kMalformedBody;
        return HttpReply{status, kJson, RewardService::Envelope(code, "refused")};
    };
    http_ = std::make_unique<HttpServer>(std::move(http), std::move(routes));
    if (!http_->Start()) {
        Stop();
        return false;
    }
    // With a configured port of 0 this is the port the system picked, so url() must not use the
    // setting.
    port_ = http_->port();
    engine::Log::Infof("reward server: serving {} from {}", url(), settings_.database.string());
    return true;
}

HttpReply RewardServer::Serve(const HttpRequest& request) {
    // A GET is answered whole by its module, or by a route that reads its
    // query; every other GET is unknown.
    const bool get = request.method == "GET";
    if (get) {
        // Raw answers and unknown GETs return before the faults are read, so no fault touches
        // them.
        if (auto raw = service_->HandleRaw(request.path, request.target))
            return {raw->httpStatus, kJson, raw->body};
        if (!service_->AnswersGet(request.path))
            return {404, kJson, RewardService::Envelope(api::kUnknownPath, "refused")};
    }
    const ReplyFaults faults = Faults();
    // The delay holds a worker thread, not the I/O thread.
    if (faults.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(faults.delayMs));
    // A GET carries its members in the query: they read as a body of texts.
    const std::string query = get ? QueryMembers(request.target) : std::string();
    // Only a view: `query` and `request` must both outlive the Handle call.
    const std::string_view body = get ? std::string_view(query) : std::string_view(request.body);
    const RewardReply reply = service_->Handle(request.path, request.Header(api::kAdHeaderName), body);
    // The service has already run here, so a fault alters just the reply, and whatever the request
    // booked stays booked.
    HttpReply out{faults.status > 0 ? faults.status : reply.httpStatus, kJson, reply.body};
    if (faults.nonJson) {
        out.contentType = "text/html";
        out.body = "<html>not json</html>";
    }
    // Promise a body, then close before any of it.
    out.cutBody = faults.drop;
    return out;
}

void RewardServer::Stop() {
    // Torn down in reverse of Start: the HTTP handlers call the service, and the service uses the
    // store. Resetting an empty pointer does nothing, so this also serves a Start that failed
    // halfway and a second Stop.
    http_.reset();
    service_.reset();
    store_.reset();
    port_ = 0;
}

}  // namespace reward_server
