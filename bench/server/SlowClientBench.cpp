// The latency of one request, on a fresh connection, while slow clients
// hold connections open, each trickling its header a byte at a time.
// Arg: the slow clients; 0 for the server alone.

#include <arpa/inet.h>
#include <benchmark/benchmark.h>

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include "bench/support/BenchRun.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/reward-server/RewardServer.h"
#include "engine/core/Log.h"
#include "platform/web/RewardApi.h"

namespace {
namespace api = platform::reward_api;
using namespace std::chrono_literals;

// Connections that send a header start, then a byte every 100 ms.
class SlowClients {
public:
    SlowClients(int port, int count) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        for (int i = 0; i < count; ++i) {
            const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
                if (fd >= 0) ::close(fd);
                break;
            }
            Send(fd, "POST /account/login HTTP/1.1\r\nX-Slow: ");
            fds_.push_back(fd);
        }
        trickle_ = std::thread([this] {
            while (!stop_) {
                for (const int fd : fds_) Send(fd, "a");
                std::this_thread::sleep_for(100ms);
            }
        });
    }
    ~SlowClients() {
        stop_ = true;
        trickle_.join();
        for (const int fd : fds_) ::close(fd);
    }
    std::size_t open() const { return fds_.size(); }

private:
    static void Send(int fd, std::string_view bytes) { ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    std::vector<int> fds_;
    std::atomic<bool> stop_ = false;
    std::thread trickle_;
};

void RequestBesideSlowClients(benchmark::State& state, bool health) {
    engine::Log::SetConsoleOutput(false);
    char folder[] = "/tmp/reward-slow-bench-XXXXXX";
    if (!::mkdtemp(folder)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::filesystem::path dir = folder;
    {
        reward_server::RewardServerSettings s;
        s.database = dir / "reward.db";
        s.secretFile = dir / "secret";
        s.fullSync = false;
        s.limits.headerTimeout = 30min;  // the slow clients stay for the whole run
        reward_server::RewardServer server(s);
        if (!server.Start()) {
            state.SkipWithError("the server does not start");
        } else {
            httplib::Client client("127.0.0.1", server.port());
            client.set_read_timeout(60s);  // a loaded machine is slow, not failing
            const auto login =
                client.Post(std::string(api::kLoginPath).c_str(),
                            R"({"deviceId":"bench","deviceKey":"bench-device-key-0123456789abcdef"})",
                            "application/json");
            const std::string header =
                login ? nlohmann::json::parse(login->body).at("data").at(std::string(api::kAdHeader)).dump()
                      : "";
            const httplib::Headers headers = {{std::string(api::kAdHeaderName), header}};
            SlowClients slow(server.port(), static_cast<int>(state.range(0)));
            std::this_thread::sleep_for(200ms);  // every slow client accepted
            for (auto _ : state) {
                const auto res = health ? client.Get("/health")
                                        : client.Post(std::string(api::kUserCoinInfoPath).c_str(), headers,
                                                      R"({"sysCode":"coin"})", "application/json");
                if (!res || res->status != 200) {
                    const std::string why =
                        res ? "status " + std::to_string(res->status) : httplib::to_string(res.error());
                    state.SkipWithError(("a request failed: " + why).c_str());
                    break;
                }
                engine::Log::FlushPending();
            }
            state.counters["slow clients"] = static_cast<double>(slow.open());
        }
    }
    std::filesystem::remove_all(dir);
}

void BM_HealthBesideSlowClients(benchmark::State& state) {
    RequestBesideSlowClients(state, true);
}
void BM_CoinInfoBesideSlowClients(benchmark::State& state) {
    RequestBesideSlowClients(state, false);
}
BENCHMARK(BM_HealthBesideSlowClients)
    ->ArgName("slow")
    ->Arg(0)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_CoinInfoBesideSlowClients)
    ->ArgName("slow")
    ->Arg(0)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

SLICE_BENCHMARK_MAIN();
