// The server as the authority over money, against the real server on
// 127.0.0.1 and its SQLite file: amounts a client names, watch reports,
// expiring credentials, device keys, stored hashes, parallel deals.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

#include "apps/reward-server/RequestSigner.h"
#include "apps/reward-server/RewardService.h"
#include "apps/reward-server/RewardStore.h"
#include "platform/web/AdWatchSignature.h"
#include "platform/web/RequestSignature.h"
#include "platform/web/RewardAccountApi.h"
#include "platform/web/RewardApi.h"
#include "platform/web/RewardBoxApi.h"
#include "platform/web/RewardFeatureApi.h"
#include "tests/reward/server/RewardServerFixture.h"
#include "tests/support/CaseNames.h"

namespace reward_test {
namespace {
namespace api = platform::reward_api;
using nlohmann::json;
using test_support::operator<<;

// The route and field constants are string views, which do not turn into std::string by
// themselves.
std::string S(std::string_view text) {
    return std::string(text);
}

// Body for both adding and taking coins; the path decides the direction, so the amount stays
// positive. The time stamp test also sends it to routes that expect another body.
std::string Add(const std::string& sys, double amount) {
    return json{{"sysCode", sys}, {"coinCode", "level"}, {"backup", "b"}, {"amount", amount}}.dump();
}

// One text column of the first row of `sql` on the file, or "" without a row.
std::string Query(const std::filesystem::path& file, const std::string& sql) {
    // Opened read-only, so a check can neither create the file nor change what it looks at.
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    std::string out;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW) {
        // SQLite gives a null pointer for a NULL column, and the text belongs to the statement, so
        // it is copied before the statement is finalized.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        out = text ? text : "";
    }
    // The statement goes before the connection, because sqlite3_close refuses to close while one
    // is open. Finalizing the null left by a failed prepare does nothing.
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

// Unlike Query, this opens for writing and creates a missing file, which the migration test needs
// after removing the database. The text may hold several statements; the first that fails ends the
// run and fails the test with SQLite's message.
void Exec(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    char* err = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
    // SQLite allocated the message, so SQLite must free it; null is accepted.
    sqlite3_free(err);
    sqlite3_close(db);
}

using AuthorityTest = RewardServerTest;

TEST_F(AuthorityTest, AmountsAClientNamesAreBoundedAndARefusalBooksNothing) {
    const std::string header = HeaderOf(Login("device-a"));
    // The first three cases name a real route with an amount above its limit. The last names a
    // path that is no route, so its amount is never considered.
    struct Case {
        const char* name;
        std::string path, body;
        int code;
    } const cases[] = {
        {"a trillion coins", S(api::kAddUserScorePath), Add("coin", 1e12), api::kOverLimit},
        {"one over the call's limit", S(api::kAddUserScorePath), Add("coin", 1001), api::kOverLimit},
        {"any cash", S(api::kAddUserScorePath), Add("cash", 1), api::kOverLimit},
        {"a client-chosen award", "/game/award/claim",
         R"({"awardId":"any-1","sysCode":"cash","coinCode":"","amount":1e12})", api::kUnknownPath},
    };
    for (const Case& c : cases) EXPECT_EQ(Post(c.path, c.body, header).code(), c.code) << c.name;
    EXPECT_EQ(Coins(header), 0);
    EXPECT_EQ(Coins(header, "cash"), 0);

    // The day's additions stop at the day's limit; the one over it books nothing.
    const auto& limit = rules_.scoreLimits.at("coin");
    // Adds the largest permitted amount until the day's limit is reached. With limits of 100 a
    // call and 300 a day it would run three times. The balance check below needs the day's limit
    // to be a multiple of the call's limit; otherwise the last addition would go over and be
    // refused.
    for (double added = 0; added < limit.perDay; added += limit.perCall)
        ASSERT_EQ(Post(S(api::kAddUserScorePath), Add("coin", limit.perCall), header).code(), 0);
    EXPECT_EQ(Post(S(api::kAddUserScorePath), Add("coin", 1), header).code(), api::kOverLimit);
    EXPECT_EQ(Coins(header), limit.perDay);
    // Taking is not bounded but by the balance.
    EXPECT_EQ(Post(S(api::kSubUserScorePath), Add("coin", limit.perDay), header).code(), 0);
    // The balance is back at zero, yet one more coin is refused: taking coins does not give back
    // room in the day's additions.
    EXPECT_EQ(Post(S(api::kAddUserScorePath), Add("coin", 1), header).code(), api::kOverLimit);
    // Lines still waiting in the logger are written out first, or the search below could miss the
    // refusal.
    engine::Log::FlushPending();
    EXPECT_TRUE(log().Contains("route=/coin/add amount=1001 result=refused 1012"));
}

TEST_F(AuthorityTest, AWatchCountsOnlyWithTheAdNetworksSignedReportOnceAndWithinTheDaysCap) {
    // The rule is changed before the restart so that the new server runs with a cap of two
    // watches.
    rules_.adWatchesPerDay = 2;
    StartServer();
    const std::string header = HeaderOf(Login("device-a"));
    const std::string other = HeaderOf(Login("device-b"));
    const json good = json::parse(Watched(header, "PopupBox"));
    // Replaces one field of a valid report and leaves the rest as signed, so the signature no
    // longer fits the content.
    auto with = [&](const char* field, const std::string& value) {
        json body = good;
        body[S(api::kAdReport)][field] = value;
        return body.dump();
    };
    const json& report = good.at(S(api::kAdReport));
    // Twice the credential lifetime ago, well outside the accepted age.
    const std::string stale = std::to_string(std::time(nullptr) - 2 * rules_.credentialLifetime);
    // Signs the report again with the given key and stamp. The signature is then consistent with
    // its content, which leaves the wrong key or the old stamp as the only reason for a refusal.
    auto signedWith = [&](const std::string& key, const std::string& stamp) {
        json body = good;
        body[S(api::kAdReport)][S(api::kAdReportTimestamp)] = stamp;
        body[S(api::kAdReport)][S(api::kAdReportSignature)] = *api::AdReportSignature(
            report.at("deviceId").get<std::string>(), report.at("placement").get<std::string>(), stamp,
            report.at("transactionId").get<std::string>(), key);
        return body.dump();
    };
    // The header is part of each case because a report is bound to its device: the unchanged good
    // report fails under the other device's login.
    struct Case {
        const char* name;
        std::string body, header;
    } const cases[] = {
        {"no report", R"({"placement":"PopupBox"})", header},
        {"unsigned", with("signature", ""), header},
        {"a forged signature", with("signature", std::string(64, '0')), header},
        {"signed with the client's secret", signedWith(Secret(), report.at("timestamp").get<std::string>()),
         header},
        {"another placement than signed", with("placement", "Slot"), header},
        {"another transaction than signed", with("transactionId", "tx-other"), header},
        {"another device's login", good.dump(), other},
        {"signed long ago", signedWith(AdNetworkKey(), stale), header},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Post(S(api::kAdWatchedPath), c.body, c.header).code(), api::kBadAdReport) << c.name;
    // None of the refused reports may have counted, so no rebate is due yet.
    EXPECT_EQ(Post(S(api::kAdRebatePath), "{}", header).code(), api::kNothingDue);

    // The untouched report still passes after all its altered copies were refused, so a refusal
    // does not use up its transaction.
    ASSERT_EQ(Post(S(api::kAdWatchedPath), good.dump(), header).code(), 0);
    EXPECT_EQ(Post(S(api::kAdWatchedPath), good.dump(), header).code(), api::kBadAdReport) << "a replay";
    ASSERT_EQ(Post(S(api::kAdWatchedPath), Watched(header, "Slot"), header).code(), 0);
    // The good report and the first Slot watch fill the cap of two. This third one is validly
    // signed and is refused for the cap alone.
    EXPECT_EQ(Post(S(api::kAdWatchedPath), Watched(header, "Slot"), header).code(), api::kOverLimit);
    EXPECT_EQ(Post(S(api::kAdRebatePath), "{}", header).code(), 0);
    EXPECT_EQ(Post(S(api::kAdRebatePath), "{}", header).code(), 0);
    // Two counted watches pay two rebates. A third would mean that the replay or the watch over
    // the cap had counted as well.
    EXPECT_EQ(Post(S(api::kAdRebatePath), "{}", header).code(), api::kNothingDue);
}

// Every route that needs a header, each with every bad time stamp: those
// named here and every other one of the route table.
TEST_F(AuthorityTest, AnExpiredOrIllFormedTimeStampIsRefusedOnEveryRouteWithOneCode) {
    const json login = Login("device-a");
    const json header = login.at(S(api::kAdHeader));
    const std::string device = header.at(S(api::kHeaderDeviceId));
    const std::string token = header.at(S(api::kHeaderToken));
    const std::int64_t now = std::time(nullptr);
    // Covers zero, negative, non-numeric, empty and space-led stamps, one about ten years ahead
    // and one a minute past the lifetime. The last appends a digit to the present time, so
    // 1700000000 would become 17000000000: all digits, but far in the future.
    const std::string stamps[] = {"0",
                                  "-5",
                                  "abc",
                                  "",
                                  " 1",
                                  std::to_string(now + 10LL * 365 * 24 * 3600),
                                  std::to_string(now - rules_.credentialLifetime - 60),
                                  std::to_string(now) + "0"};
    std::vector<std::string_view> routes = {api::kCoinConfigListPath,
                                            api::kUserCoinInfoPath,
                                            api::kGenerateCoinSysCodePath,
                                            api::kUserCoinInfoSysCodePath,
                                            api::kAddUserScorePath,
                                            api::kSubUserScorePath,
                                            "/game/config",
                                            api::kBoxClaimPath,
                                            api::kDoubleRewardPath,
                                            api::kAdWatchedPath,
                                            api::kAdRebatePath,
                                            api::kAchievementDataPath,
                                            api::kAchievementReachPath,
                                            api::kRatePromptPath,
                                            api::kChangeCountryPath,
                                            api::kWithdrawTestPath,
                                            api::kWithdrawAccountTestPath,
                                            api::kUploadTransformPath};
    // The service is built only to list its signed paths, so its store is never opened.
    reward_server::RewardStore unopened;
    const reward_server::RewardService table(unopened, Settings(), Secret());
    // Adds just the paths not named above, so a route newly put in the service's table is tested
    // without editing this list.
    for (const std::string_view path : table.SignedPaths())
        if (std::find(routes.begin(), routes.end(), path) == routes.end()) routes.push_back(path);
    for (const std::string& stamp : stamps) {
        json bad = header;
        bad[S(api::kHeaderTimestamp)] = stamp;
        // The signature is made afresh over the bad stamp with the right secret. Otherwise the
        // request could be refused for its signature and the stamp would go untested.
        bad[S(api::kHeaderSign)] = *api::Signature(device, token, stamp, Secret());
        // The one body is posted to every route whether it fits or not. Getting the expiry code
        // everywhere shows that the stamp is judged before the body.
        for (const std::string_view route : routes)
            EXPECT_EQ(Post(S(route), Add("coin", 1), bad.dump()).code(), api::kExpired)
                << route << " at '" << stamp << "'";
    }
    // The add route was among those tried, once for each stamp, and none of those coins may be
    // booked.
    EXPECT_EQ(Coins(HeaderOf(login)), 0);

    // A token older than the lifetime is refused alike, however fresh its header.
    Exec(Settings().database, "UPDATE accounts SET token_issued = 1");
    EXPECT_EQ(Post(S(api::kUserCoinInfoPath), R"({"sysCode":"coin"})", HeaderOf(login)).code(),
              api::kExpired);
    EXPECT_GT(Coins(HeaderOf(Login("device-a"))), -1) << "a new login signs in again";
}

TEST_F(AuthorityTest, ADeviceKeepsItsAccountOnlyWithItsKey) {
    const json first = Login("device-a");
    const auto login = [&](const json& body) { return Post(S(api::kLoginPath), body.dump()); };
    // The first two cases try to enter an existing account. The others name new devices with a key
    // or field that is refused, and must not leave an account behind.
    struct Case {
        const char* name;
        json body;
        int code;
    } const cases[] = {
        {"no key", {{"deviceId", "device-a"}}, api::kBadDeviceKey},
        {"another key", {{"deviceId", "device-a"}, {"deviceKey", std::string(40, 'x')}}, api::kBadDeviceKey},
        {"a short key", {{"deviceId", "device-b"}, {"deviceKey", "short"}}, api::kBadDeviceKey},
        {"a 60,000-character device id",
         {{"deviceId", std::string(60000, 'd')}, {"deviceKey", DeviceKey("d")}},
         api::kMalformedBody},
        {"a long country",
         {{"deviceId", "device-c"}, {"deviceKey", DeviceKey("c")}, {"countryCode", "USAUSAUSA"}},
         api::kMalformedBody},
    };
    for (const Case& c : cases) EXPECT_EQ(login(c.body).code(), c.code) << c.name;
    // After the refusals the right key still opens the account, and it is the same user id as at
    // the first login.
    const Reply again = login({{"deviceId", "device-a"}, {"deviceKey", DeviceKey("device-a")}});
    ASSERT_EQ(again.code(), 0);
    EXPECT_EQ(again.data().at("loginInfo").at("accountDto").at("userId"),
              first.at("loginInfo").at("accountDto").at("userId"));
    // Only device-a has an account: refused logins for device-b, device-c and the overlong id
    // created none.
    EXPECT_EQ(Query(Settings().database, "SELECT COUNT(*) FROM accounts"), "1");

    // The file keeps hashes only.
    const std::string token = again.data().at(S(api::kAdHeader)).at(S(api::kHeaderToken));
    // Both hash columns are joined into one text, so each search below covers both of them. The
    // token is the one from the latest login, whose hash the row should now hold.
    const std::string stored =
        Query(Settings().database, "SELECT token_hash || ' ' || device_key_hash FROM accounts");
    EXPECT_EQ(stored.find(token), std::string::npos);
    EXPECT_EQ(stored.find(DeviceKey("device-a")), std::string::npos);
}

TEST_F(AuthorityTest, AnOldFileWithPlainTokensMigratesAndItsTokensStillSignIn) {
    // The server has to let go of the database before the file is removed and built anew.
    server().Stop();
    std::filesystem::remove(Settings().database);
    // The first schema, with one account and its plain token.
    Exec(Settings().database, R"(
        CREATE TABLE schema_version(version INTEGER NOT NULL); INSERT INTO schema_version VALUES(1);
        CREATE TABLE accounts(user_id INTEGER PRIMARY KEY AUTOINCREMENT, device_id TEXT NOT NULL UNIQUE,
          access_token TEXT NOT NULL UNIQUE, invite_code TEXT NOT NULL UNIQUE, country_code TEXT NOT NULL,
          activity_channel TEXT NOT NULL, email TEXT NOT NULL DEFAULT '', ctime TEXT NOT NULL);
        CREATE TABLE balances(user_id INTEGER NOT NULL, sys_code TEXT NOT NULL, coin REAL NOT NULL,
          total_add REAL NOT NULL, PRIMARY KEY(user_id, sys_code));
        CREATE TABLE bookings(request_no INTEGER PRIMARY KEY AUTOINCREMENT, user_id INTEGER NOT NULL,
          sys_code TEXT NOT NULL, coin_code TEXT NOT NULL, backup TEXT NOT NULL, before_coin REAL NOT NULL,
          operate_coin REAL NOT NULL, actual_coin REAL NOT NULL, ctime TEXT NOT NULL);
        CREATE INDEX bookings_by_code ON bookings(user_id, sys_code, coin_code);
        CREATE TABLE claims(user_id INTEGER NOT NULL, award_id TEXT NOT NULL, request_no INTEGER NOT NULL,
          PRIMARY KEY(user_id, award_id));
        CREATE TABLE counters(user_id INTEGER NOT NULL, name TEXT NOT NULL, value INTEGER NOT NULL,
          PRIMARY KEY(user_id, name));
        INSERT INTO accounts(device_id, access_token, invite_code, country_code, activity_channel, ctime)
          VALUES('device-old', 'plain-token-0123456789', 'INVITE01', 'US', '', 'then');
        INSERT INTO balances VALUES(1, 'coin', 42, 42);
        CREATE TABLE box_claims(claim_id INTEGER PRIMARY KEY AUTOINCREMENT, user_id INTEGER NOT NULL,
          game_code TEXT NOT NULL, day TEXT NOT NULL, claimed_at INTEGER NOT NULL, sys_code TEXT NOT NULL,
          amount REAL NOT NULL, paid INTEGER NOT NULL DEFAULT 0);
        INSERT INTO box_claims(user_id, game_code, day, claimed_at, sys_code, amount)
          VALUES(1, 'Openbox__popup', '2999-01-01', 99999999999, 'coin', 100);)");
    ::chmod(Settings().database.c_str(), 0600);
    // Starting on the old file brings it up to the current schema; the checks after this run
    // against the migrated data.
    StartServer();
    EXPECT_EQ(Query(Settings().database, "SELECT COUNT(*) FROM accounts WHERE token_hash LIKE 'plain%'"),
              "0");
    // The header is built by hand because the old token must be shown to work before any new
    // login. Its time stamp is current and its signature covers the plain token.
    const std::string header = reward_server::RequestSigner::MakeHeader(
                                   "device-old", "plain-token-0123456789", std::time(nullptr), Secret())
                                   .dump();
    // The header is accepted and the balance of 42 from the old file is still there.
    EXPECT_EQ(Coins(header), 42);
    // The claim a crash left unpaid no longer blocks its box.
    EXPECT_EQ(Post(S(api::kBoxClaimPath), R"({"gameCode":"Openbox__popup"})", header).code(), 0);
    // The first login with a key registers it for the old account.
    EXPECT_EQ(Post(S(api::kLoginPath), LoginBody("device-old")).code(), 0);
    // The login before this one bound a key to the account, so a different key is now refused.
    EXPECT_EQ(
        Post(S(api::kLoginPath), json{{"deviceId", "device-old"}, {"deviceKey", std::string(40, 'z')}}.dump())
            .code(),
        api::kBadDeviceKey);
}

TEST_F(AuthorityTest, ParallelScratchClaimsPayOneCard) {
    const std::string header = HeaderOf(Login("device-a"));
    constexpr int kClients = 200;
    // -1 marks a client that has no answer yet. Each thread writes only its own element, so the
    // vector needs no lock, and it is never resized while they run.
    std::vector<int> codes(kClients, -1);
    std::vector<std::thread> clients;
    for (int i = 0; i < kClients; ++i)
        clients.emplace_back([&, i] {
            // A connection the listen queue turned away is tried again.
            for (int attempt = 0; attempt < 50 && codes[i] == -1; ++attempt)
                codes[i] = Post(S(api::kBoxClaimPath), R"({"gameCode":"LuckyScratch"})", header).code();
        });
    // The codes may be counted only once every thread has finished writing.
    for (auto& t : clients) t.join();
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 0), 1);
    // One paid claim and 199 refusals make up all 200 clients, so any client left unanswered or
    // given another code fails the test.
    EXPECT_EQ(std::count(codes.begin(), codes.end(), static_cast<int>(api::kBoxTooSoon)), kClients - 1);
}

