/*
 * Each type lists its fields in Fields(), which gives the visitor a name and a reference to the
 * live member, so one listing serves both reading and writing. The macro after the type declares
 * it as a record, with its base where it has one. Unit and Hero also have a static Members() for
 * markers, static fields, properties and methods. The tests spell out names, order and initial
 * values, so a change here breaks their expected texts.
 */
#pragma once
// Declared records the reflection tests read and write.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/reflection/RecordRegistry.h"

namespace Corvane::test {

struct VersionInfo {
    float Version = 0;
    std::string AssetPath;
    void Fields(engine::FieldVisitor& f) {
        f.Field("Version", Version);
        f.Field("AssetPath", AssetPath);
    }
};
CORVANE_RECORD(VersionInfo)

struct BaseRecord {
    // Makes the type polymorphic, which finding DerivedRecord behind a BaseRecord reference
    // depends on.
    virtual ~BaseRecord() = default;
    std::int32_t id = 0;
    void Fields(engine::FieldVisitor& f) { f.Field("id", id); }
};
CORVANE_RECORD(BaseRecord)

struct DerivedRecord : BaseRecord {
    std::string label;
    // Int16 is the type SetFieldValue refuses as not common, so widening this field would defeat
    // that test.
    std::int16_t small = 0;
    std::vector<std::int32_t> numbers;
    // Can form cycles of owning pointers; whoever builds one has to reset a link.
    std::shared_ptr<DerivedRecord> link;
    // Names just the fields added here; id comes in through the base named in the macro below.
    void Fields(engine::FieldVisitor& f) {
        f.Field("label", label);
        f.Field("small", small);
        f.Field("numbers", numbers);
        f.Field("link", link);
    }
};
CORVANE_RECORD_DERIVED(DerivedRecord, BaseRecord)

// Shares some field names with DerivedRecord, lacks others.
struct OtherRecord {
    std::int32_t id = 0;
    std::string label;
    // Points to its own type, so a clone from DerivedRecord has to convert the linked record as
    // well.
    std::shared_ptr<OtherRecord> link;
    void Fields(engine::FieldVisitor& f) {
        f.Field("id", id);
        f.Field("label", label);
        f.Field("link", link);
    }
};
CORVANE_RECORD(OtherRecord)

// Markers; a Tagged is also a Marked.
struct Marked : Attribute {};
struct Tagged : Marked {};
struct Other : Attribute {};

// A type with declared members and a class marker.
struct Unit {
    virtual ~Unit() = default;
    std::int32_t level = 1;
    void Fields(engine::FieldVisitor& f) { f.Field("level", level); }
    std::int32_t GetLevel() const { return level; }
    void SetLevel(std::int32_t l) { level = l; }
    std::string Describe() const { return "level " + std::to_string(level); }
    // Being a member, it can bind the private levelCap by reference.
    static void Members(RecordMembers<Unit>& m) {
        m.Marker<Marked>()
            .StaticField("levelCap", levelCap)
            .Property("Level", &Unit::GetLevel, &Unit::SetLevel)
            .Method("Describe", &Unit::Describe);
    }

private:
    // Registered without an access argument, unlike Hero's shown. Lookups on Hero and Recruit must
    // not reach it.
    static inline std::int32_t levelCap = 99;
};
CORVANE_RECORD(Unit)

struct Hero : Unit {
    std::int32_t hp = 10;
    std::string name;
    void Fields(engine::FieldVisitor& f) {
        f.Field("hp", hp);
        f.Field("name", name);
    }
    std::string GetName() const { return name; }
    void SetName(const std::string& n) { name = n; }
    std::int32_t GetHp() const { return hp; }
    // Returns the new total, so a call by name has a result to show: 10 and 4 give 14.
    std::int32_t Heal(std::int32_t by) { return hp += by; }
    void Reset() { hp = 0; }
    std::int32_t Hidden() { return -1; }  // not declared
    static inline std::int32_t shown = 0;
    static std::int32_t Created() { return created; }
    // Hp gets no setter, which makes it read-only, and shown is registered as public so that the
    // static field lookup passes it over.
    static void Members(RecordMembers<Hero>& m) {
        m.Marker<Other>()
            .FieldMarkers<Tagged>("hp")
            .StaticField("created", created)
            .StaticField("shown", shown, Access::Public)
            .Property("Name", &Hero::GetName, &Hero::SetName)
            .Property("Hp", &Hero::GetHp)
            .Method("Heal", &Hero::Heal)
            .Method("Reset", &Hero::Reset);
    }

private:
    static inline std::int32_t created = 0;
};
CORVANE_RECORD_DERIVED(Hero, Unit)

// Declares no members of its own: Unit's declaration does not count for it.
struct Recruit : Unit {
    // Adds no fields, so level from Unit is all a Recruit has.
    void Fields(engine::FieldVisitor&) {}
};
CORVANE_RECORD_DERIVED(Recruit, Unit)

// Arrays and maps of texts, numbers and records.
struct Squad {
    std::array<std::string, 2> names{"a", "b"};
    std::array<std::int32_t, 2> ranks{1, 2};
    std::array<VersionInfo, 1> versions{};
    std::map<std::string, VersionInfo> byKey;
    std::map<std::int32_t, std::string> byRank;
    void Fields(engine::FieldVisitor& f) {
        f.Field("names", names);
        f.Field("ranks", ranks);
        f.Field("versions", versions);
        f.Field("byKey", byKey);
        f.Field("byRank", byRank);
    }
};
CORVANE_RECORD(Squad)

}  // namespace Corvane::test
