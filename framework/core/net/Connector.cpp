/*
 * Runs one TCP connection across two threads that meet in a single atomic word of attempt number
 * and state. The owner's calls change that word and post socket work to the I/O thread, which
 * alone touches the socket, the read buffers and the write queue. Connecting starts a read loop
 * that alternates between head and body and hands each whole frame to OnReceived. Failures on
 * either thread only mark the word; the owner's next Step closes the socket and raises the report.
 * Each asynchronous completion carries its attempt number and gives up once the word has moved on.
 */
#include "framework/core/net/Connector.h"

#include <asio.hpp>

#include <deque>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "framework/core/net/NetTool.h"
#include "framework/core/tools/debug/QvDebug.h"

namespace Corvane {

using asio::ip::tcp;

struct Connector::Impl {
    // The work guard keeps run from returning while nothing is pending. The thread starts in the
    // body, after all the members it uses are constructed.
    explicit Impl(Connector& owner) : self(owner), work(asio::make_work_guard(io)) {
        thread = std::thread([this] { io.run(); });
    }

    // ---- on the owner's thread ---------------------------------------------

    bool OnIoThread() const { return std::this_thread::get_id() == thread.get_id(); }
    // Returns once no frame is being handed to OnReceived.
    void WaitForDelivery() { std::lock_guard wait(delivering); }

    // ---- on the I/O thread ------------------------------------------------

    bool Current(std::uint64_t attempt) const { return AttemptOf(self.m_eCurNetState.load()) == attempt; }
    // Frames of a dropped connection are neither delivered nor read further.
    bool Reading(std::uint64_t attempt) const {
        const std::uint64_t w = self.m_eCurNetState.load();
        return AttemptOf(w) == attempt && StateOf(w) != eNetState::NS_ConnectDropped;
    }

    // Errors of open and of the buffer options are not acted on here; the outcome is taken from
    // the connect's completion.
    void Connect(std::uint64_t attempt) {
        Close();
        self.m_TcpClient.emplace(io);
        asio::error_code ec;
        const tcp::endpoint endpoint(self.m_ServerIpAdd, static_cast<unsigned short>(self.m_nServerPort));
        self.m_TcpClient->open(endpoint.protocol(), ec);
        if (!ec) {
            self.m_TcpClient->set_option(asio::socket_base::receive_buffer_size(NetDefine::BUFFER_LENGTH),
                                         ec);
            self.m_TcpClient->set_option(asio::socket_base::send_buffer_size(NetDefine::BUFFER_LENGTH), ec);
        }
        self.m_TcpClient->async_connect(endpoint, [this, attempt](const asio::error_code& error) {
            if (!Current(attempt)) return;  // closed meanwhile
            // If a drop came first, both transitions fail, since neither finds NS_Connecting, and
            // the drop stands.
            if (!error &&
                self.Transition(attempt, eNetState::NS_Connecting, eNetState::NS_ConnectSuccessed)) {
                self.m_NetStream = &*self.m_TcpClient;
                // Reading starts before Step raises OnConnected, so a frame can reach OnReceived
                // ahead of that report.
                ReadHead(attempt);
                NetTool::Log("Connecting successed.");
            } else if (self.Transition(attempt, eNetState::NS_Connecting, eNetState::NS_ConnectFailed)) {
                NetTool::Log("Connecting failed.");
            }
        });
    }

    void ReadHead(std::uint64_t attempt) {
        self.m_BufferInfo = BufferInfo{NetDefine::HEAD_LEN_SIZE, 0};
        ReadMore(attempt, self.m_byHead, true);
    }

    // A read may return fewer bytes than asked for, so this repeats until the stage is full. If 3
    // of the 4 head bytes arrive, nReadSize is 3 and the next read asks for 1 byte at target + 3.
    void ReadMore(std::uint64_t attempt, std::uint8_t* target, bool headStage) {
        auto missing = static_cast<std::size_t>(self.m_BufferInfo.nBufferSize - self.m_BufferInfo.nReadSize);
        self.m_TcpClient->async_read_some(
            asio::buffer(target + self.m_BufferInfo.nReadSize, missing),
            [this, attempt, target, headStage](const asio::error_code& error, std::size_t n) {
                if (!Current(attempt)) return;
                if (error || n == 0) {
                    self._NetDrop(eNetError::NE_ReadEnd, attempt);
                    return;
                }
                self.m_BufferInfo.nReadSize += static_cast<std::int32_t>(n);
                if (self.m_BufferInfo.nReadSize < self.m_BufferInfo.nBufferSize)
                    return ReadMore(attempt, target, headStage);
                if (headStage) return HeadDone(attempt);
                BodyDone(attempt);
            });
    }

