#pragma once
// A named group of declared record types: the code module a type belongs
// to (the framework's own types are in kFrameworkModule). Modules are kept
// in the order their first type was declared.

#include <string>
#include <vector>

namespace Corvane {

class RecordType;

inline constexpr const char* kFrameworkModule = "CorvaneCode";

class RecordModule {
public:
    explicit RecordModule(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    // By full name ("Corvane.ItemBase" or "Corvane::ItemBase"), else by plain
    // name (the first declared of that name); none when the module lacks it.
    const RecordType* GetType(const std::string& className) const;

    void Add(const RecordType* type) { types_.push_back(type); }

private:
    std::string name_;
    std::vector<const RecordType*> types_;
};

}  // namespace Corvane
