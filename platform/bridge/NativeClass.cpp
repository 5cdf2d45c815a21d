#include "platform/bridge/NativeClass.h"

namespace Torvik::Bramble::Platform {
namespace {

std::map<std::string, std::shared_ptr<NativeClass>>& Classes() {
    static std::map<std::string, std::shared_ptr<NativeClass>> classes;
    return classes;
}

}  // namespace

std::shared_ptr<NativeClass> NativeClass::Define(const std::string& name) {
    auto c = std::make_shared<NativeClass>(name);
    Classes()[name] = c;
    return c;
}

std::shared_ptr<NativeClass> NativeClass::Find(const std::string& name) {
    auto it = Classes().find(name);
    if (it == Classes().end()) throw NativeError("no native class " + name);
    return it->second;
}

void NativeClass::ResetForTests() {
    Classes().clear();
}

void NativeClass::SetStaticMethod(const std::string& method, Method body) {
    methods_[method] = std::move(body);
}

void NativeClass::SetStaticField(const std::string& field, std::string value) {
    fields_[field] = std::move(value);
}

std::string NativeClass::GetStaticField(const std::string& field) const {
    auto it = fields_.find(field);
    if (it == fields_.end()) throw NativeError("no static field " + field + " in " + name_);
    return it->second;
}

NativeResult NativeClass::CallStatic(const std::string& method, const NativeArgs& args) const {
    auto it = methods_.find(method);
    if (it == methods_.end()) throw NativeError("no static method " + method + " in " + name_);
    return it->second(args);
}

}  // namespace Torvik::Bramble::Platform
