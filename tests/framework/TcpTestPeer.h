#pragma once
// A real TCP server on 127.0.0.1 for the network tests: accepts one
// connection in the background and reads and writes raw bytes.

#include <asio.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <thread>
#include <vector>

namespace Corvane::test {

class TcpTestPeer {
public:
    using Bytes = std::vector<std::uint8_t>;

    TcpTestPeer() : acceptor_(io_, asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {
        accepted_ = std::async(std::launch::async, [this] {
            asio::error_code ec;
            acceptor_.accept(socket_, ec);
            return !ec;
        });
    }
    ~TcpTestPeer() {
        asio::error_code ec;
        acceptor_.close(ec);
        if (accepted_.valid()) accepted_.wait();
        socket_.close(ec);
    }

    std::uint16_t Port() const { return acceptor_.local_endpoint().port(); }
    bool WaitAccepted() { return accepted_.get(); }

    void Write(const Bytes& bytes) { asio::write(socket_, asio::buffer(bytes)); }
    void WriteByteByByte(const Bytes& bytes) {
        socket_.set_option(asio::ip::tcp::no_delay(true));
        for (std::uint8_t b : bytes) {
            asio::write(socket_, asio::buffer(&b, 1));
            std::this_thread::sleep_for(std::chrono::milliseconds(1));  // pacing, so reads come apart
        }
    }
    Bytes ReadExactly(std::size_t n) {
        Bytes out(n);
        asio::read(socket_, asio::buffer(out));
        return out;
    }
    // Closes with a reset, so both reads and writes of the client fail.
    void Reset() {
        socket_.set_option(asio::socket_base::linger(true, 0));
        socket_.close();
    }

private:
    asio::io_context io_;
    asio::ip::tcp::acceptor acceptor_;
    asio::ip::tcp::socket socket_{io_};
    std::future<bool> accepted_;
};

// Calls step until the condition holds (false after a generous deadline,
// so a fault fails the test instead of hanging it).
inline bool StepUntil(const std::function<void()>& step, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace Corvane::test
