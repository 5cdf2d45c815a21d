// One POST of the coin balance, answered by the in-process reward server on
// loopback: through SdkWebUtil on the SDK host, the engine stepping frames
// until the replies (BM_SdkWebPost, with 1, 2 or 8 requests in flight), and
// through a plain blocking HTTP client (BM_PlainPost, the reference, run
// first). The "of plain" counter is SdkWebUtil's rate over the plain
// client's.
// Run pinned to one core for steady figures: taskset -c N bench_web_round_trip.

#include <benchmark/benchmark.h>

#include <httplib.h>
#include <sched.h>
#include <unistd.h>
#include "bench/support/BenchRun.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "apps/reward-server/RewardServer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "platform/bridge/SDKGaming.h"
#include "platform/web/RewardApi.h"
#include "platform/web/SdkWebUtil.h"

namespace {
namespace api = platform::reward_api;
namespace fs = std::filesystem;
using Torvik::Bramble::Platform::SDKGaming;
using Torvik::Bramble::Platform::SdkWebUtil;

constexpr float kFrame = 1.0f / 60.0f;

// A fresh engine, user data folder and logged-in reward server per run.
struct Setup {
    fs::path dir = fs::temp_directory_path() / ("web-bench-" + std::to_string(::getpid()));
    std::unique_ptr<reward_server::RewardServer> server;
    std::string header;
    std::string url;
    const std::string body = nlohmann::json{{api::kSysCode, api::kCoinSystem}}.dump();

    Setup() {
        engine::Log::SetConsoleOutput(false);
        fs::remove_all(dir);
        fs::create_directories(dir);
        engine::Runtime::Reset();
        engine::Paths::SetUserDataDir(dir / "userdata");
        reward_server::RewardServerSettings settings;
        settings.database = dir / "reward.db";
        settings.secretFile = dir / "secret";
        server = std::make_unique<reward_server::RewardServer>(settings);
        if (!server->Start()) return;
        httplib::Client client("127.0.0.1", server->port());
        const auto login = client.Post(
            std::string(api::kLoginPath).c_str(),
            nlohmann::json{{api::kDeviceId, "bench"}, {api::kDeviceKey, std::string(40, 'k')}}.dump(),
            "application/json");
        if (!login || login->status != 200) {
            std::fprintf(stderr, "web bench: the reward server did not answer the login\n");
            return;
        }
        const nlohmann::json reply = nlohmann::json::parse(login->body, nullptr, false);
        const nlohmann::json* data = reply.is_object() && reply.contains("data") ? &reply["data"] : nullptr;
        if (!data || !data->is_object() || !data->contains(api::kAdHeader)) {
            std::fprintf(stderr, "web bench: the login was refused: %s\n", login->body.c_str());
            return;
        }
        header = (*data)[std::string(api::kAdHeader)].dump();
        url = server->url() + std::string(api::kUserCoinInfoPath);
    }
    ~Setup() {
        server.reset();
        engine::Runtime::Reset();
        engine::Paths::SetUserDataDir({});
        fs::remove_all(dir);
    }
    bool ready() const { return !header.empty(); }
};

using Clock = std::chrono::steady_clock;

double plainRate = 0.0;  // round trips per second, from the last BM_PlainPost

// Sets the "round trips/s" counter and answers it.
double Report(benchmark::State& state, std::int64_t trips, Clock::time_point start) {
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const double rate = seconds > 0.0 ? static_cast<double>(trips) / seconds : 0.0;
    state.counters["round trips/s"] = rate;
    return rate;
}

void BM_PlainPost(benchmark::State& state) {
    Setup setup;
    if (!setup.ready()) return state.SkipWithError("no server or no login");
    httplib::Client client("127.0.0.1", setup.server->port());
    const httplib::Headers headers = {
        {std::string(api::kAdHeaderName), setup.header},
        {std::string(api::kClientHeaderName), std::string(api::kClientHeaderValue)}};
    const std::string path(api::kUserCoinInfoPath);
    std::int64_t trips = 0;
    const auto start = Clock::now();
    for (auto _ : state) {
        const auto res = client.Post(path.c_str(), headers, setup.body, "application/json");
        if (!res || res->status != 200) return state.SkipWithError("a request failed");
        if (++trips % 1024 == 0) engine::Log::FlushPending();
    }
    plainRate = Report(state, trips, start);
}

void BM_SdkWebPost(benchmark::State& state) {
    Setup setup;
    if (!setup.ready()) return state.SkipWithError("no server or no login");
    SdkWebUtil::loginAdHeader = [&setup] { return std::optional<std::string>(setup.header); };
    SDKGaming* host = engine::GameObject::Create("SDKGaming")->AddComponent<SDKGaming>();
    const int inFlight = static_cast<int>(state.range(0));
    std::int64_t trips = 0;
    bool failed = false;
    const auto start = Clock::now();
    for (auto _ : state) {
        int answered = 0;
        for (int i = 0; i < inFlight; ++i)
            host->StartCoroutine(SdkWebUtil::SendPostRequest(
                setup.url, setup.body, [&](const std::string&) { ++answered; },
                [&](const std::string&) { ++answered, failed = true; }));
        // Frames as fast as the core allows, leaving it to the server between them.
        while (answered < inFlight) {
            engine::Runtime::Get().Step(kFrame);
            if (answered < inFlight) ::sched_yield();
        }
        if (failed) return state.SkipWithError("a request failed");
        trips += inFlight;
    }
    const double rate = Report(state, trips, start);
    if (plainRate > 0.0) state.counters["of plain"] = rate / plainRate;
    SdkWebUtil::loginAdHeader = nullptr;
}

}  // namespace

BENCHMARK(BM_PlainPost)->UseRealTime();
BENCHMARK(BM_SdkWebPost)->ArgName("inFlight")->Arg(1)->Arg(2)->Arg(8)->UseRealTime();

SLICE_BENCHMARK_MAIN();
