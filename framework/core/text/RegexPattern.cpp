#include "framework/core/text/RegexPattern.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <stdexcept>

namespace Corvane {
namespace {

// "[\w-.]": PCRE2 refuses a range that starts at a class escape; the
// patterns mean a literal hyphen there.
std::string EscapeHyphensAfterClassEscapes(const std::string& p) {
    std::string out;
    bool inClass = false;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const char c = p[i];
        if (c == '\\' && i + 1 < p.size()) {
            out += c;
            out += p[++i];
            const char e = p[i];
            const bool classEscape = e == 'w' || e == 'W' || e == 'd' || e == 'D' || e == 's' || e == 'S';
            if (inClass && classEscape && i + 2 < p.size() && p[i + 1] == '-' && p[i + 2] != ']') {
                out += "\\-";
                ++i;
            }
            continue;
        }
        if (c == '[' && !inClass) {
            inClass = true;
            out += c;
            if (i + 1 < p.size() && p[i + 1] == '^') out += p[++i];
            if (i + 1 < p.size() && p[i + 1] == ']') out += p[++i];
            continue;
        }
        if (c == ']' && inClass) inClass = false;
        out += c;
    }
    return out;
}

}  // namespace

struct RegexPattern::Impl {
    pcre2_code* code = nullptr;
    ~Impl() {
        if (code) pcre2_code_free(code);
    }
};

RegexPattern::RegexPattern(const std::string& pattern, bool dotAll) : impl_(std::make_unique<Impl>()) {
    const std::string p = EscapeHyphensAfterClassEscapes(pattern);
    int error = 0;
    PCRE2_SIZE offset = 0;
    uint32_t options = PCRE2_UTF | PCRE2_UCP | PCRE2_ALT_BSUX | PCRE2_MATCH_INVALID_UTF;
    if (dotAll) options |= PCRE2_DOTALL;
    impl_->code =
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>(p.data()), p.size(), options, &error, &offset, nullptr);
    if (!impl_->code) {
        PCRE2_UCHAR message[256];
        pcre2_get_error_message(error, message, sizeof(message));
        throw std::invalid_argument("bad pattern " + pattern + ": " + reinterpret_cast<char*>(message));
    }
}

RegexPattern::~RegexPattern() = default;
RegexPattern::RegexPattern(RegexPattern&&) noexcept = default;
RegexPattern& RegexPattern::operator=(RegexPattern&&) noexcept = default;

bool RegexPattern::IsMatch(std::string_view text) const {
    pcre2_match_data* md = pcre2_match_data_create_from_pattern(impl_->code, nullptr);
    const int rc =
        pcre2_match(impl_->code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), 0, 0, md, nullptr);
    pcre2_match_data_free(md);
    return rc >= 0;
}

std::vector<std::string> RegexPattern::Matches(std::string_view text) const {
    std::vector<std::string> out;
    pcre2_match_data* md = pcre2_match_data_create_from_pattern(impl_->code, nullptr);
    PCRE2_SIZE start = 0;
    while (start <= text.size()) {
        const int rc = pcre2_match(impl_->code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), start,
                                   0, md, nullptr);
        if (rc < 0) break;
        const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(md);
        out.emplace_back(text.substr(ov[0], ov[1] - ov[0]));
        start = ov[1] > ov[0] ? ov[1] : ov[1] + 1;
    }
    pcre2_match_data_free(md);
    return out;
}

}  // namespace Corvane
