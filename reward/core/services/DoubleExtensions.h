#pragma once
// Money amounts as display text. Large amounts are shortened by bands of
// thousands and digits are always cut off, never rounded up; the Indonesian
// rupiah has bands of its own. The text is the same on every machine: no
// locale takes part.

#include <string>

namespace Torvik::Bramble::RvSDK {

class DoubleExtensions {
public:
    // With `isAdjust` and a login whose currency is the rupiah, the rupiah's
    // text; otherwise the general bands (K, M, B, T, Qa, Qi).
    static std::string ToCurrencyString(double amount, bool isAdjust);
    // The rupiah's bands: whole amounts below a million, then jt and M.
    static std::string ToIDRString(double amount);
};

}  // namespace Torvik::Bramble::RvSDK
