#pragma once
// One row of the reward layer's text table: a key and its text in twelve
// languages.

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/FieldVisitor.h"

#include "platform/bridge/ECountryCode.h"

namespace Halvard {

struct KpLanguagesData {
    std::string key;  // unique within the table
    std::string chinese;
    std::string english;  // also every country code without a column of its own
    std::string russian;
    std::string filipino;
    std::string korean;
    std::string malay;
    std::string portuguese;
    std::string japanese;
    std::string thai;
    std::string spanish;
    std::string indonesian;
    std::string vietnamese;

    const std::string& Key() const { return key; }
    const std::string& Chinese() const { return chinese; }
    const std::string& English() const { return english; }
    const std::string& Russian() const { return russian; }
    const std::string& Filipino() const { return filipino; }
    const std::string& Korean() const { return korean; }
    const std::string& Malay() const { return malay; }
    const std::string& Portuguese() const { return portuguese; }
    const std::string& Japanese() const { return japanese; }
    const std::string& Thai() const { return thai; }
    const std::string& Spanish() const { return spanish; }
    const std::string& Indonesian() const { return indonesian; }
    const std::string& Vietnamese() const { return vietnamese; }

    // The text of the column that a country code reads: the three Spanish
    // codes read `spanish`; English, EnglishB and any value outside the
    // enumeration read `english`.
    const std::string& TextForCountryCode(ECountryCode code) const;

    // A missing field stays empty; a field of the wrong type stays empty
    // after an error line. False on an error.
    static bool FromJson(const nlohmann::json& row, KpLanguagesData& out);

    void Fields(engine::FieldVisitor& v) {
        v.Field("key", key);
        v.Field("chinese", chinese);
        v.Field("english", english);
        v.Field("russian", russian);
        v.Field("filipino", filipino);
        v.Field("korean", korean);
        v.Field("malay", malay);
        v.Field("portuguese", portuguese);
        v.Field("japanese", japanese);
        v.Field("thai", thai);
        v.Field("spanish", spanish);
        v.Field("indonesian", indonesian);
        v.Field("vietnamese", vietnamese);
    }
};

}  // namespace Halvard
