/*
 * Chooses one of a row's texts by country code, and fills a row from JSON through a list that
 * pairs names with members.
 */
#include "game/localization/KpLanguagesData.h"

#include "game/localization/KpTableFields.h"

namespace game {

// The result refers to a member of this row, so it must not be used after the row is gone.
const std::string& KpLanguagesData::TextForCountryCode(int code) const {
    switch (code) {
        case 1:
            return russian;
        case 2:
            return filipino;
        case 3:
            return korean;
        case 4:
            return malay;
        case 5:
            return portuguese;
        case 6:
            return japanese;
        case 7:
            return thai;
        case 8:
        case 9:
        case 10:
            return spanish;
        case 11:
            return indonesian;
        case 12:
            return vietnamese;
        case 13:
            return chinese;
        // Codes outside 1 to 13, such as 0 or a negative one, get the English text.
        default:
            return english;
    }
}

bool KpLanguagesData::FromJson(const nlohmann::json& row, KpLanguagesData& out) {
    using R = KpLanguagesData;
    // Each name is the JSON key read into the member beside it. A new language needs an entry here
    // and a case in TextForCountryCode.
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

}  // namespace game
