// Claims per second of distinct awards, each one a committed transaction.
// Run pinned to one core: taskset -c N bench_reward_claims.

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "apps/reward-server/RewardServer.h"
#include "apps/reward-server/RewardService.h"
#include "apps/reward-server/RewardStore.h"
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

std::string ClaimBody(std::int64_t i) {
    return nlohmann::json{{"awardId", "award-" + std::to_string(i)}, {"sysCode", "coin"}, {"amount", 1.0}}
        .dump();
}

void BM_StoreClaim(benchmark::State& state) {
    engine::Log::SetConsoleOutput(false);
    TempFolder dir;
    reward_server::RewardStore store;
    if (!store.Open(dir.path / "reward.db", state.range(0) != 0)) {
        state.SkipWithError("cannot open the store");
        return;
    }
    const auto account = store.Login("bench", "US", "", "now", {std::string(32, 'a'), "BENCH001"});
    std::int64_t i = 0;
    for (auto _ : state) {
        const auto r =
            store.Claim(account.value.userId, "award-" + std::to_string(i++), "coin", "", 1.0, "now");
        if (!r.ok()) state.SkipWithError("a claim failed");
    }
    state.counters["claims/s"] = benchmark::Counter(static_cast<double>(i), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StoreClaim)->ArgName("fullSync")->Arg(1)->Arg(0)->UseRealTime();

// The request logic on a FULL-sync file: parse, verify the header, claim, reply.
void BM_ServiceClaim(benchmark::State& state) {
    engine::Log::SetConsoleOutput(false);
    TempFolder dir;
    reward_server::RewardStore store;
    if (!store.Open(dir.path / "reward.db", true)) {
        state.SkipWithError("cannot open the store");
        return;
    }
    reward_server::RewardService service(store, "bench-secret-0123456789");
    const auto login =
        nlohmann::json::parse(service.Handle(api::kLoginPath, std::nullopt, R"({"deviceId":"bench"})").body);
    const std::string header = login.at("data").at(std::string(api::kAdHeader)).dump();
    std::int64_t i = 0;
    for (auto _ : state) {
        const auto reply = service.Handle(api::kClaimAwardPath, header, ClaimBody(i++));
        if (reply.httpStatus != 200) state.SkipWithError("a claim failed");
        // Keep the queued log lines of this thread from piling up.
        if (i % 1024 == 0) engine::Log::FlushPending();
    }
    state.counters["claims/s"] = benchmark::Counter(static_cast<double>(i), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ServiceClaim)->UseRealTime();

// The whole round trip over loopback HTTP on a FULL-sync file.
void BM_HttpClaim(benchmark::State& state) {
    engine::Log::SetConsoleOutput(false);
    TempFolder dir;
    reward_server::RewardServerSettings settings;
    settings.database = dir.path / "reward.db";
    settings.secretFile = dir.path / "secret";
    reward_server::RewardServer server(settings);
    if (!server.Start()) {
        state.SkipWithError("cannot start the server");
        return;
    }
    httplib::Client client("127.0.0.1", server.port());
    const auto login =
        client.Post(std::string(api::kLoginPath).c_str(), R"({"deviceId":"bench"})", "application/json");
    if (!login) {
        state.SkipWithError("no login");
        return;
    }
    const httplib::Headers headers = {
        {std::string(api::kAdHeaderName),
         nlohmann::json::parse(login->body).at("data").at(std::string(api::kAdHeader)).dump()}};
    std::int64_t i = 0;
    for (auto _ : state) {
        const auto res = client.Post(std::string(api::kClaimAwardPath).c_str(), headers, ClaimBody(i++),
                                     "application/json");
        if (!res || res->status != 200) state.SkipWithError("a claim failed");
        if (i % 1024 == 0) engine::Log::FlushPending();
    }
    state.counters["claims/s"] = benchmark::Counter(static_cast<double>(i), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HttpClaim)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