// The reward-server program on the test's files, as a child process.
class ServerProcess {
public:
    // Starts the program with its standard output on a pipe and returns once it has printed its
    // address. Port 0 lets the system choose a free port, so the printed line is the only way to
    // learn it. If a step fails, port() stays 0, which the caller has to check.
    ServerProcess(const reward_server::RewardServerSettings& s) {
        int out[2];
        if (::pipe(out) != 0) return;
        pid_ = ::fork();
        // In the child: output goes to the pipe and errors are dropped. If the program cannot be
        // started, _exit ends the child at once, without running the test program's exit handlers.
        if (pid_ == 0) {
            ::dup2(out[1], 1);
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, 2);
            ::execl(REWARD_SERVER_PROGRAM, "reward-server", "--db", s.database.c_str(), "--secret",
                    s.secretFile.c_str(), "--port", "0", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(out[1]);
        // The program prints its address once it serves.
        std::string line;
        char c = 0;
        // Waits up to 60 seconds for each byte. The parent has closed its own write end, so a
        // child that dies early ends the pipe: read returns 0 and the loop stops instead of
        // waiting on.
        pollfd fd{out[0], POLLIN, 0};
        while (::poll(&fd, 1, 60000) > 0 && ::read(out[0], &c, 1) == 1 && c != '\n') line += c;
        ::close(out[0]);
        const auto colon = line.rfind(':');
        if (colon != std::string::npos) port_ = std::atoi(line.c_str() + colon + 1);
    }
    // Ends the child also when a failed assertion leaves the test early.
    ~ServerProcess() { Kill(); }
    int port() const { return port_; }
    // SIGKILL cannot be caught, so the program gets no chance to finish or clean up, which is what
    // the crash test needs. Waiting for the child means it is gone, and its files released, when
    // this returns.
    void Kill() {
        // Makes a second call harmless and keeps -1 away from kill, where it would address every
        // process the user may signal.
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    int port_ = 0;
};

// Grants in flight when the server is killed are, after a restart, either
// whole (ledger row, key, balance) or absent; every acknowledged one is there.
TEST_F(AuthorityTest, GrantsInterruptedByAKillAreWholeOrAbsentAfterARestart) {
    // The fixture's server stops first, so the child is the only one working on the database.
    server().Stop();
    ServerProcess child(Settings());
    ASSERT_GT(child.port(), 0);
    constexpr int kClients = 12;
    // Guards the two lists below; the main thread reads them only after joining the clients.
    std::mutex mutex;
    std::vector<std::string> acknowledgedKeys;   // box:<id>, scratch/<n>
    std::vector<std::string> acknowledgedBooks;  // request numbers of additions
    // Atomic because the main thread polls it without taking the lock.
    std::atomic<int> acknowledged = 0;
    std::vector<std::thread> clients;
    for (int i = 0; i < kClients; ++i)
        clients.emplace_back([&, i] {
            // Each client has an account of its own, crash-0 to crash-11, so no box claim is
            // refused because of another client.
            const Reply login =
                PostTo(child.port(), S(api::kLoginPath), LoginBody("crash-" + std::to_string(i)));
            if (login.code() != 0) return;
            const std::string header = HeaderOf(login.data());
            const std::string boxes[] = {"Openbox__popup", "Openbox__bubble", "Openbox__float",
                                         "Openbox__offline"};
            // Has no end of its own: the client goes on until a request gets no answer, which
            // happens once the child is killed.
            for (int round = 0;; ++round) {
                const Reply add = PostTo(child.port(), S(api::kAddUserScorePath), Add("coin", 1), header);
                if (add.status == 0) return;
                // Held to the end of the round, so box claims go out one at a time while additions
                // from other clients can overlap them.
                std::lock_guard lock(mutex);
                if (add.code() == 0) {
                    // Noted only after the server's success answer. An addition cut off by the
                    // kill is not listed and may be in the file or not.
                    acknowledgedBooks.push_back(add.data().at("userCoinDetail").at("requestNo"));
                    ++acknowledged;
                }
                // The first four rounds claim one box each; later rounds only add coins, since a
                // box claimed again would still be waiting out its interval.
                if (round < 4) {
                    const Reply box = PostTo(child.port(), S(api::kBoxClaimPath),
                                             json{{"gameCode", boxes[round]}}.dump(), header);
                    if (box.code() == 0) acknowledgedKeys.push_back(box.data().at("award").at("id"));
                }
            }
        });
    // Polls every 10 ms, at most 6000 times, so it gives up after about a minute; the assertion
    // after the join then fails.
    for (int wait = 0; acknowledged < 300 && wait < 6000; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The kill must come before the join, because the clients stop only when the server no longer
    // answers. It also has to strike while they are still sending, so that some grants are in
    // flight.
    child.Kill();
    for (auto& t : clients) t.join();
    // Checked after the join: leaving the test with threads still joinable would end the whole
    // program.
    ASSERT_GE(acknowledged, 300);

    StartServer();
    const auto db = Settings().database;
    const auto count = [&](const std::string& sql) { return Query(db, sql); };
    // Every acknowledged addition must be in the ledger exactly once. Rows that were never
    // acknowledged are allowed, as the answer may have been lost after the commit.
    for (const std::string& no : acknowledgedBooks)
        EXPECT_EQ(count("SELECT COUNT(*) FROM bookings WHERE request_no = " + no), "1") << "booking " << no;
    for (const std::string& key : acknowledgedKeys)
        EXPECT_EQ(count("SELECT COUNT(*) FROM claims WHERE award_id = '" + key + "'"), "1") << key;
    // Each box claim row needs its award key and each key its row, so unequal counts reveal a
    // grant that was cut in half.
    EXPECT_EQ(count("SELECT COUNT(*) FROM box_claims"),
              count("SELECT COUNT(*) FROM claims WHERE award_id LIKE 'box:%'"));
    // The left join keeps claims whose booking is missing, and the condition counts just those: an
    // award key without its ledger row.
    EXPECT_EQ(count("SELECT COUNT(*) FROM claims c LEFT JOIN bookings b ON b.request_no = c.request_no "
                    "WHERE b.request_no IS NULL"),
              "0");
    // Each balance must equal the sum of its bookings; additions of 1 and a box of 100 have to
    // give 101. TOTAL yields 0 where there are no rows, while SUM would yield NULL and the
    // comparison would pass over a balance without bookings.
    EXPECT_EQ(
        count("SELECT COUNT(*) FROM balances l WHERE l.coin != (SELECT TOTAL(operate_coin) FROM bookings b "
              "WHERE b.user_id = l.user_id AND b.sys_code = l.sys_code)"),
        "0");
}

}  // namespace
}  // namespace reward_test
