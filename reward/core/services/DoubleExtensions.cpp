#include "reward/core/services/DoubleExtensions.h"

#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <span>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "reward/core/services/FrameConst.h"
#include "reward/core/services/RvSDK.h"

namespace Torvik::Bramble::RvSDK {
namespace {

constexpr int kNotCut = -1;

// One band: amounts below `below` show amount / `divisor`, cut to `cut`
// decimals (or not cut), with at most `decimals` decimals (trailing zeros
// dropped) and the suffix.
// The last band of a list takes every amount the others leave, not-a-number
// included.
struct Band {
    double below;
    double divisor;
    int cut;
    int decimals;
    std::string_view suffix;
};

constexpr double kAll = std::numeric_limits<double>::infinity();

constexpr Band kBands[] = {
    {1e-3, 1, kNotCut, 0, ""},  // zero and negative amounts too
    {1e-2, 1, 3, 3, ""},       {1e3, 1, 2, 2, ""},
    {1e6, 1e3, 2, 2, "K"},     {1e9, 1e6, 2, 2, "M"},
    {1e12, 1e9, 2, 2, "B"},    {1e15, 1e12, 2, 2, "T"},
    {1e18, 1e15, 2, 2, "Qa"},  {kAll, 1e18, kNotCut, 2, "Qi"},
};

// Below a million the rupiah shows whole amounts: cutting to no decimals is
// truncation there, as every such integer is exact in single precision.
constexpr Band kIDRBands[] = {
    {1, 1, kNotCut, 0, ""},
    {1e6, 1, 0, 0, ""},
    {1e9, 1e6, 2, 2, "jt"},
    {kAll, 1e9, 2, 2, "M"},
};

// Toward zero into 32 bits. Values outside saturate (not-a-number gives 0),
// as a phone's conversion does, with a warning: such amounts lie outside
// what the views show.
std::int32_t TruncateToInt32(double value) {
    constexpr double kMax = std::numeric_limits<std::int32_t>::max();
    constexpr double kMin = std::numeric_limits<std::int32_t>::min();
    if (value > -1 + kMin && value < 1 + kMax) return static_cast<std::int32_t>(value);
    engine::Log::Warningf("DoubleExtensions: {} does not fit the 32-bit cut; shown as its nearest", value);
    if (std::isnan(value)) return 0;
    return value > 0 ? std::numeric_limits<std::int32_t>::max() : std::numeric_limits<std::int32_t>::min();
}

// Cuts to `decimals` decimals: scaled in double precision, truncated into 32
// bits, divided in single precision. The quotient is a little off the
// decimal (0.28 widens to 0.2800000011920929), so the text rounds it to the
// band's decimals, which never adds a digit that was cut.
double Cut(double value, int decimals) {
    constexpr double kScales[] = {1, 10, 100, 1000};
    const double scale = kScales[decimals];
    const float whole = static_cast<float>(TruncateToInt32(value * scale));
    return static_cast<double>(whole / static_cast<float>(scale));
}

std::string Format(double amount, std::span<const Band> bands) {
    const Band* band = &bands.back();
    for (const Band& b : bands.first(bands.size() - 1)) {
        if (amount < b.below) {
            band = &b;
            break;
        }
    }
    double value = amount / band->divisor;
    if (band->cut != kNotCut) value = Cut(value, band->cut);
    // Without decimals, whole units cut toward zero (a negative zero shows as 0).
    if (band->decimals == 0) value = std::trunc(value) + 0.0;

    fmt::memory_buffer text;
    if (std::isnan(value))
        fmt::format_to(std::back_inserter(text), "NaN");  // the sign of a NaN differs by machine
    else
        fmt::format_to(std::back_inserter(text), "{:.{}f}", value, band->decimals);
    std::string_view shown(text.data(), text.size());
    if (band->decimals > 0 && std::isfinite(value)) {
        shown.remove_suffix(shown.size() - 1 - shown.find_last_not_of('0'));
        if (shown.back() == '.') shown.remove_suffix(1);
    }

    std::string out;
    out.reserve(shown.size() + band->suffix.size());
    out.append(shown).append(band->suffix);
    return out;
}

bool IsRupiah(const std::string& currency) {
    static const std::string& rupiah = RvSDK::Currencys().at("ID")[0];
    return currency == rupiah;
}

}  // namespace

std::string DoubleExtensions::ToCurrencyString(double amount, bool isAdjust) {
    const auto& login = FrameConst::loginInfo();
    if (isAdjust && login && IsRupiah(login->accountDto.currency)) return ToIDRString(amount);
    return Format(amount, kBands);
}

std::string DoubleExtensions::ToIDRString(double amount) {
    return Format(amount, kIDRBands);
}

}  // namespace Torvik::Bramble::RvSDK
