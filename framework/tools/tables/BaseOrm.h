#pragma once
// Base of every row class of a configuration table. A row class derives
// from it, has a default constructor and declares its fields, its own
// first, then the bases' it wants (text tables need a column for each;
// binary tables read field by field read them in this order):
//
//   struct ItemRow : BaseOrm {
//       int32_t id = 0;
//       std::string name;
//       void Fields(engine::FieldVisitor& v) {
//           v.Field("id", id);
//           v.Field("name", name);
//           v.Field("uniqueId", uniqueId);
//       }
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
