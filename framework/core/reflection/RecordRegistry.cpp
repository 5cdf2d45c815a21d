/*
 * Owns the registered record types and the modules that group them, in two lists that only grow.
 * Add fills both, creating a module when its first type arrives; modules hold plain pointers to
 * types the first list owns. Lookups scan in registration order and return the first match or
 * null.
 */
#include "framework/core/reflection/RecordRegistry.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Corvane {
namespace {

// A function-local static is built on first use, which matters because registrations run from
// static initialisers, whose order across source files is not fixed.
std::vector<std::unique_ptr<RecordType>>& Types() {
    static std::vector<std::unique_ptr<RecordType>> types;
    return types;
}

std::vector<std::unique_ptr<RecordModule>>& ModuleList() {
    static std::vector<std::unique_ptr<RecordModule>> modules;
    return modules;
}

RecordModule* ModuleNamed(const std::string& name) {
    for (auto& m : ModuleList())
        if (m->Name() == name) return m.get();
    return nullptr;
}

}  // namespace

const RecordType& RecordRegistry::Add(std::unique_ptr<RecordType> type) {
    Types().push_back(std::move(type));
    // This pointer stays valid when the vector reallocates, since the unique_ptr moves and the
    // record does not.
    const RecordType* added = Types().back().get();
    RecordModule* module = ModuleNamed(added->Module());
    if (!module) module = ModuleList().emplace_back(std::make_unique<RecordModule>(added->Module())).get();
    module->Add(added);
    return *added;
}

// __cxa_demangle returns a malloc'd buffer that the caller must free, or null on failure, when the
// mangled name is kept; free accepts null.
std::string RecordRegistry::Demangle(const char* mangled) {
    int status = 0;
    char* out = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && out ? out : mangled;
    std::free(out);
    return name;
}

const RecordType* RecordRegistry::FindByFullName(const std::string& fullName) {
    const std::string wanted = RecordType::NormalisedFullName(fullName);
    for (auto& t : Types())
        if (t->FullName() == wanted) return t.get();
    return nullptr;
}

const RecordType* RecordRegistry::FindByName(const std::string& name) {
    for (auto& t : Types())
        if (t->Name() == name) return t.get();
    return nullptr;
}

const RecordType* RecordRegistry::FindByType(std::type_index type) {
    for (auto& t : Types())
        if (t->CppType() == type) return t.get();
    return nullptr;
}

std::vector<const RecordType*> RecordRegistry::All() {
    std::vector<const RecordType*> out;
    for (auto& t : Types()) out.push_back(t.get());
    return out;
}

std::vector<const RecordModule*> RecordRegistry::Modules() {
    std::vector<const RecordModule*> out;
    for (auto& m : ModuleList()) out.push_back(m.get());
    return out;
}

const RecordModule* RecordRegistry::FindModule(const std::string& name) {
    return ModuleNamed(name);
}

}  // namespace Corvane
