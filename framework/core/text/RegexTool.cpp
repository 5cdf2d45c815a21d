#include "framework/core/text/RegexTool.h"

#include <list>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "framework/core/text/RegexPattern.h"

namespace Corvane {
namespace {

// The compiled patterns, most recently used first, at most
// kPatternCacheCapacity of them: the least recently used one goes first.
struct PatternCache {
    using Entry = std::pair<std::string, std::shared_ptr<const RegexPattern>>;
    std::list<Entry> order;
    std::unordered_map<std::string, std::list<Entry>::iterator> index;
    std::mutex lock;
};

PatternCache& Cache() {
    static PatternCache cache;
    return cache;
}

std::shared_ptr<const RegexPattern> Compiled(const std::string& pattern) {
    PatternCache& cache = Cache();
    std::lock_guard guard(cache.lock);
    if (auto it = cache.index.find(pattern); it != cache.index.end()) {
        cache.order.splice(cache.order.begin(), cache.order, it->second);
        return it->second->second;
    }
    auto compiled = std::make_shared<const RegexPattern>(pattern);  // throws for a bad pattern
    cache.order.emplace_front(pattern, compiled);
    cache.index[pattern] = cache.order.begin();
    if (cache.order.size() > RegexTool::kPatternCacheCapacity) {
        cache.index.erase(cache.order.back().first);
        cache.order.pop_back();
    }
    return compiled;
}

}  // namespace

const std::map<RegexTool::ERegexVerify, std::string>& RegexTool::dic() {
    static const std::map<ERegexVerify, std::string> table = {
        {ERegexVerify::IP, R"(\d+\.\d+\.\d+\.\d+)"},
        {ERegexVerify::QQ, R"([1-9][0-9]{4,})"},
        {ERegexVerify::ChinaPostalCode, R"([1-9]\d{5}(?!\d))"},
        {ERegexVerify::InternetURL, R"([a-zA-z]+://[^\s]* 或 ^http://([\w-]+\.)+[\w-]+(/[\w-./?%&=]*)?$)"},
        {ERegexVerify::Iphone, R"(^(13[0-9]|14[5|7]|15[0|1|2|3|5|6|7|8|9]|18[0|1|2|3|5|6|7|8|9])\d{8}$)"},
        {ERegexVerify::Email, R"(^\w+([-+.]\w+)*@\w+([-.]\w+)*\.\w+([-.]\w+)*$)"},
        {ERegexVerify::ChinaIdentity, R"(^\d{15}|\d{18}$)"},
        {ERegexVerify::Number, R"(^[0-9]*$)"},
        {ERegexVerify::Letter24, R"(^[A-Za-z]+$)"},
    };
    return table;
}

bool RegexTool::IsMatch(std::string_view text, const std::string& pattern) {
    return Compiled(pattern)->IsMatch(text);
}

std::size_t RegexTool::PatternCacheSize() {
    PatternCache& cache = Cache();
    std::lock_guard guard(cache.lock);
    return cache.order.size();
}

bool RegexTool::IsVerify(ERegexVerify kind, std::string_view text) {
    const auto it = dic().find(kind);
    if (it == dic().end())
        throw std::out_of_range("no pattern for kind " + std::to_string(static_cast<int>(kind)));
    const std::string& stored = it->second;
    const std::string orWord = " 或 ";
    const auto split = stored.find(orWord);
    if (split == std::string::npos) return IsMatch(text, stored);
    return IsMatch(text, stored.substr(0, split)) || IsMatch(text, stored.substr(split + orWord.size()));
}

bool RegexTool::IsChar(std::string_view text) {
    return IsMatch(text, "^'s'");
}
bool RegexTool::IsNumeric(std::string_view text) {
    return IsMatch(text, R"(^[+-]?\d*[.]?\d*$)");
}
bool RegexTool::IsNumericInteger(std::string_view text) {
    return IsMatch(text, R"(^\d+$)");
}
bool RegexTool::IsNumericDecimal(std::string_view text) {
    return IsMatch(text, R"(^\d+\.\d+$)");
}
bool RegexTool::IsNumericFloat(std::string_view text) {
    return IsMatch(text, R"(^\d+\.*\d*[fF]$)");
}
bool RegexTool::IsNumericDouble(std::string_view text) {
    return IsMatch(text, R"(^\d+\.*\d*[dD]$)");
}
bool RegexTool::IsNumberCount(std::string_view text, int count) {
    return IsMatch(text, "^\\d{" + std::to_string(count) + "}$");
}
bool RegexTool::IsChineseChar(std::string_view text) {
    return IsMatch(text, R"(^[\u4e00-\u9fa5]{0,}$)");
}
bool RegexTool::IsEnglishNumber(std::string_view text) {
    return IsMatch(text, R"(^[A-Za-z0-9]+$)");
}

}  // namespace Corvane
