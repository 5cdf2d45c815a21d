#pragma once
// A real TCP server on 127.0.0.1 for the network tests: takes one
// connection and reads and writes raw bytes. Every wait is bounded, so a
// fault fails the test instead of hanging it.

#include <asio.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

namespace Corvane::test {

constexpr auto kPatience = std::chrono::seconds(20);

class TcpTestPeer {
public:
    using Bytes = std::vector<std::uint8_t>;

    TcpTestPeer() : acceptor_(io_, asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {}

    std::uint16_t Port() const { return acceptor_.local_endpoint().port(); }
    // Takes the client's connection; false when none came.
    bool WaitAccepted() {
        return Run([this](auto done) { acceptor_.async_accept(socket_, done); });
    }
    // False when the bytes could not all be written.
    bool Write(const Bytes& bytes) {
        return Run([&](auto done) {
            asio::async_write(socket_, asio::buffer(bytes),
                              [done](const asio::error_code& ec, std::size_t) { done(ec); });
        });
    }
    bool WriteByteByByte(const Bytes& bytes) {
        socket_.set_option(asio::ip::tcp::no_delay(true));
        for (std::uint8_t b : bytes) {
            if (!Write({b})) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));  // pacing, so reads come apart
        }
        return true;
    }
    // Shorter than n when the bytes did not come.
    Bytes ReadExactly(std::size_t n) {
        Bytes out(n);
        std::size_t got = 0;
        Run([&](auto done) {
            asio::async_read(socket_, asio::buffer(out),
                             [&got, done](const asio::error_code& ec, std::size_t k) {
                                 got = k;
                                 done(ec);
                             });
        });
        out.resize(got);
        return out;
    }
    // Closes with a reset, so both reads and writes of the client fail.
    void Reset() {
        socket_.set_option(asio::socket_base::linger(true, 0));
        socket_.close();
    }

private:
    // Runs one operation to its end, or cancels it when patience runs out.
    template <class Start>
    bool Run(Start start) {
        asio::error_code result;
        bool finished = false;
        io_.restart();
        start([&](const asio::error_code& ec) {
            result = ec;
            finished = true;
        });
        io_.run_for(kPatience);
        if (!finished) {
            asio::error_code ignored;
            acceptor_.cancel(ignored);
            socket_.cancel(ignored);
            io_.restart();
            io_.run();
        }
        return !result;
    }

    asio::io_context io_;
    asio::ip::tcp::acceptor acceptor_;
    asio::ip::tcp::socket socket_{io_};
};

// A port on 127.0.0.1 that refuses connections: bound (without address
// reuse) but never listening, so no other process can take it meanwhile.
class RefusingPort {
public:
    RefusingPort() {
        socket_.open(asio::ip::tcp::v4());
        socket_.bind(asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    }
    std::uint16_t Port() const { return socket_.local_endpoint().port(); }

private:
    asio::io_context io_;
    asio::ip::tcp::socket socket_{io_};
};

// Calls step until the condition holds (false when patience runs out).
inline bool StepUntil(const std::function<void()>& step, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace Corvane::test
