#include "framework/tools/tables/TableBinaryReader.h"

#include <bit>
#include <cmath>

namespace Corvane {

void TableBinaryReader::Need(std::size_t count) const {
    if (count > Remaining())
        throw BinaryReadError("read of " + std::to_string(count) + " bytes at " + std::to_string(pos_) +
                              " passes the end (" + std::to_string(bytes_.size()) + " bytes)");
}

uint64_t TableBinaryReader::ReadLittleEndian(std::size_t count) {
    Need(count);
    uint64_t v = 0;
    for (std::size_t i = 0; i < count; ++i)
        v |= static_cast<uint64_t>(static_cast<unsigned char>(bytes_[pos_ + i])) << (8 * i);
    pos_ += count;
    return v;
}

bool TableBinaryReader::ReadBoolean() {
    return ReadLittleEndian(1) != 0;
}
int16_t TableBinaryReader::ReadInt16() {
    return static_cast<int16_t>(ReadLittleEndian(2));
}
int32_t TableBinaryReader::ReadInt32() {
    return static_cast<int32_t>(ReadLittleEndian(4));
}
int64_t TableBinaryReader::ReadInt64() {
    return static_cast<int64_t>(ReadLittleEndian(8));
}
float TableBinaryReader::ReadSingle() {
    return std::bit_cast<float>(static_cast<uint32_t>(ReadLittleEndian(4)));
}
double TableBinaryReader::ReadDouble() {
    return std::bit_cast<double>(ReadLittleEndian(8));
}

long double TableBinaryReader::ReadDecimal() {
    Need(16);
    const long double lo = static_cast<uint32_t>(ReadLittleEndian(4));
    const long double mid = static_cast<uint32_t>(ReadLittleEndian(4));
    const long double hi = static_cast<uint32_t>(ReadLittleEndian(4));
    const auto flags = static_cast<uint32_t>(ReadLittleEndian(4));
    const int scale = static_cast<int>((flags >> 16) & 0xFF);
    if (scale > 28) throw BinaryReadError("decimal scale " + std::to_string(scale) + " above 28");
    const long double word = 4294967296.0L;
    const long double magnitude = (hi * word + mid) * word + lo;
    const long double value = magnitude / std::pow(10.0L, scale);
    return (flags & 0x80000000u) ? -value : value;
}

uint32_t TableBinaryReader::Read7BitLength() {
    const std::size_t start = pos_;
    uint32_t length = 0;
    for (int shift = 0; shift < 35; shift += 7) {
        if (Remaining() == 0) {
            pos_ = start;
            throw BinaryReadError("length prefix at " + std::to_string(start) + " passes the end");
        }
        const auto b = static_cast<unsigned char>(bytes_[pos_++]);
        length |= static_cast<uint32_t>(b & 0x7F) << shift;
        if ((b & 0x80) == 0) return length;
    }
    pos_ = start;
    throw BinaryReadError("length prefix at " + std::to_string(start) + " is longer than five bytes");
}

std::string TableBinaryReader::ReadString() {
    const std::size_t start = pos_;
    const uint32_t length = Read7BitLength();
    if (length > Remaining()) {
        const std::size_t left = Remaining();
        pos_ = start;
        throw BinaryReadError("text of " + std::to_string(length) + " bytes at " + std::to_string(start) +
                              " is longer than the " + std::to_string(left) + " bytes left");
    }
    std::string text(bytes_.substr(pos_, length));
    pos_ += length;
    return text;
}

}  // namespace Corvane
