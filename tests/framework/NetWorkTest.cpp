/*
 * Runs NetWork connections against a real TCP peer on the loopback address. An I/O thread receives
 * frames and queues them, and Step, called from the test's thread, runs the handlers and reports
 * connection changes. Tests therefore wait with StepUntil, and pass it an empty step when they
 * want to watch the queue fill without draining it. The cases cover the frame layout, the size and
 * queue bounds, and stopping or destroying a connection while data is still arriving.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <type_traits>

#include "FrameworkTest.h"
#include "TcpTestPeer.h"
#include "engine/core/Log.h"
#include "framework/core/net/Connection_AS.h"
#include "framework/core/net/NetWork.h"

namespace Corvane::test {
namespace {

// A connection with handlers for codes 7 and 8 that record the bodies, and
// for 9 that stops the connection.
class RecordingNetWork : public NetWork {
public:
    using NetWork::NetWork;
    std::vector<Bytes> received;
    std::atomic<int> disconnects{0};

protected:
    // The handlers capture this, so none may run once the object has begun to be destroyed.
    void InitialProtocol() override {
        RegisterMsg(7, "Seven", [this](const Bytes& body) { received.push_back(body); });
        RegisterMsg(8, "Eight", [this](const Bytes& body) { received.push_back(body); });
        RegisterMsg(9, "Stop", [this](const Bytes&) { StopNetWork(); });
    }
    void OnDisconnected(Connector& c) override {
        ++disconnects;
        NetWork::OnDisconnected(c);
    }
};

// Takes a moment to tear down, after the parts declared below it are gone.
struct SlowTeardown {
    ~SlowTeardown() { std::this_thread::sleep_for(std::chrono::milliseconds(50)); }
};

// Keeps the size of every code 7 message in a part of its own.
class SizeRecordingNetWork : public NetWork {
public:
    using NetWork::NetWork;

protected:
    void InitialProtocol() override {
        RegisterMsg(7, "Seven", [this](const Bytes& body) { sizes.push_back(body.size()); });
    }

private:
    // Members are destroyed in reverse order, so sizes goes first and the 50 ms sleep follows.
    // That leaves a wide gap in which a late handler call would write into a dead vector.
    SlowTeardown slow;
    std::vector<std::size_t> sizes;  // destroyed before slow
};

Bytes Frame(std::uint16_t code, const Bytes& body) {
    return NetWork::BuildFrame(code, body);
}
// Builds a header by hand, low byte first, so that a test can announce a length without sending a
// body. Length 8388605 with code 7 gives FD FF 7F 00 07 00.
Bytes Header(std::uint32_t length, std::uint16_t code) {
    return {static_cast<std::uint8_t>(length),       static_cast<std::uint8_t>(length >> 8),
            static_cast<std::uint8_t>(length >> 16), static_cast<std::uint8_t>(length >> 24),
            static_cast<std::uint8_t>(code),         static_cast<std::uint8_t>(code >> 8)};
}

class NetWorkTest : public FrameworkTest {
protected:
    void Connect(NetWork& net, TcpTestPeer& to) {
        net.StartNetWork("127.0.0.1", to.Port());
        ASSERT_TRUE(to.WaitAccepted());
        // An accepted socket is not enough: IsWorking turns true only as Step takes in the result
        // of the connection attempt.
        ASSERT_TRUE(StepUntil([&] { net.Step(); }, [&] { return net.IsWorking(); }));
    }
    void Connect(NetWork& net) { Connect(net, peer); }
    // Delivers log lines that are still pending, so that a check straight afterwards can see them.
    void Flush() { engine::Log::FlushPending(); }

    TcpTestPeer peer;
};

TEST_F(NetWorkTest, SendRpcPutsTheEmptyFrameOnTheWire) {
    Connection_AS& as = Connection_AS::Instance();
    Connect(as);
    Flush();
    EXPECT_TRUE(HasLog(engine::LogType::Info, "连接账号服务器成功"));
    EXPECT_TRUE(HasLog(engine::LogType::Info, "链接成功"));
    as.SendRPC(AsOpCode::Login);
    // The length field counts the body only: an empty body gives four zero bytes and then the code
    // 1, low byte first.
    EXPECT_EQ(peer.ReadExactly(6), (Bytes{0, 0, 0, 0, 1, 0}));
    as.SendRPC(AsOpCode::Chose_game_server, Bytes{0xAB});
    EXPECT_EQ(peer.ReadExactly(7), (Bytes{1, 0, 0, 0, 2, 0, 0xAB}));
}

TEST_F(NetWorkTest, FrameFedByteByByteArrivesOnce) {
    auto net = MakeNetWork<RecordingNetWork>();
    Connect(*net);
    const Bytes empty = Frame(8, {});
    Bytes bytes = Frame(7, {'a', 'b', 'c'});
    bytes.insert(bytes.end(), empty.begin(), empty.end());
    ASSERT_TRUE(peer.WriteByteByByte(bytes));
    ASSERT_TRUE(StepUntil([&] { net->Step(); }, [&] { return net->received.size() >= 2; }));
    // A few more steps would bring out a frame that was delivered twice.
    for (int i = 0; i < 5; ++i) net->Step();
    EXPECT_EQ(net->received, (std::vector<Bytes>{{'a', 'b', 'c'}, {}}));
}

TEST_F(NetWorkTest, LengthBoundOfTheReceiveBuffer) {
    auto net = MakeNetWork<RecordingNetWork>();
    Connect(*net);
    // This is the largest body that is accepted, four bytes short of 8 MiB; the next size up is
    // refused below.
    Bytes big = Header(8388604, 7);
    big.resize(big.size() + 8388604, 0x5A);
    ASSERT_TRUE(peer.Write(big));
    ASSERT_TRUE(StepUntil([&] { net->Step(); }, [&] { return !net->received.empty(); }));
    EXPECT_EQ(net->received[0].size(), 8388604u);
    EXPECT_TRUE(net->IsWorking());

    // Only the header is sent, so the refusal must come from the announced length, without waiting
    // for a body.
    ASSERT_TRUE(peer.Write(Header(8388605, 7)));
    ASSERT_TRUE(StepUntil([&] { net->Step(); }, [&] { return net->disconnects > 0; }));
    Flush();
    EXPECT_EQ(
        LogCount(engine::LogType::Warning, "读取数据包长度不合法（不大于0或者超出缓冲区长度）, 自动断开连接"),
        1);
    EXPECT_TRUE(HasLog(engine::LogType::Info, "断开链接"));
    EXPECT_FALSE(net->IsWorking());
}

TEST_F(NetWorkTest, AtMostFiveMessagesPerStep) {
    auto net = MakeNetWork<RecordingNetWork>();
    Connect(*net);
    Bytes seven;
    for (std::uint8_t i = 0; i < 7; ++i) {
        const Bytes f = Frame(7, {i});
        seven.insert(seven.end(), f.begin(), f.end());
    }
    ASSERT_TRUE(peer.Write(seven));
    // Nothing is stepped until all seven are queued; the first Step then takes five and the second
    // the remaining two.
    ASSERT_TRUE(StepUntil([] {}, [&] { return net->QueuedMessages() == 7; }));
    net->Step();
    EXPECT_EQ(net->received.size(), 5u);
    net->Step();
    ASSERT_EQ(net->received.size(), 7u);
    for (std::uint8_t i = 0; i < 7; ++i) EXPECT_EQ(net->received[i], Bytes{i});
}

TEST_F(NetWorkTest, StopWithFramesInFlightRunsNone) {
    auto net = MakeNetWork<RecordingNetWork>();
    Connect(*net);
    Bytes many;
    for (int i = 0; i < 2000; ++i) {
        const Bytes f = Frame(7, Bytes(100, 1));
        many.insert(many.end(), f.begin(), f.end());
    }
    std::jthread writer([&] { peer.Write(many); });  // fails when the client goes away mid-write
    ASSERT_TRUE(StepUntil([] {}, [&] { return net->QueuedMessages() > 0; }));
    net->StopNetWork();  // while the I/O thread is still receiving
    // Steps after the stop must not run frames that were already queued.
    for (int i = 0; i < 5; ++i) net->Step();
    writer.join();
    EXPECT_TRUE(net->received.empty());
    EXPECT_EQ(net->disconnects, 0);  // a stop reports no disconnection
}

// Makes n frames of six header bytes each, so 500000 of them come to 3000000 bytes.
Bytes EmptyFrames(int n) {
    Bytes out;
    for (int i = 0; i < n; ++i) {
        const Bytes f = Frame(7, {});
        out.insert(out.end(), f.begin(), f.end());
    }
    return out;
}

// While frames pour in, the subclass goes, its parts first: through its
// owner, and by a plain delete of what the owner gave up.
TEST_F(NetWorkTest, DestroyedSubclassIsNeverReachedByItsIoThread) {
    // Deleting through the owner stops the connection first and logs no error. The plain delete
    // skips that stop and must log exactly one.
    const struct {
        const char* way;
        void (*destroy)(NetWorkPtr<SizeRecordingNetWork>&);
        bool stoppedFirst;
    } cases[] = {
        {"the owner", [](NetWorkPtr<SizeRecordingNetWork>& net) { net.reset(); }, true},
        {"a plain delete", [](NetWorkPtr<SizeRecordingNetWork>& net) { delete net.release(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        TcpTestPeer to;
        auto net = MakeNetWork<SizeRecordingNetWork>();
        Connect(*net, to);
        const Bytes flood = EmptyFrames(500000);
        std::jthread writer([&] { to.Write(flood); });  // fails once the client is gone
        ASSERT_TRUE(StepUntil([] {}, [&] { return net->QueuedMessages() > 0; }));
        c.destroy(net);
        writer.join();
        Flush();
        EXPECT_EQ(log().Count(engine::LogType::Error), c.stoppedFirst ? 0 : 1);
        // Each way of destroying counts its errors from an empty log.
        log().Clear();
    }
}

// A connection is made only by MakeNetWork, into the NetWorkPtr that stops
// it before deleting it; the base alone is never destroyed from outside.
static_assert(!std::is_constructible_v<NetWork::Key>);
// A constructor is handed a key by reference; if it could copy the key, it could keep it and
// create further connections by itself.
static_assert(!std::is_copy_constructible_v<NetWork::Key>);
static_assert(!std::is_default_constructible_v<RecordingNetWork>);
static_assert(!std::is_default_constructible_v<Connection_AS>);
static_assert(!std::is_destructible_v<NetWork>);

// Connects in its constructor and then fails, after the start.
class FailingNetWork : public NetWork {
public:
    FailingNetWork(const Key& key, TcpTestPeer& peer) : NetWork(key) {
        StartNetWork("127.0.0.1", peer.Port());
        const bool accepted = peer.WaitAccepted();
        // Polls up to 2000 times with a pause of 1 ms, so a connection that never comes up ends in
        // the other exception text instead of a hang.
        for (int i = 0; accepted && i < 2000 && !IsWorking(); ++i) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        throw std::runtime_error(IsWorking() ? "set-up failed" : "no connection");
    }
};

TEST_F(NetWorkTest, DestroyingARunningConnectionIsAnError) {
    try {
        // The exception leaves the constructor before any NetWorkPtr owns the object, so the
        // owner's stop never happens and the base destructor meets a running connection.
        MakeNetWork<FailingNetWork>(peer);
        FAIL() << "the constructor returned";
    } catch (const std::runtime_error& e) {
        ASSERT_STREQ(e.what(), "set-up failed");
    }
    Flush();
    EXPECT_TRUE(
        HasLog(engine::LogType::Error, "NetWork destroyed while running; stop it before destroying it"));
    EXPECT_TRUE(peer.ReadExactly(1).empty());  // the connection was closed
}

// Stops itself when the connection attempt fails.
class GivingUpNetWork : public NetWork {
public:
    using NetWork::NetWork;

protected:
    void OnConnectFailed(Connector& c) override {
        NetWork::OnConnectFailed(c);
        StopNetWork();  // from inside the connector's Step
    }
};

TEST_F(NetWorkTest, StopFromAConnectionReport) {
    RefusingPort refusing;
    auto net = MakeNetWork<GivingUpNetWork>();
    net->StartNetWork("127.0.0.1", refusing.Port());
    ASSERT_TRUE(StepUntil([&] { net->Step(); }, [&] { return HasLog(engine::LogType::Info, "连接失败"); }));
    // One more Step after the stop checks that a stopped connection can still be stepped.
    net->Step();
    EXPECT_FALSE(net->IsWorking());
}

TEST_F(NetWorkTest, StopFromAMessageHandlerRunsNoFurtherMessage) {
    auto net = MakeNetWork<RecordingNetWork>();
    Connect(*net);
    // The stop frame comes first and the test waits until all four are queued. One Step could run
    // five messages, so only the stop can hold back the three that follow.
    Bytes frames = Frame(9, {});
    for (std::uint8_t i = 0; i < 3; ++i) {
        const Bytes f = Frame(7, {i});
        frames.insert(frames.end(), f.begin(), f.end());
    }
    ASSERT_TRUE(peer.Write(frames));
    ASSERT_TRUE(StepUntil([] {}, [&] { return net->QueuedMessages() == 4; }));
    net->Step();
    EXPECT_TRUE(net->received.empty());
    EXPECT_FALSE(net->IsWorking());
    EXPECT_EQ(net->QueuedMessages(), 0u);
}

// The frame loop pauses while a peer floods: the queue keeps to its bound
// and the peer is dropped.
TEST_F(NetWorkTest, QueuedMessagesKeepToTheirBound) {
    struct Flood {
        const char* name;
        std::size_t body;
        int frames;
        std::size_t bound;
    };
    // Empty frames fill the queue through the overhead charged for each message. Of the large ones
    // at most three fit: three bodies take 921600 of 1048576 bytes, and a fourth would go past the
    // bound.
    const Flood floods[] = {
        {"empty frames", 0, 100000, 64 << 10},
        {"large frames", 300 << 10, 12, 1 << 20},
    };
    for (const Flood& f : floods) {
        SCOPED_TRACE(f.name);
        TcpTestPeer flooder;
        auto net = MakeNetWork<RecordingNetWork>();
        // Set before connecting, so that the bound holds from the first frame on.
        net->SetMaxQueuedBytes(f.bound);
        Connect(*net, flooder);
        Bytes bytes;
        for (int i = 0; i < f.frames; ++i) {
            const Bytes frame = Frame(7, Bytes(f.body, 1));
            bytes.insert(bytes.end(), frame.begin(), frame.end());
        }
        std::jthread writer([&] { flooder.Write(bytes); });  // fails once the client is gone
        // Without any Step the queue never drains, so the I/O thread has to notice the bound and
        // drop the peer by itself.
        EXPECT_TRUE(StepUntil([] {},
                              [&] {
                                  Flush();
                                  return HasLog(engine::LogType::Warning,
                                                "接收消息队列超出上限, 自动断开连接");
                              }));
        EXPECT_LE(net->QueuedBytes(), f.bound);
        // One more message would not have fitted, so the peer was not dropped too early.
        EXPECT_GT(net->QueuedBytes() + f.body + Protocol::kMessageOverhead, f.bound);  // full
        EXPECT_EQ(net->QueuedBytes(), net->QueuedMessages() * (f.body + Protocol::kMessageOverhead));
        // The disconnection reaches the object only once it is stepped again.
        ASSERT_TRUE(StepUntil([&] { net->Step(); }, [&] { return net->disconnects > 0; }));
        writer.join();
        log().Clear();
    }
}

TEST_F(NetWorkTest, SendsFromSeveralPlacesArriveWholeAndInOrder) {
    auto net = MakeNetWork<RecordingNetWork>();
    Connect(*net);
    std::vector<Bytes> sent;
    // Each body is filled with its own index, so mixed or reordered sends would show up in the
    // bytes.
    for (std::uint8_t i = 0; i < 6; ++i)
        sent.push_back(Bytes(i % 2 ? 1 << 20 : 3, i));  // big and small bodies
    for (const Bytes& body : sent) net->SendRPC(7, body);
    for (const Bytes& body : sent) {
        const Bytes head = peer.ReadExactly(6);
        // The top byte is widened to unsigned first, because shifting it by 24 as an int could
        // reach the sign bit.
        const std::uint32_t length =
            head[0] | (head[1] << 8) | (head[2] << 16) | (std::uint32_t{head[3]} << 24);
        ASSERT_EQ(length, body.size());
        EXPECT_EQ(head[4], 7);
        EXPECT_EQ(peer.ReadExactly(length), body);
    }
}

TEST_F(NetWorkTest, UnknownCodeIsWarnedAndTheConnectionStays) {
    auto net = MakeNetWork<RecordingNetWork>();
    Connect(*net);
    ASSERT_TRUE(peer.Write(Frame(99, {1})));
    // This frame arrives only if the body of the unknown message was skipped exactly.
    ASSERT_TRUE(peer.Write(Frame(7, {2})));
    ASSERT_TRUE(StepUntil([&] { net->Step(); }, [&] { return !net->received.empty(); }));
    Flush();
    EXPECT_TRUE(HasLog(engine::LogType::Warning, "unknown protocol type:99"));
    EXPECT_TRUE(net->IsWorking());
}

TEST_F(NetWorkTest, ServerResetIsADisconnection) {
    auto net = MakeNetWork<RecordingNetWork>();
    Connect(*net);
    peer.Reset();
    ASSERT_TRUE(StepUntil(
        [&] {
            if (net->IsWorking()) net->SendRPC(7, Bytes(1000, 0));  // writes into the reset connection
            net->Step();
        },
        [&] { return net->disconnects > 0; }));
    EXPECT_FALSE(net->IsWorking());
}

}  // namespace
}  // namespace Corvane::test
