/*
 * Turns a range of bits into a signed integer: GetNumeral copies the range into a false-filled
 * array, and ToNumeral packs that array, so both share one 32-bit limit.
 */
#include "platform/tools/BitArrayNumeral.h"

#include "engine/core/Log.h"

namespace Torvik::Bramble::Platform::BitArrayNumeral {

std::int32_t ToNumeral(const std::vector<bool>* array) {
    if (!array) {
        engine::Log::Error("BitArrayNumeral: no bit array");
        return 0;
    }
    if (array->size() > 32) {
        engine::Log::Errorf("BitArrayNumeral: {} bits do not fit in 32", array->size());
        return 0;
    }
    std::uint32_t bits = 0;
    // {true, false, true} sets 1 and then 4, giving 5.
    for (size_t i = 0; i < array->size(); ++i)
        if ((*array)[i]) bits |= std::uint32_t{1} << i;
    // Bit 31 becomes the sign: 32 true bits give -1, while 31 or fewer bits are never negative.
    return static_cast<std::int32_t>(bits);
}

std::int32_t GetNumeral(const std::vector<bool>& array, int startIndex, int bitLength) {
    std::vector<bool> copy(bitLength > 0 ? size_t(bitLength) : 0, false);
    for (size_t i = 0; i < copy.size(); ++i) {
        // Widened so that a start near the int limit cannot overflow; positions before 0 also stay
        // false.
        const long long at = static_cast<long long>(startIndex) + static_cast<long long>(i);
        if (at >= 0 && at < static_cast<long long>(array.size())) copy[i] = array[size_t(at)];
    }
    return ToNumeral(&copy);
}

}  // namespace Torvik::Bramble::Platform::BitArrayNumeral
