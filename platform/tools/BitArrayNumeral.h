#pragma once
// 32-bit signed integers read from bit arrays, bit 0 the least significant.

#include <cstdint>
#include <vector>

namespace Torvik::Bramble::Platform::BitArrayNumeral {

// 0 with an error line for no array or more than 32 bits.
std::int32_t ToNumeral(const std::vector<bool>* array);
// `bitLength` bits from `startIndex`; bits past the end read as 0.
std::int32_t GetNumeral(const std::vector<bool>& array, int startIndex, int bitLength);

}  // namespace Torvik::Bramble::Platform::BitArrayNumeral
