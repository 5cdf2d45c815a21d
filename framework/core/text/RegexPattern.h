#pragma once
// A compiled regular expression (PCRE2, UTF-8, Unicode classes, \uXXXX
// escapes). A hyphen right after a class escape inside [...] is a literal,
// as the framework's patterns are written.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane {

class RegexPattern {
public:
    // Fails with std::invalid_argument for a pattern that does not compile.
    explicit RegexPattern(const std::string& pattern, bool dotAll = false);
    ~RegexPattern();
    RegexPattern(RegexPattern&&) noexcept;
    RegexPattern& operator=(RegexPattern&&) noexcept;

    // Whether the pattern matches anywhere in the text.
    bool IsMatch(std::string_view text) const;
    // Every non-overlapping match, in order.
    std::vector<std::string> Matches(std::string_view text) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Corvane
