#include "apps/reward-server/RewardServer.h"

#include <httplib.h>

#include <chrono>
#include <fstream>

#include "apps/reward-server/BoxService.h"
#include "apps/reward-server/PartnerService.h"
#include "apps/reward-server/RewardService.h"
#include "apps/reward-server/RewardStore.h"
#include "apps/reward-server/SigningSecret.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "platform/web/RewardAccountApi.h"
#include "platform/web/RewardApi.h"
#include "platform/web/RewardFeatureApi.h"

namespace reward_server {
namespace api = platform::reward_api;
namespace {

constexpr const char* kJson = "application/json";
constexpr std::size_t kMaxBody = 64 * 1024;

// The configuration record of `file`, or the built-in one when no file is
// named; nullopt after an error line when the file is unreadable or holds no
// JSON object.
std::optional<nlohmann::json> ReadClientConfig(const std::filesystem::path& file) {
    if (file.empty()) return RewardService::DefaultClientConfig();
    std::ifstream in(file);
    const nlohmann::json record = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    if (!record.is_object()) {
        engine::Log::Errorf("reward server: the configuration file {} holds no JSON object", file.string());
        return std::nullopt;
    }
    return record;
}

}  // namespace

RewardServer::RewardServer(RewardServerSettings settings)
    : settings_(std::move(settings)), faults_(settings_.faults) {
    if (settings_.database.empty()) settings_.database = engine::Paths::UserDataDir() / "reward-server.db";
    if (settings_.secretFile.empty())
        settings_.secretFile = engine::Paths::UserDataDir() / api::kSecretFileName;
}

RewardServer::~RewardServer() {
    Stop();
}

bool RewardServer::IsLoopback(const std::string& host) {
    return host == "localhost" || host == "::1" || host.rfind("127.", 0) == 0;
}

std::string RewardServer::url() const {
    const bool tls = !settings_.certFile.empty();
    const std::string host =
        settings_.host.find(':') != std::string::npos ? "[" + settings_.host + "]" : settings_.host;
    return (tls ? "https://" : "http://") + host + ":" + std::to_string(port_);
}

void RewardServer::SetFaults(const ReplyFaults& faults) {
    std::lock_guard lock(faultsMutex_);
    faults_ = faults;
}

ReplyFaults RewardServer::Faults() {
    std::lock_guard lock(faultsMutex_);
    return faults_;
}

bool RewardServer::Start() {
    if (running()) return true;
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
    const auto secret = SigningSecret::LoadOrCreate(settings_.secretFile);
    if (!secret) return false;
    partner_ = PartnerService::Open(settings_.secretFile.parent_path());
    if (!partner_) return false;
    auto clientConfig = ReadClientConfig(settings_.configFile);
    if (!clientConfig) return false;
    store_ = std::make_unique<RewardStore>();
    if (!store_->Open(settings_.database, settings_.fullSync)) {
        store_.reset();
        return false;
    }
    service_ = std::make_unique<RewardService>(*store_, *secret, std::move(*clientConfig));
    boxes_ = BoxService::Open(*store_, settings_.database, settings_.fullSync, settings_.boxRulesFile);
    if (!boxes_) {
        Stop();
        return false;
    }
    service_->boxes = boxes_.get();
    if (tls) {
        auto ssl =
            std::make_unique<httplib::SSLServer>(settings_.certFile.c_str(), settings_.keyFile.c_str());
        if (!ssl->is_valid()) {
            engine::Log::Errorf("reward server: cannot use the certificate {} with the key {}",
                                settings_.certFile.string(), settings_.keyFile.string());
            Stop();
            return false;
        }
        http_ = std::move(ssl);
    } else {
        http_ = std::make_unique<httplib::Server>();
    }
    http_->set_payload_max_length(kMaxBody);
    // One request per connection, so that stopping never waits on an idle client.
    http_->set_keep_alive_max_count(1);
    const auto serve = [this](const httplib::Request& req, httplib::Response& res) {
        const ReplyFaults faults = Faults();
        if (faults.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(faults.delayMs));
        std::optional<std::string> header;
        if (req.has_header(std::string(api::kAdHeaderName).c_str()))
            header = req.get_header_value(std::string(api::kAdHeaderName).c_str());
        // A GET carries its members in the query: they read as a body of texts.
        std::string query;
        if (req.method == "GET") {
            nlohmann::json members = nlohmann::json::object();
            for (const auto& [key, value] : req.params) members[key] = value;
            query = members.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        }
        const std::string_view body = req.method == "GET" ? std::string_view(query) : req.body;
        RewardReply reply = service_->Handle(req.path, header, body);
        res.status = faults.status > 0 ? faults.status : reply.httpStatus;
        if (faults.drop) {
            // Promise a body, then close before any of it.
            res.set_content_provider(reply.body.size(), kJson,
                                     [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
        } else if (faults.nonJson) {
            res.set_content("<html>not json</html>", "text/html");
        } else {
            res.set_content(reply.body, kJson);
        }
    };
    http_->Post(".*", serve);
    // The ad rebate is asked for with a GET.
    http_->Get(std::string(api::kAdRebatePath), serve);
    http_->Get(std::string(api::kChangeCountryPath), serve);
    partner_->Route(*http_);
    // Everything else (GET, a bad request line, an oversized body) gets an
    // envelope too. A reply the route shaped (a body or a provider) keeps it,
    // whatever its status.
    using HandlerResponse = httplib::Server::HandlerResponse;
    http_->set_error_handler(
        httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response& res) {
            if (res.has_header("Content-Type")) return HandlerResponse::Unhandled;
            const int code = res.status == 404 ? api::kUnknownPath : api::kMalformedBody;
            res.set_content(RewardService::Envelope(code, "refused"), kJson);
            return HandlerResponse::Handled;
        }));
    http_->set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        engine::Log::Error("reward server: a request failed inside the server");
        res.status = 500;
        res.set_content(RewardService::Envelope(api::kServerError, "server error"), kJson);
    });
    port_ = settings_.port == 0 ? http_->bind_to_any_port(settings_.host)
                                : (http_->bind_to_port(settings_.host, settings_.port) ? settings_.port : -1);
    if (port_ <= 0) {
        engine::Log::Errorf("reward server: cannot bind {}:{}", settings_.host, settings_.port);
        Stop();
        return false;
    }
    listening_ = true;
    thread_ = std::thread([this] {
        http_->listen_after_bind();
        listening_ = false;
    });
    while (!http_->is_running() && listening_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!listening_) {
        engine::Log::Errorf("reward server: cannot listen on {}", url());
        Stop();
        return false;
    }
    engine::Log::Infof("reward server: serving {} from {}", url(), settings_.database.string());
    return true;
}

void RewardServer::Stop() {
    if (http_) http_->stop();
    if (thread_.joinable()) thread_.join();
    http_.reset();
    service_.reset();
    boxes_.reset();
    partner_.reset();
    store_.reset();
    port_ = 0;
}

}  // namespace reward_server
