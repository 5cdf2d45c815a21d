#include "reward/core/services/DoubleExtensions.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "reward/core/services/FrameConst.h"
#include "reward/core/services/RvSDK.h"
#include "tests/support/EngineFixture.h"

namespace Torvik::Bramble::RvSDK::test {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct Case {
    double amount;
    const char* text;
};

class DoubleExtensionsTest : public test_support::EngineTest {
protected:
    static void LogInWithCurrency(const std::string& currency) {
        LoginInfo info;
        info.accountDto.currency = currency;
        FrameConst::loginInfo(info);
    }
};

TEST_F(DoubleExtensionsTest, BandsCutTheirDigitsAndShortenByThousands) {
    const Case cases[] = {
        // Whole units below a thousandth, cut toward zero, negative amounts included.
        {0, "0"},
        {0.0005, "0"},
        {0.000999, "0"},
        {-0.3, "0"},
        {-5.7, "-5"},
        // Three decimals below a hundredth, two from there.
        {0.001, "0.001"},
        {0.0099, "0.009"},
        {0.0099999, "0.009"},
        {0.01, "0.01"},
        // Cut in double precision, not rounded: 0.29 * 100 is 28.999...
        {0.29, "0.28"},
        {1.15, "1.14"},
        {5.6, "5.6"},
        {100.1, "100.1"},
        {12.5, "12.5"},
        {7, "7"},
        {999.999, "999.99"},
        // Thousands and up, each band from its first amount.
        {1000, "1K"},
        {1234.5, "1.23K"},
        {56789, "56.78K"},
        {999999.99, "999.99K"},
        {1e6, "1M"},
        {2.5e6, "2.5M"},
        {999999999, "999.99M"},
        {1e9, "1B"},
        {1e12, "1T"},
        {4.567e14, "456.7T"},
        {1e15, "1Qa"},
        // The last band is not cut: its format rounds.
        {1e18, "1Qi"},
        {1.239e18, "1.24Qi"},
        {2e21, "2000Qi"},
        {kNaN, "NaNQi"},
        {-kNaN, "NaNQi"},
        {kInfinity, "infQi"},
        {-kInfinity, "-inf"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DoubleExtensions::ToCurrencyString(c.amount, false), c.text) << c.amount;
        EXPECT_EQ(DoubleExtensions::ToCurrencyString(c.amount, true), c.text)
            << c.amount << " before a login";
    }
    EXPECT_EQ(log().lines().size(), 0u);
}

TEST_F(DoubleExtensionsTest, RupiahShowsWholeAmountsBelowAMillion) {
    const Case cases[] = {
        {0.99, "0"},
        {-3.5, "-3"},
        {1, "1"},
        {1.99, "1"},
        {12345.678, "12345"},
        {999999.9, "999999"},
        {1e6, "1jt"},
        {2.5e6, "2.5jt"},
        {999999999, "999.99jt"},
        {1e9, "1M"},
        {1234567890123, "1234.56M"},
    };
    for (const Case& c : cases) EXPECT_EQ(DoubleExtensions::ToIDRString(c.amount), c.text) << c.amount;
    EXPECT_EQ(log().lines().size(), 0u);
}

TEST_F(DoubleExtensionsTest, RupiahBeyondTheThirtyTwoBitCutSaturatesWithAWarning) {
    // 3e16 / 1e9 * 100 does not fit 32 bits: the cut holds at its largest
    // value, which single precision shows as 21474836.48 -> 21474836.
    EXPECT_EQ(DoubleExtensions::ToIDRString(3e16), "21474836M");
    EXPECT_EQ(log().Count(engine::LogType::Warning), 1);
    EXPECT_EQ(DoubleExtensions::ToIDRString(kNaN), "0M");
    EXPECT_EQ(log().Count(engine::LogType::Warning), 2);
}

TEST_F(DoubleExtensionsTest, TheAccountsCurrencyPicksTheRupiahOnlyWhenAdjusted) {
    const std::string rupiah = RvSDK::Currencys().at("ID")[0];
    struct CurrencyCase {
        const char* currency;  // nullptr: no login
        bool isAdjust;
        const char* text;
    };
    const CurrencyCase cases[] = {
        {nullptr, true, "999.99K"},
        {"USD", true, "999.99K"},
        {rupiah.c_str(), false, "999.99K"},
        {rupiah.c_str(), true, "999999"},
    };
    for (const CurrencyCase& c : cases) {
        if (c.currency)
            LogInWithCurrency(c.currency);
        else
            FrameConst::loginInfo(std::nullopt);
        EXPECT_EQ(DoubleExtensions::ToCurrencyString(999999.9, c.isAdjust), c.text)
            << (c.currency ? c.currency : "no login") << " " << c.isAdjust;
    }
    LogInWithCurrency(rupiah);
    EXPECT_EQ(DoubleExtensions::ToCurrencyString(2.5e6, true), "2.5jt");
    EXPECT_EQ(DoubleExtensions::ToCurrencyString(2.5e6, false), "2.5M");
}

}  // namespace
}  // namespace Torvik::Bramble::RvSDK::test
