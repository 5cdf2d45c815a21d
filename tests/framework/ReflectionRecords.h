#pragma once
// Declared records the reflection tests read and write.

#include <memory>
#include <string>
#include <vector>

#include "framework/core/reflection/RecordRegistry.h"

namespace Corvane::test {

struct VersionInfo {
    float Version = 0;
    std::string AssetPath;
    void Fields(RecordFields& f) { f.Field("Version", Version).Field("AssetPath", AssetPath); }
};
CORVANE_RECORD(VersionInfo)

struct BaseRecord {
    virtual ~BaseRecord() = default;
    std::int32_t id = 0;
    void Fields(RecordFields& f) { f.Field("id", id); }
};
CORVANE_RECORD(BaseRecord)

struct DerivedRecord : BaseRecord {
    std::string label;
    std::int16_t small = 0;
    std::vector<std::int32_t> numbers;
    std::shared_ptr<DerivedRecord> link;
    void Fields(RecordFields& f) {
        f.Field("label", label).Field("small", small).Field("numbers", numbers).Field("link", link);
    }
};
CORVANE_RECORD_DERIVED(DerivedRecord, BaseRecord)

// Shares some field names with DerivedRecord, lacks others.
struct OtherRecord {
    std::int32_t id = 0;
    std::string label;
    std::shared_ptr<OtherRecord> link;
    void Fields(RecordFields& f) { f.Field("id", id).Field("label", label).Field("link", link); }
};
CORVANE_RECORD(OtherRecord)

}  // namespace Corvane::test
