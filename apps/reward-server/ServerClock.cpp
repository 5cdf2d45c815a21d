/*
 * Reads the system clock and writes UTC times; in the ledger's format the fields run from year to
 * second, so comparing texts compares times.
 */
#include "apps/reward-server/ServerClock.h"

#include <chrono>

namespace reward_server::clock {

std::int64_t UnixNow() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::string Utc(std::time_t t, const char* format) {
    std::tm tm{};
    gmtime_r(&t, &tm);
    // Holds 31 characters and the terminator; the ledger format needs 19.
    char buf[32];
    std::strftime(buf, sizeof buf, format, &tm);
    return buf;
}

std::string LedgerText(std::time_t t) {
    return Utc(t, "%Y-%m-%d %H:%M:%S");
}

std::string Now() {
    return LedgerText(std::time(nullptr));
}

std::string DayStart(const std::string& ledgerText) {
    return ledgerText.substr(0, 10) + " 00:00:00";
}

}  // namespace reward_server::clock
