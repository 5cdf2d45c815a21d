#pragma once
// Base of every row class of a configuration table. A row class derives
// from it, has a default constructor and publishes its fields:
//
//   struct ItemRow : BaseOrm {
//       int32_t id = 0;
//       std::string name;
//       // the public fields, the bases' included, for text tables
//       static std::vector<OrmField> TextFields();
//       // optional: every field of its own, then the bases', for binary
//       // tables read field by field
//       static std::vector<OrmField> BinaryFields();
//   };

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "framework/tools/tables/TableBinaryReader.h"

namespace Corvane {

// A colour of four bytes.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Color32&) const = default;
};

class BaseOrm {
public:
    virtual ~BaseOrm() = default;

    int32_t uniqueId = 0;
    static constexpr char commaChar = ',';
    static constexpr char uLineChar = '_';

    // Reads one record; row classes of the plain binary form override it.
    // Throws NotImplementedError("LoadBinary").
    virtual void LoadBinary(TableBinaryReader& br);
    // Resolves references after loading; the loader never calls it.
    virtual void LoadRelevance() {}
    virtual Color32 ConvertColor32(std::string_view value, char splitChar);
    virtual engine::Color ConvertColor(std::string_view value, char splitChar);
    virtual engine::Vector3 ConvertVector3(std::string_view value, char splitChar);
    virtual engine::Vector2 ConvertVector2(std::string_view value, char splitChar);
    virtual std::vector<std::string> SplitChar(std::string_view value, char splitChar, bool trimStartEnd);
};

}  // namespace Corvane
