#include "framework/core/text/Language.h"

#include <stdexcept>

#include "framework/core/text/FormatError.h"
#include "framework/core/text/NumberText.h"

namespace Corvane {
namespace {

std::shared_ptr<Language::Table>& TableSlot() {
    static std::shared_ptr<Language::Table> table;
    return table;
}

}  // namespace

LanguageType Language::LanType = LanguageType::Chinese;

void Language::Init(std::shared_ptr<Table> table) {
    TableSlot() = std::move(table);
}

std::shared_ptr<Language::Table> Language::LanDic() {
    return TableSlot();
}

std::string Language::Lang(std::int32_t id, const std::vector<std::string>& args) {
    if (id == 0) return {};
    const auto& table = TableSlot();
    if (!table) throw std::logic_error("Language.Lang before Language.Init");
    const auto it = table->find(id);
    if (it == table->end()) return std::to_string(id);
    return args.empty() ? it->second : CompositeFormat(it->second, args);
}

std::string Language::CompositeFormat(const std::string& format, const std::vector<std::string>& args) {
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '{' && i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
        } else if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
            out += '}';
            ++i;
        } else if (c == '{') {
            const auto close = format.find('}', i);
            if (close == std::string::npos) throw FormatError("an unclosed placeholder in: " + format);
            const auto index = NumberText::ParseInt32(format.substr(i + 1, close - i - 1));
            if (!index || *index < 0) throw FormatError("a bad placeholder in: " + format);
            if (static_cast<std::size_t>(*index) >= args.size())
                throw FormatError("the placeholder {" + std::to_string(*index) +
                                  "} has no argument in: " + format);
            out += args[static_cast<std::size_t>(*index)];
            i = close;
        } else if (c == '}') {
            throw FormatError("a lone '}' in: " + format);
        } else {
            out += c;
        }
    }
    return out;
}

void Language::ResetForTests() {
    TableSlot().reset();
    LanType = LanguageType::Chinese;
}

}  // namespace Corvane
