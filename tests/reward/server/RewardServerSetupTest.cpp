#include <httplib.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <fstream>

#include "apps/reward-server/RewardStore.h"
#include "engine/net/WebRequest.h"
#include "platform/web/RewardApi.h"
#include "tests/reward/server/RewardServerFixture.h"
#include "tests/support/CaseNames.h"
#include "tests/support/SelfSignedCert.h"

namespace reward_test {
namespace {
namespace api = platform::reward_api;
using reward_server::ReplyFaults;
using reward_server::RewardServer;
using test_support::operator<<;

struct FaultCase {
    const char* name;
    ReplyFaults faults;
    int status;  // 0: no reply at all
    int code;    // the envelope's code; -1: the body is no envelope
};

class ReplyFaultTest : public RewardServerTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(ReplyFaultTest, ShapesEveryReplyUntilCleared) {
    server().SetFaults(GetParam().faults);
    const Reply r = Post(std::string(api::kLoginPath), LoginBody("device-a"));
    EXPECT_EQ(r.status, GetParam().status);
    EXPECT_EQ(r.code(), GetParam().code) << r.body;
    server().SetFaults({});
    EXPECT_EQ(Post(std::string(api::kLoginPath), LoginBody("device-a")).code(), 0);
}

// An error status keeps the login's own reply.
INSTANTIATE_TEST_SUITE_P(Faults, ReplyFaultTest,
                         ::testing::Values(FaultCase{"delay", {.delayMs = 50}, 200, 0},
                                           FaultCase{"status 503", {.status = 503}, 503, 0},
                                           FaultCase{"status 500", {.status = 500}, 500, 0},
                                           FaultCase{"status 404", {.status = 404}, 404, 0},
                                           FaultCase{"non-JSON reply", {.nonJson = true}, 200, -1},
                                           FaultCase{"dropped connection", {.drop = true}, 0, -1}));

class RewardSetupTest : public test_support::EngineTest {
protected:
    reward_server::RewardServerSettings Settings() const {
        reward_server::RewardServerSettings s;
        s.database = tempDir() / "reward.db";
        s.secretFile = tempDir() / "secret";
        return s;
    }
    // With a self-signed certificate and its key, made here.
    reward_server::RewardServerSettings TlsSettings() const {
        auto s = Settings();
        s.certFile = tempDir() / "cert.pem";
        s.keyFile = tempDir() / "key.pem";
        EXPECT_TRUE(test_support::WriteSelfSignedCert(s.certFile, s.keyFile));
        return s;
    }
};

TEST_F(RewardSetupTest, PlainHttpIsRefusedOffLoopback) {
    for (const char* host : {"0.0.0.0", "192.0.2.1", "::"}) {
        auto s = Settings();
        s.host = host;
        RewardServer server(s);
        EXPECT_FALSE(server.Start()) << host;
        EXPECT_FALSE(server.running());
    }
    EXPECT_EQ(log().Count("not a loopback address"), 3);
    EXPECT_TRUE(RewardServer::IsLoopback("127.0.0.2"));
    EXPECT_FALSE(RewardServer::IsLoopback("128.0.0.1"));
}

TEST_F(RewardSetupTest, ASecretOpenToOthersOrTooShortIsRefused) {
    const auto s = Settings();
    { std::ofstream(s.secretFile) << "0123456789abcdef0123456789abcdef\n"; }
    ::chmod(s.secretFile.c_str(), 0644);
    EXPECT_FALSE(RewardServer(s).Start());
    EXPECT_TRUE(log().Contains("is open to others"));

    ::chmod(s.secretFile.c_str(), 0600);
    RewardServer ok(s);
    EXPECT_TRUE(ok.Start());
    ok.Stop();

    { std::ofstream(s.secretFile) << "short\n"; }
    EXPECT_FALSE(RewardServer(s).Start());
    EXPECT_TRUE(log().Contains("shorter than"));
    EXPECT_FALSE(log().Contains("0123456789abcdef0123456789abcdef"));
}

TEST_F(RewardSetupTest, ADatabaseThatCannotBeOpenedStopsTheStart) {
    auto s = Settings();
    s.database = tempDir() / "a-folder";
    std::filesystem::create_directories(s.database);
    RewardServer server(s);
    EXPECT_FALSE(server.Start());
    EXPECT_FALSE(server.running());
    EXPECT_TRUE(log().Contains("reward store")) << (log().lines().empty() ? "" : log().lines().back().text);
}

int SchemaVersion(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* st = nullptr;
    int version = -1;
    if (sqlite3_prepare_v2(db, "SELECT version FROM schema_version", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        version = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    sqlite3_close(db);
    return version;
}

TEST_F(RewardSetupTest, TheStoreMigratesANewFileAndRefusesANewerOne) {
    const auto file = tempDir() / "reward.db";
    {
        reward_server::RewardStore store;
        ASSERT_TRUE(store.Open(file));
    }
    EXPECT_EQ(SchemaVersion(file), reward_server::RewardStore::SchemaVersion());
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, "UPDATE schema_version SET version = 99", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    reward_server::RewardStore store;
    EXPECT_FALSE(store.Open(file));
    EXPECT_TRUE(log().Contains("is newer than this server's"));
    EXPECT_FALSE(store.GetBalance(1, "coin").ok());
}

TEST_F(RewardSetupTest, ServesHttpsWithACertificateAndItsKey) {
    const auto s = TlsSettings();
    RewardServer server(s);
    ASSERT_TRUE(server.Start());
    EXPECT_EQ(server.url().rfind("https://127.0.0.1:", 0), 0u);

    httplib::SSLClient client("127.0.0.1", server.port());
    client.set_ca_cert_path(s.certFile.c_str());
    client.enable_server_certificate_verification(true);
    const auto res =
        client.Post(std::string(api::kLoginPath).c_str(), LoginBody("device-a"), "application/json");
    ASSERT_TRUE(res) << httplib::to_string(res.error());
    EXPECT_EQ(nlohmann::json::parse(res->body).at("code"), 0);

    httplib::Client plain("127.0.0.1", server.port());
    EXPECT_FALSE(plain.Post(std::string(api::kLoginPath), "{}", "application/json"));
}

TEST_F(RewardSetupTest, ADatabaseOrATlsKeyOpenToOthersIsRefused) {
    for (const bool key : {false, true}) {
        const auto s = key ? TlsSettings() : Settings();
        if (!key) {
            RewardServer first(s);
            ASSERT_TRUE(first.Start());
        }
        const auto& file = key ? s.keyFile : s.database;
        ::chmod(file.c_str(), 0644);
        EXPECT_FALSE(RewardServer(s).Start()) << file;
        EXPECT_TRUE(
            log().Contains((key ? "the TLS key " : "the database ") + file.string() + " is open to others"));
        ::chmod(file.c_str(), 0600);
        EXPECT_TRUE(RewardServer(s).Start()) << file;
    }
}

TEST_F(RewardSetupTest, TheGamesClientTrustsAPrivateAuthorityOnlyWhenNamed) {
    const auto s = TlsSettings();
    RewardServer server(s);
    ASSERT_TRUE(server.Start());
    const auto get = [&] {
        auto r = engine::WebRequest::Get(server.url() + std::string(api::kHealthPath), 10);
        EXPECT_TRUE(FramesUntil([&] { return r->isDone(); }, 0.01f));
        return r;
    };
    const auto untrusted = get();
    EXPECT_TRUE(untrusted->isNetworkError());
    ASSERT_TRUE(engine::WebRequest::TrustCaFile(server.url(), s.certFile.string()));
    const auto trusted = get();
    EXPECT_TRUE(trusted->ok()) << trusted->error();
    EXPECT_EQ(nlohmann::json::parse(trusted->text(), nullptr, false).value("code", -1), 0);
}

TEST_F(RewardSetupTest, HttpsNeedsBothFilesAndAGoodPair) {
    auto s = Settings();
    s.certFile = tempDir() / "cert.pem";
    EXPECT_FALSE(RewardServer(s).Start());
    EXPECT_TRUE(log().Contains("needs both a certificate and its key"));
    s.keyFile = tempDir() / "missing-key.pem";
    { std::ofstream(s.certFile) << "not a certificate"; }
    EXPECT_FALSE(RewardServer(s).Start());
    EXPECT_TRUE(log().Contains("cannot use the certificate"));
}

}  // namespace
}  // namespace reward_test
