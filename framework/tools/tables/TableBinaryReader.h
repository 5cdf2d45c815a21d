#pragma once
// Reads the binary form of the configuration tables: little-endian values
// from a byte array. Every read is bounded by the bytes that remain: a short
// read (a text's length prefix included) throws BinaryReadError before
// anything is allocated.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Corvane {

class BinaryReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TableBinaryReader {
public:
    explicit TableBinaryReader(std::string_view bytes) : bytes_(bytes) {}

    std::size_t Position() const { return pos_; }
    std::size_t Length() const { return bytes_.size(); }
    std::size_t Remaining() const { return bytes_.size() - pos_; }

    bool ReadBoolean();
    int16_t ReadInt16();
    int32_t ReadInt32();
    int64_t ReadInt64();
    float ReadSingle();
    double ReadDouble();
    // 96-bit magnitude (low, middle, high words), then flags: scale in bits
    // 16-23, sign in bit 31.
    long double ReadDecimal();
    // A 7-bit-group length prefix, low group first, then that many bytes.
    std::string ReadString();

private:
    uint64_t ReadLittleEndian(std::size_t count);
    uint32_t Read7BitLength();
    void Need(std::size_t count) const;

    std::string_view bytes_;
    std::size_t pos_ = 0;
};

}  // namespace Corvane