    void HeadDone(std::uint64_t attempt) {
        // The sum is done in 64 bits so that a length of 0xFFFFFFFF plus 2 stays 4294967297
        // instead of wrapping to 1 and passing the check. A head of 05 00 00 00 gives n = 7, the
        // id and five body bytes. The largest accepted body is 8388604 bytes, which keeps n within
        // the receive buffer.
        const std::uint64_t length =
            std::uint64_t{self.m_byHead[0]} | (std::uint64_t{self.m_byHead[1]} << 8) |
            (std::uint64_t{self.m_byHead[2]} << 16) | (std::uint64_t{self.m_byHead[3]} << 24);
        const std::uint64_t n = length + NetDefine::HEAD_OP_SIZE;
        if (n >= static_cast<std::uint64_t>(NetDefine::BUFFER_LENGTH)) {
            self._NetDrop(eNetError::NE_ReadBufferOverflow, attempt);
            return;
        }
        self.m_BufferInfo = BufferInfo{static_cast<std::int32_t>(n), 0};
        ReadMore(attempt, self.m_byReceiveBuf.data(), false);
    }

    // The lock lets CloseConnect on another thread wait for the handlers. Reading is tested before
    // each handler, so one that closes or drops the connection keeps the frame from the rest. The
    // next read starts only after they all return, because it reuses the same buffer.
    void BodyDone(std::uint64_t attempt) {
        {
            std::lock_guard lock(delivering);
            self.OnReceived.RaiseWhile(
                [this, attempt] { return Reading(attempt); }, self,
                NetEventArg_Received(self.m_byReceiveBuf.data(), self.m_BufferInfo.nBufferSize));
        }
        if (Reading(attempt)) ReadHead(attempt);
    }

    // Runs some time after SendToServer, so the attempt is checked again. Only a frame that finds
    // the queue empty starts a write; later ones wait for WriteFront to reach them.
    void Queue(std::uint64_t attempt, Bytes frame) {
        if (!Current(attempt) || !self.m_TcpClient) return;
        writes.push_back(std::move(frame));
        if (writes.size() == 1) WriteFront(attempt);
    }

    // One write in flight; the next starts when it completes.
    void WriteFront(std::uint64_t attempt) {
        // The buffer only refers to the front frame's bytes, so the frame stays queued until its
        // write completes. Appending to a deque does not move it.
        asio::async_write(*self.m_TcpClient, asio::buffer(writes.front()),
                          [this, attempt](const asio::error_code& error, std::size_t) {
                              // Must come before pop_front: after a close the queue is empty or
                              // holds a newer attempt's frames.
                              if (!Current(attempt)) return;
                              if (error) {
                                  QvDebug::LogError(error.message());
                                  self._NetDrop(eNetError::NE_WriteException, attempt);
                                  return;
                              }
                              writes.pop_front();
                              if (!writes.empty()) WriteFront(attempt);
                          });
    }

    // Operations still pending complete later with an error and are ignored by their attempt
    // check. Calling this again with no socket does no harm.
    void Close() {
        writes.clear();
        if (self.m_TcpClient) {
            asio::error_code ignored;
            self.m_TcpClient->close(ignored);
            self.m_NetStream = nullptr;
            self.m_TcpClient.reset();
        }
    }

