#include "platform/bridge/KpLanguagesData.h"

#include "platform/bridge/KpTableFields.h"

namespace Halvard {

const std::string& KpLanguagesData::TextForCountryCode(ECountryCode code) const {
    using enum ECountryCode;
    switch (code) {
        case Russian:
            return russian;
        case Filipino:
            return filipino;
        case Korean:
            return korean;
        case Malay:
            return malay;
        case Portuguese:
            return portuguese;
        case Japanese:
            return japanese;
        case Thai:
            return thai;
        case Spanish:
        case SpanishB:
        case SpanishC:
            return spanish;
        case Indonesian:
            return indonesian;
        case Vietnamese:
            return vietnamese;
        case Chinese:
            return chinese;
        default:
            return english;
    }
}

bool KpLanguagesData::FromJson(const nlohmann::json& row, KpLanguagesData& out) {
    using R = KpLanguagesData;
    static const std::pair<const char*, std::string R::*> fields[] = {
        {"key", &R::key},
        {"chinese", &R::chinese},
        {"english", &R::english},
        {"russian", &R::russian},
        {"filipino", &R::filipino},
        {"korean", &R::korean},
        {"malay", &R::malay},
        {"portuguese", &R::portuguese},
        {"japanese", &R::japanese},
        {"thai", &R::thai},
        {"spanish", &R::spanish},
        {"indonesian", &R::indonesian},
        {"vietnamese", &R::vietnamese},
    };
    return detail::ReadTextFields(row, out, fields, "KpLanguagesData");
}

}  // namespace Halvard
