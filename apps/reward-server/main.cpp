// The reward server as a program of its own: serves until SIGINT or SIGTERM.
// `reward-server --help` lists the switches.

#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "apps/reward-server/RewardServer.h"
#include "engine/core/Log.h"

namespace {

// Takes the whole text as one decimal number from 0 to 1,000,000, or gives nullopt. The upper
// bound keeps the cast to int from overflowing; a number too long for a long comes back from
// strtol as the largest or smallest long, which the range test also refuses.
std::optional<int> Number(const char* text) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    // When end equals text no digit was read, as with an empty argument; a character left at end
    // means trailing text, so "80x" is refused and not taken as 80.
    if (end == text || *end != '\0' || v < 0 || v > 1'000'000) return std::nullopt;
    return static_cast<int>(v);
}

// Goes to stderr after a bad argument and to stdout ahead of kHelp, so a new switch needs a line
// in both texts.
constexpr const char* kUsage =
    "usage: reward-server [--db FILE] [--secret FILE] [--config FILE] [--box-rules FILE]\n"
    "                     [--checkin-rules FILE]\n"
    "                     [--host ADDRESS] [--port N] [--cert FILE --key FILE] [--sync-normal]\n"
    "                     [--max-connections N] [--fault-delay-ms N] [--fault-status N]\n"
    "                     [--fault-non-json] [--fault-drop] [--help]\n";

constexpr const char* kHelp =
    "The reward server: accounts, balances and claims in one SQLite file.\n"
    "\n"
    "  --db FILE             the database (default: reward-server.db in the user data folder)\n"
    "  --secret FILE         the signing secret shared with the game, owner-only, made on the\n"
    "                        first run (default: reward-secret in the user data folder); the\n"
    "                        partner's app key and secret are kept beside it\n"
    "  --config FILE         the remote configuration record (JSON) answered to every account\n"
    "                        (default: the built-in one, the own banner on the home screen)\n"
    "  --box-rules FILE      the gift boxes' rules (JSON) (default: the built-in ones)\n"
    "  --checkin-rules FILE  the sign-in calendar's seven awards (JSON) (default: the built-in ones)\n"
    "  --host ADDRESS        the address or name to listen on (default: 127.0.0.1); plain HTTP\n"
    "                        only when it resolves to loopback addresses alone\n"
    "  --port N              the port (default: 8470; 0: any free port, printed at the start)\n"
    "  --cert FILE           the TLS certificate chain (PEM); with --key, serves HTTPS\n"
    "                        (default: none, plain HTTP)\n"
    "  --key FILE            the certificate's private key (PEM), owner-only (default: none)\n"
    "  --sync-normal         commit without waiting for the disk (default: wait at every commit)\n"
    "  --max-connections N   connections held at once; more are answered 503 (default: 4096)\n"
    "  --fault-delay-ms N    test fault: wait N ms before every reply (default: 0)\n"
    "  --fault-status N      test fault: answer HTTP status N in place of the real one (default: off)\n"
    "  --fault-non-json      test fault: answer a body that is not JSON (default: off)\n"
    "  --fault-drop          test fault: close the connection in the middle of every reply\n"
    "                        (default: off)\n"
    "  --help                this text\n"
    "\n"
    "A request header must arrive within 10 s of the connect, a body (at most 64 KiB, chunked or\n"
    "not) within 10 s more. GET /health answers {\"code\":0} while the server serves.\n";

// Each result sets how main ends: Help exits with 0, Bad with 2, and Serve goes on to start the
// server, where a failed start exits with 1.
enum class ParseResult { Serve, Help, Bad };

