// Grants per second, each one a committed transaction: the store's
// one-connection ceiling, the request logic, and loopback HTTP at 1, 8 and
// 64 clients.
// Run pinned to one core: taskset -c N bench_reward_claims.

#include <benchmark/benchmark.h>

#include <httplib.h>
#include <unistd.h>
#include "bench/support/BenchRun.h"

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "apps/reward-server/RewardServer.h"
#include "apps/reward-server/RewardService.h"
#include "apps/reward-server/RewardStore.h"
#include "apps/reward-server/ServerSettings.h"
#include "engine/core/Log.h"
#include "platform/web/RewardApi.h"

namespace {
namespace api = platform::reward_api;
namespace fs = std::filesystem;

// A fresh folder per run, removed afterwards.
struct TempFolder {
    fs::path path = fs::temp_directory_path() / ("reward-bench-" + std::to_string(::getpid()));
    TempFolder() {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempFolder() { fs::remove_all(path); }
};

// A client-asked addition of one coin: a grant checked against the day's
// limit and booked in one transaction.
const std::string kAddBody = R"({"sysCode":"coin","coinCode":"bench","backup":"bench","amount":1})";

std::string LoginBody(const std::string& device) {
    return nlohmann::json{{api::kDeviceId, device}, {api::kDeviceKey, device + std::string(32, 'k')}}.dump();
}

// The one-connection ceiling: distinct grants, one committed transaction each.
void BM_StoreClaim(benchmark::State& state) {
    engine::Log::SetConsoleOutput(false);
    TempFolder dir;
    reward_server::RewardStore store;
    if (!store.Open(dir.path / "reward.db", state.range(0) != 0)) {
        state.SkipWithError("cannot open the store");
        return;
    }
    const auto account = store.Login({"bench", reward_server::RewardStore::HashSecret("key"), "US", "", "now",
                                      0, reward_server::RewardStore::HashSecret("token"), "BENCH001"});
    std::int64_t i = 0;
    for (auto _ : state) {
        const auto r =
            store.Claim(account.value.userId, "award-" + std::to_string(i++), "coin", "", 1.0, "now");
        if (!r.ok()) state.SkipWithError("a claim failed");
    }
    state.counters["claims/s"] = benchmark::Counter(static_cast<double>(i), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StoreClaim)->ArgName("fullSync")->Arg(1)->Arg(0)->UseRealTime();

reward_server::ServerRules BenchRules() {
    reward_server::ServerRules rules;
    rules.scoreLimits["coin"] = {1, 1e12};
    return rules;
}

// The request logic on a FULL-sync file: parse, verify the header, check the
// limits, book, reply.
void BM_ServiceClaim(benchmark::State& state) {
    engine::Log::SetConsoleOutput(false);
    TempFolder dir;
    reward_server::RewardStore store;
    if (!store.Open(dir.path / "reward.db", true)) {
        state.SkipWithError("cannot open the store");
        return;
    }
    reward_server::RewardServerSettings settings;
    settings.secretFile = dir.path / "secret";
    settings.rules = BenchRules();
    reward_server::RewardService service(store, settings, "bench-secret-0123456789");
    if (!service.Load()) {
        state.SkipWithError("cannot load the modules");
        return;
    }
    const auto login =
        nlohmann::json::parse(service.Handle(api::kLoginPath, std::nullopt, LoginBody("bench")).body);
    const std::string header = login.at("data").at(std::string(api::kAdHeader)).dump();
    std::int64_t i = 0;
    for (auto _ : state) {
        const auto reply = service.Handle(api::kAddUserScorePath, header, kAddBody);
        if (reply.httpStatus != 200) state.SkipWithError("a claim failed");
        ++i;
        // Keep the queued log lines of this thread from piling up.
        if (i % 1024 == 0) engine::Log::FlushPending();
    }
    state.counters["claims/s"] = benchmark::Counter(static_cast<double>(i), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ServiceClaim)->UseRealTime();

// The whole round trip over loopback HTTP on a FULL-sync file, with 1, 8 and
// 64 clients, each its own account and connection (benchmark threads), with
// and without group commit. Beside BM_StoreClaim/fullSync:1, the ceiling of
// one connection committing one transaction per claim.
struct HttpBench {
    TempFolder dir;
    std::unique_ptr<reward_server::RewardServer> server;
};
HttpBench* httpBench = nullptr;

void BM_HttpClaim(benchmark::State& state) {
    if (state.thread_index() == 0) {
        engine::Log::SetConsoleOutput(false);
        httpBench = new HttpBench;
        reward_server::RewardServerSettings settings;
        settings.database = httpBench->dir.path / "reward.db";
        settings.secretFile = httpBench->dir.path / "secret";
        settings.rules = BenchRules();
        settings.groupCommit = state.range(0) != 0;
        httpBench->server = std::make_unique<reward_server::RewardServer>(settings);
        if (!httpBench->server->Start()) state.SkipWithError("cannot start the server");
    }
    // Every thread waits at the first iteration until thread 0 has set up.
    std::string header;
    std::int64_t i = 0;
    for (auto _ : state) {
        if (header.empty()) {
            state.PauseTiming();
            // A connection the listen queue turned away is tried again.
            for (int attempt = 0; attempt < 100 && header.empty(); ++attempt) {
                httplib::Client client("127.0.0.1", httpBench->server->port());
                const auto login = client.Post(std::string(api::kLoginPath).c_str(),
                                               LoginBody("bench-" + std::to_string(state.thread_index())),
                                               "application/json");
                if (login && login->status == 200)
                    header =
                        nlohmann::json::parse(login->body).at("data").at(std::string(api::kAdHeader)).dump();
            }
            state.ResumeTiming();
            if (header.empty()) {
                state.SkipWithError("no login");
                break;
            }
        }
        bool granted = false;
        for (int attempt = 0; attempt < 100 && !granted; ++attempt) {
            httplib::Client client("127.0.0.1", httpBench->server->port());
            const auto res =
                client.Post(std::string(api::kAddUserScorePath).c_str(),
                            {{std::string(api::kAdHeaderName), header}}, kAddBody, "application/json");
            granted = res && res->status == 200;
        }
        if (!granted) state.SkipWithError("a claim failed");
        ++i;
        if (i % 1024 == 0) engine::Log::FlushPending();
    }
    // Summed over the threads: the server's claims per second.
    state.counters["claims/s"] = benchmark::Counter(static_cast<double>(i), benchmark::Counter::kIsRate);
    if (state.thread_index() == 0) {
        delete httpBench;
        httpBench = nullptr;
    }
}
BENCHMARK(BM_HttpClaim)
    ->ArgName("groupCommit")
    ->Arg(0)
    ->Arg(1)
    ->Threads(1)
    ->Threads(8)
    ->Threads(64)
    ->UseRealTime();

}  // namespace

SLICE_BENCHMARK_MAIN();
