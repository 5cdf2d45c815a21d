#include <gtest/gtest.h>

#include "FrameworkTest.h"
#include "TcpTestPeer.h"
#include "framework/core/net/Connection_AS.h"
#include "framework/core/net/Connector.h"

namespace Corvane::test {
namespace {

class ConnectorTest : public FrameworkTest {
protected:
    struct Counts {
        int connected = 0, failed = 0, disconnected = 0;
    };
    void Watch(Connector& c) {
        c.OnConnected.Add([this](Connector&) { ++counts.connected; });
        c.OnConnectFailed.Add([this](Connector&) { ++counts.failed; });
        c.OnDisconnected.Add([this](Connector&) { ++counts.disconnected; });
    }
    Counts counts;
};

TEST_F(ConnectorTest, StatesAndTheirReports) {
    EXPECT_THROW(Connector("localhost", 1), std::invalid_argument);
    TcpTestPeer peer;
    Connector c("127.0.0.1", peer.Port());
    Watch(c);
    EXPECT_TRUE(c.IsStopped());
    c.CloseConnect();
    EXPECT_TRUE(HasLog(engine::LogType::Warning, "WkNet - There's no connection to close!"));
    c.StartConnect();
    c.StartConnect();  // changes nothing
    EXPECT_TRUE(
        HasLog(engine::LogType::Warning, "WkNet - Can not connect, because the netstate isNS_Connecting"));
    ASSERT_TRUE(peer.WaitAccepted());
    ASSERT_TRUE(StepUntil([&] { c.Step(); }, [&] { return c.IsWorking(); }));
    EXPECT_EQ(counts.connected, 1);

    c.SendToServer(Bytes{1, 0, 0});  // shorter than a frame
    EXPECT_TRUE(
        HasLog(engine::LogType::Warning, "写入数据包长度不合法（不大于0或者超出缓冲区长度）, 自动断开连接"));
    c.Step();
    EXPECT_EQ(counts.disconnected, 1);
    EXPECT_TRUE(c.IsStopped());

    c.SendToServer(Bytes(6, 0));  // not working
    EXPECT_TRUE(HasLog(engine::LogType::Warning, "网络无法工作, 自动断开连接"));
    c.Step();
    EXPECT_EQ(counts.disconnected, 2);
}

TEST_F(ConnectorTest, RefusedConnectionIsReportedAsFailed) {
    std::uint16_t port = 0;
    {
        TcpTestPeer closed;
        port = closed.Port();
    }  // nothing listens there now
    Connection_AS& as = Connection_AS::Instance();
    as.StartNetWork("127.0.0.1", port);
    ASSERT_TRUE(StepUntil([&] { as.Step(); },
                          [&] {
                              engine::Log::FlushPending();
                              return HasLog(engine::LogType::Info, "连接失败");
                          }));
    EXPECT_TRUE(HasLog(engine::LogType::Info, "WkNet - Connecting failed."));
    EXPECT_TRUE(HasLog(engine::LogType::Info, "连接账号服务器失败"));
}

TEST_F(ConnectorTest, DropRightAfterConnectIsNotOverwritten) {
    for (int round = 0; round < 20; ++round) {
        TcpTestPeer peer;
        Connector c("127.0.0.1", peer.Port());
        counts = {};
        Watch(c);
        c.StartConnect();
        ASSERT_TRUE(peer.WaitAccepted());
        peer.Write({0xFF, 0xFF, 0xFF, 0xFF});  // a bad length the moment the reader starts
        ASSERT_TRUE(StepUntil([&] { c.Step(); }, [&] { return counts.disconnected > 0; })) << round;
        for (int i = 0; i < 3; ++i) c.Step();
        EXPECT_TRUE(c.IsStopped());
        EXPECT_EQ(counts.disconnected, 1);
    }
}

}  // namespace
}  // namespace Corvane::test
