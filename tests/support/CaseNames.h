#pragma once
// Table cases with a `name` print as that name in test output, not as the
// bytes of the struct. Bring it into a test file's namespace with
// `using test_support::operator<<;` so that argument lookup finds it.

#include <ostream>
#include <string_view>

namespace test_support {

template <class Case>
requires requires(const Case& c) {
    std::string_view(c.name);
}
std::ostream& operator<<(std::ostream& os, const Case& c) {
    return os << std::string_view(c.name);
}

}  // namespace test_support