// Bad after a usage line when an argument is unknown or lacks its value.
ParseResult Parse(int argc, char** argv, reward_server::RewardServerSettings& s) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Null for the last argument. The switches that test value then fall through to the final
        // else, so "--db" with nothing after it is reported like an unknown switch.
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        // Returns the pointer read before the step, so moving i past the value does not change
        // which text is handed back. Call it only where value was tested.
        auto take = [&]() -> const char* {
            ++i;
            return value;
        };
        // Stores into out only when the text is a valid number. The index moves on even for a
        // missing value, which does no harm because a false result ends Parse in the same round.
        auto number = [&](int& out) {
            const auto n = value ? Number(value) : std::nullopt;
            ++i;
            if (n) out = *n;
            return n.has_value();
        };
        bool ok = true;
        // Help wins as soon as it is met, so arguments after it are not looked at, while a bad
        // argument before it has already ended the parse.
        if (arg == "--help" || arg == "-h")
            return ParseResult::Help;
        else if (arg == "--db" && value)
            s.database = take();
        else if (arg == "--secret" && value)
            s.secretFile = take();
        else if (arg == "--config" && value)
            s.configFile = take();
        else if (arg == "--box-rules" && value)
            s.boxRulesFile = take();
        else if (arg == "--checkin-rules" && value)
            s.checkinRulesFile = take();
        else if (arg == "--host" && value)
            s.host = take();
        else if (arg == "--cert" && value)
            s.certFile = take();
        else if (arg == "--key" && value)
            s.keyFile = take();
        else if (arg == "--port")
            ok = number(s.port) && s.port <= 65535;
        else if (arg == "--max-connections") {
            // Goes through a local int because the limit is a size_t and zero must be refused.
            // After a failed read n is 0 and still reaches the limit, but Parse then returns Bad
            // and main drops the settings.
            int n = 0;
            ok = number(n) && n > 0;
            s.limits.maxConnections = static_cast<std::size_t>(n);
        } else if (arg == "--fault-delay-ms")
            ok = number(s.faults.delayMs);
        else if (arg == "--fault-status")
            ok = number(s.faults.status);
        else if (arg == "--sync-normal")
            s.fullSync = false;
        else if (arg == "--fault-non-json")
            s.faults.nonJson = true;
        else if (arg == "--fault-drop")
            s.faults.drop = true;
        else
            ok = false;
        // Unknown switches, missing values and numbers out of range all end here. A value may
        // already be stored by then: "--port 65536" is written to s.port before the comparison
        // refuses it, so settings are not to be used after Bad.
        if (!ok) {
            engine::Log::Errorf("reward-server: bad argument {}", arg);
            std::fputs(kUsage, stderr);
            return ParseResult::Bad;
        }
    }
    return ParseResult::Serve;
}

}  // namespace

int main(int argc, char** argv) {
    reward_server::RewardServerSettings settings;
    // Set before Parse so that --port can replace it.
    settings.port = reward_server::kDefaultPort;
    switch (Parse(argc, argv, settings)) {
        case ParseResult::Help:
            std::fputs(kUsage, stdout);
            std::fputs(kHelp, stdout);
            return 0;
        case ParseResult::Bad:
            return 2;
        case ParseResult::Serve:
            break;
    }
    // Block the stop signals before any thread starts, then wait for them here.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    // New threads inherit this mask. A thread started earlier could take SIGTERM with its default
    // action and end the process without server.Stop(). A blocked signal stays pending, so one
    // that arrives during Start is picked up by the wait below.
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);
    // Each connection is a descriptor: take all the system allows.
    rlimit files{};
    // Raises the soft limit to the hard one, which needs no privilege. If either call fails the
    // server runs on with the limit it had.
    if (::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &files);
    }
    // Built only after the signal mask and the descriptor limit are in place, so that both hold
    // for whatever it starts.
    reward_server::RewardServer server(settings);
    if (!server.Start()) return 1;
    // Printed after Start because with --port 0 the port is known only then. The flush matters
    // when stdout is a pipe or a file: the line would otherwise sit in the buffer while a reader
    // waits for it.
    std::printf("%s\n", server.url().c_str());
    std::fflush(stdout);
    // Bounds each wait to one second. sigtimedwait gives -1 on a timeout, so the loop writes out
    // pending log lines about once a second, and it leaves the loop with the signal's number,
    // which is above zero, once SIGINT or SIGTERM arrives.
    const timespec tick{1, 0};
    while (sigtimedwait(&stop, nullptr, &tick) < 0) engine::Log::FlushPending();
    engine::Log::Info("reward-server: stopping");
    server.Stop();
    return 0;
}
