#pragma once
// The framework's table of display texts by numeric id, with optional
// composite-format arguments ({0}, {1}, ...).

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace Corvane {

enum class LanguageType : std::int32_t { Chinese = 0 };

class Language {
public:
    using Table = std::map<std::int32_t, std::string>;

    static LanguageType LanType;

    // Makes the given map the table (shared, not copied).
    static void Init(std::shared_ptr<Table> table);
    static std::shared_ptr<Table> LanDic();

    // Id 0: empty; an id not in the table: the id as text; with arguments
    // the table's text is a composite format. std::logic_error before Init
    // (except for id 0); FormatError for a placeholder without an argument.
    static std::string Lang(std::int32_t id, const std::vector<std::string>& args = {});
    template <class... Args>
    requires(sizeof...(Args) > 0) static std::string Lang(std::int32_t id, const Args&... args) {
        return Lang(id, std::vector<std::string>{ToText(args)...});
    }

    // Fills "{0}"-style placeholders ("{{" and "}}" are braces).
    static std::string CompositeFormat(const std::string& format, const std::vector<std::string>& args);

    static void ResetForTests();

private:
    template <class T>
    static std::string ToText(const T& v) {
        if constexpr (std::is_convertible_v<const T&, std::string>)
            return std::string(v);
        else
            return fmt::format("{}", v);
    }
};

}  // namespace Corvane
