#pragma once
// The server's clock: Unix seconds and the UTC time texts the ledger writes.

#include <cstdint>
#include <ctime>
#include <string>

namespace reward_server::clock {

// Seconds since 1970 UTC.
std::int64_t UnixNow();
// `t` in UTC, written with strftime's `format`.
std::string Utc(std::time_t t, const char* format);
// A ledger time text ("YYYY-MM-DD hh:mm:ss", UTC) of `t`, and of now.
std::string LedgerText(std::time_t t);
std::string Now();
// The start of the UTC day of a ledger time text.
std::string DayStart(const std::string& ledgerText);

}  // namespace reward_server::clock
