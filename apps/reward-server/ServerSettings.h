#pragma once
// What a reward server is started with: its files, its address, its rules
// and its limits. Every service module reads its own settings from here.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "apps/reward-server/HttpServer.h"
#include "apps/reward-server/ServerClock.h"
#include "apps/reward-server/ServerRules.h"

namespace reward_server {

// Faults for tests, applied to every reply while set.
struct ReplyFaults {
    int delayMs = 0;       // wait before answering
    int status = 0;        // answer this HTTP status in place of the real one
    bool nonJson = false;  // answer a body that is not JSON
    bool drop = false;     // close the connection in the middle of the reply
};

struct RewardServerSettings {
    std::filesystem::path database;    // default: the user data folder's reward-server.db
    std::filesystem::path secretFile;  // default: the user data folder's secret file
    std::filesystem::path configFile;  // the remote configuration record (JSON); default: the built-in one
    std::string host = "127.0.0.1";
    int port = 0;                    // 0: any free port
    std::filesystem::path certFile;  // both set: HTTPS
    std::filesystem::path keyFile;
    bool fullSync = true;     // wait for the disk at every commit
    bool groupCommit = true;  // concurrent grants share one commit
    ReplyFaults faults;
    // The gift boxes' rules (JSON); default: the built-in ones.
    std::filesystem::path boxRulesFile;
    // The sign-in calendar's seven awards (JSON); default: the built-in ones.
    std::filesystem::path checkinRulesFile;
    // Credential lifetime and the limits of client-asked grants.
    ServerRules rules;
    ConnectionLimits limits;
    // The clock (Unix seconds) whose UTC date is the sign-in calendar's day.
    std::function<std::int64_t()> dayClock = clock::UnixNow;
};

}  // namespace reward_server
