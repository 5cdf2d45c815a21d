#include "platform/bridge/KpLanguagesData.h"

#include "platform/web/RecordReader.h"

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
    return Torvik::Bramble::RvSDK::ReadRecordInto(row, out, "KpLanguagesData");
}

}  // namespace Halvard