    Connector& self;
    asio::io_context io;
    asio::executor_work_guard<asio::io_context::executor_type> work;
    std::thread thread;
    std::deque<Bytes> writes;
    std::mutex delivering;  // held while a frame is handed to OnReceived
};

// The address and port are checked before Impl is made, so a throw leaves no running thread
// behind.
Connector::Connector(const std::string& address, std::int32_t port)
    : m_nServerPort(port),
      m_eCurNetState(Word(0, eNetState::NS_None)),
      m_byReceiveBuf(static_cast<std::size_t>(NetDefine::BUFFER_LENGTH)) {
    asio::error_code ec;
    m_ServerIpAdd = asio::ip::make_address(address, ec);
    if (ec) throw std::invalid_argument("not a numeric IP address: " + address);
    if (port < 0 || port > 65535) throw std::invalid_argument("not a port: " + std::to_string(port));
    impl_ = std::make_unique<Impl>(*this);
}

// The new attempt number silences pending completions, and the posted Close ends them. Releasing
// the work guard then lets run return, and the join ensures that nothing on the I/O thread still
// uses the members when they are destroyed.
Connector::~Connector() {
    m_eCurNetState.store(Word(AttemptOf(m_eCurNetState.load()) + 1, eNetState::NS_None));
    asio::post(impl_->io, [impl = impl_.get()] { impl->Close(); });
    impl_->work.reset();
    impl_->thread.join();
}

eNetState Connector::NetState() const {
    return StateOf(m_eCurNetState.load());
}

// Attempt 3 in NS_Connecting is 3 * 256 + 2 = 770, and success makes it 772. If a close has
// already moved the word to 1025 (attempt 4, NS_None), the exchange fails and changes nothing.
bool Connector::Transition(std::uint64_t attempt, eNetState from, eNetState to) {
    std::uint64_t expected = Word(attempt, from);
    return m_eCurNetState.compare_exchange_strong(expected, Word(attempt, to));
}

void Connector::StartConnect() {
    std::uint64_t w = m_eCurNetState.load();
    if (StateOf(w) != eNetState::NS_None) {
        NetTool::LogWarning("Can not connect, because the netstate is" + ToString(StateOf(w)));
        return;
    }
    const std::uint64_t attempt = AttemptOf(w) + 1;
    if (!m_eCurNetState.compare_exchange_strong(w, Word(attempt, eNetState::NS_Connecting))) return;
    NetTool::Log("Connect to " + Address() + ":" + std::to_string(m_nServerPort));
    BeginConnect(attempt);
}

void Connector::BeginConnect(std::uint64_t attempt) {
    asio::post(impl_->io, [impl = impl_.get(), attempt] {
        // A close between the post and this call makes the attempt stale, and then no socket is
        // opened.
        if (impl->Current(attempt)) impl->Connect(attempt);
    });
}

// Raises no report itself, and the socket may still be open on return, as its close is only
// posted.
void Connector::CloseConnect() {
    const std::uint64_t w = m_eCurNetState.load();
    if (StateOf(w) == eNetState::NS_None) {
        NetTool::LogWarning("There's no connection to close!");
        return;
    }
    // A new attempt number: completions of the closed one are ignored.
    m_eCurNetState.store(Word(AttemptOf(w) + 1, eNetState::NS_None));
    NetTool::Log("Close connection from " + Address() + ":" + std::to_string(m_nServerPort));
    asio::post(impl_->io, [impl = impl_.get()] { impl->Close(); });
    // A frame being delivered on the I/O thread ends before the close
    // returns; later ones see the new attempt. From a receive handler itself
    // there is nothing to wait for.
    if (!impl_->OnIoThread()) impl_->WaitForDelivery();
}

// Handles one state per call. Failed and dropped connections are closed before the report is
// raised, so a handler finds NS_None and may call StartConnect at once.
void Connector::Step() {
    const std::uint64_t w = m_eCurNetState.load();
    const std::uint64_t attempt = AttemptOf(w);
    switch (StateOf(w)) {
        case eNetState::NS_None:
        case eNetState::NS_Connecting:
        case eNetState::NS_Working:
            break;
        case eNetState::NS_ConnectFailed:
            CloseConnect();
            OnConnectFailed.Raise(*this);
            break;
        case eNetState::NS_ConnectSuccessed:
            // Fails when a drop came first; the next Step reports it.
            if (Transition(attempt, eNetState::NS_ConnectSuccessed, eNetState::NS_Working))
                OnConnected.Raise(*this);
            break;
        case eNetState::NS_ConnectDropped:
            CloseConnect();
            OnDisconnected.Raise(*this);
            break;
        case eNetState::NS_AgaionConnect: {
            const std::uint64_t next = attempt + 1;
            std::uint64_t expected = w;
            if (m_eCurNetState.compare_exchange_strong(expected, Word(next, eNetState::NS_Connecting)))
                BeginConnect(next);
            break;
        }
        default:
            NetTool::LogError("unreachable..");
            break;
    }
}

// A send outside NS_Working, even while still connecting, marks the attempt dropped instead of
// holding the frame back.
void Connector::SendToServer(Bytes frame) {
    const std::uint64_t w = m_eCurNetState.load();
    const std::uint64_t attempt = AttemptOf(w);
    if (StateOf(w) != eNetState::NS_Working) {
        _NetDrop(eNetError::NE_OutOfWorking, attempt);
        return;
    }
    // Signed, so a 3-byte frame gives -1 and is refused rather than wrapping to a huge size. A
    // frame with an empty body gives 2, the smallest accepted.
    const auto idAndBody = static_cast<std::int64_t>(frame.size()) - NetDefine::HEAD_LEN_SIZE;
    if (idAndBody < NetDefine::HEAD_OP_SIZE || idAndBody >= NetDefine::BUFFER_LENGTH) {
        _NetDrop(eNetError::NE_WriteBufferOverflow, attempt);
        return;
    }
    asio::post(impl_->io, [impl = impl_.get(), attempt, frame = std::move(frame)]() mutable {
        impl->Queue(attempt, std::move(frame));
    });
}

// Leaves stopped, failed and already dropped connections alone, which _NetDrop by itself would not
// do for the first two.
void Connector::Drop(eNetError reason) {
    const std::uint64_t w = m_eCurNetState.load();
    switch (StateOf(w)) {
        case eNetState::NS_Connecting:
        case eNetState::NS_ConnectSuccessed:
        case eNetState::NS_Working:
            _NetDrop(reason, AttemptOf(w));
            break;
        default:
            break;
    }
}

// Changes only the state word, so it can run on either thread; the socket is closed when Step sees
// the drop.
void Connector::_NetDrop(eNetError reason, std::uint64_t attempt) {
    std::uint64_t w = m_eCurNetState.load();
    if (AttemptOf(w) != attempt) return;  // a completion of a closed attempt
    if (const std::string line = DropWarning(reason); !line.empty()) QvDebug::LogWarning(line);
    // A failed exchange reloads w. If Step has just moved the state to NS_Working, the loop tries
    // again with that value; if a close changed the attempt, it ends.
    while (AttemptOf(w) == attempt && StateOf(w) != eNetState::NS_ConnectDropped) {
        if (m_eCurNetState.compare_exchange_weak(w, Word(attempt, eNetState::NS_ConnectDropped))) break;
    }
}

}  // namespace Corvane
