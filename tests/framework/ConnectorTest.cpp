#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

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
    ASSERT_TRUE(peer.WaitAccepted());
    ASSERT_TRUE(StepUntil([&] { c.Step(); }, [&] { return c.IsWorking(); }));
    EXPECT_EQ(counts.connected, 1);
    c.StartConnect();  // changes nothing
    EXPECT_TRUE(
        HasLog(engine::LogType::Warning, "WkNet - Can not connect, because the netstate isNS_Working"));
    EXPECT_TRUE(c.IsWorking());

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
    RefusingPort refusing;
    Connection_AS& as = Connection_AS::Instance();
    as.StartNetWork("127.0.0.1", refusing.Port());
    ASSERT_TRUE(StepUntil([&] { as.Step(); },
                          [&] {
                              engine::Log::FlushPending();
                              return HasLog(engine::LogType::Info, "连接失败");
                          }));
    EXPECT_TRUE(HasLog(engine::LogType::Info, "WkNet - Connecting failed."));
    EXPECT_TRUE(HasLog(engine::LogType::Info, "连接账号服务器失败"));
}

// Empty frames of code 7.
Bytes EmptyFrames(int n) {
    Bytes out;
    for (int i = 0; i < n; ++i) out.insert(out.end(), {0, 0, 0, 0, 7, 0});
    return out;
}

// Ways to take a receive handler off.
struct TakeOff {
    const char* name;
    void (*apply)(Connector& c, int handler);
    bool endsDelivery;  // of the other handlers too
};
const TakeOff kTakeOffs[] = {
    {"Remove", [](Connector& c, int handler) { c.OnReceived.Remove(handler); }, false},
    {"CloseConnect", [](Connector& c, int) { c.CloseConnect(); }, true},
};

// Taken off from the owner's thread while the I/O thread is inside a call.
TEST_F(ConnectorTest, NoReceiveCallRunsOrStartsOnceTheHandlerIsOff) {
    for (const TakeOff& takeOff : kTakeOffs) {
        SCOPED_TRACE(takeOff.name);
        std::atomic<bool> entered{false}, inCall{false}, off{false};
        std::atomic<int> lateCalls{0};
        auto sizes = std::make_unique<std::vector<std::int32_t>>();  // freed once the handler is off
        TcpTestPeer peer;
        Connector c("127.0.0.1", peer.Port());
        c.StartConnect();
        ASSERT_TRUE(peer.WaitAccepted());
        ASSERT_TRUE(StepUntil([&] { c.Step(); }, [&] { return c.IsWorking(); }));
        const int handler =
            c.OnReceived.Add([&, seen = sizes.get()](Connector&, const NetEventArg_Received& e) {
                inCall = true;
                if (off) ++lateCalls;
                // The first call is still running when the handler is taken off.
                if (!entered.exchange(true)) std::this_thread::sleep_for(std::chrono::milliseconds(50));
                seen->push_back(e.BufferSize());
                inCall = false;
            });
        const Bytes flood = EmptyFrames(20000);
        std::jthread writer([&] { peer.Write(flood); });
        ASSERT_TRUE(StepUntil([] {}, [&] { return entered.load(); }));
        takeOff.apply(c, handler);
        off = true;
        EXPECT_FALSE(inCall.load());
        sizes.reset();
        writer.join();
        c.Step();
        EXPECT_EQ(lateCalls, 0);
    }
}

// Taken off by the handler itself, on the I/O thread: no deadlock, and the
// handler is not called again, not even by the rest of the frame's delivery.
TEST_F(ConnectorTest, HandlerTakesItselfOffDuringItsCall) {
    for (const TakeOff& takeOff : kTakeOffs) {
        SCOPED_TRACE(takeOff.name);
        std::atomic<int> selfCalls{0}, otherCalls{0}, self{0};
        TcpTestPeer peer;
        auto c = std::make_unique<Connector>("127.0.0.1", peer.Port());
        c->StartConnect();
        ASSERT_TRUE(peer.WaitAccepted());
        ASSERT_TRUE(StepUntil([&] { c->Step(); }, [&] { return c->IsWorking(); }));
        self = c->OnReceived.Add([&](Connector& sender, const NetEventArg_Received&) {
            ++selfCalls;
            takeOff.apply(sender, self);
        });
        c->OnReceived.Add([&](Connector&, const NetEventArg_Received&) { ++otherCalls; });
        ASSERT_TRUE(peer.Write(EmptyFrames(3)));
        ASSERT_TRUE(StepUntil([&] { c->Step(); }, [&] { return otherCalls == 3 || c->IsStopped(); }));
        c.reset();  // no call after this
        EXPECT_EQ(selfCalls, 1);
        EXPECT_EQ(otherCalls, takeOff.endsDelivery ? 0 : 3);
    }
}

TEST_F(ConnectorTest, DropRightAfterConnectIsNotOverwritten) {
    for (int round = 0; round < 20; ++round) {
        TcpTestPeer peer;
        Connector c("127.0.0.1", peer.Port());
        counts = {};
        Watch(c);
        c.StartConnect();
        ASSERT_TRUE(peer.WaitAccepted());
        ASSERT_TRUE(peer.Write({0xFF, 0xFF, 0xFF, 0xFF}));  // a bad length the moment the reader starts
        ASSERT_TRUE(StepUntil([&] { c.Step(); }, [&] { return counts.disconnected > 0; })) << round;
        for (int i = 0; i < 3; ++i) c.Step();
        EXPECT_TRUE(c.IsStopped());
        EXPECT_EQ(counts.disconnected, 1);
    }
}

}  // namespace
}  // namespace Corvane::test
