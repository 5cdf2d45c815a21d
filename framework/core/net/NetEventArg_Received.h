#pragma once
// A received frame: the connector's receive buffer (message id, then body)
// and its valid length. Valid only while the receive handler runs.

#include <cstdint>

namespace Corvane {

class NetEventArg_Received {
public:
    NetEventArg_Received(const std::uint8_t* buffer, std::int32_t size) : buffer_(buffer), size_(size) {}
    const std::uint8_t* Buffer() const { return buffer_; }
    std::int32_t BufferSize() const { return size_; }

private:
    const std::uint8_t* buffer_;
    std::int32_t size_;
};

}  // namespace Corvane
