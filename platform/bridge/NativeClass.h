#pragma once
// The desktop's stand-in for the phone's native classes: named classes with
// static methods and static text fields, reached by name. A method takes a
// list of texts (JSON texts included) or text arrays and answers nothing, a
// flag, a 32-bit integer or a text. A missing class, field or method, and
// any error a method raises, reach the caller as an exception.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace Torvik::Bramble::Platform {

class NativeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One argument of a native call.
using NativeArg = std::variant<std::string, std::vector<std::string>>;
using NativeArgs = std::vector<NativeArg>;
// What a native method answers; monostate for nothing.
using NativeResult = std::variant<std::monostate, bool, std::int32_t, std::string>;

class NativeClass {
public:
    using Method = std::function<NativeResult(const NativeArgs&)>;

    // Creates the class under `name`, replacing one of that name.
    static std::shared_ptr<NativeClass> Define(const std::string& name);
    // Throws NativeError when no class has that name.
    static std::shared_ptr<NativeClass> Find(const std::string& name);
    // Drops every class.
    static void ResetForTests();

    explicit NativeClass(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

    void SetStaticMethod(const std::string& method, Method body);
    void SetStaticField(const std::string& field, std::string value);
    std::string GetStaticField(const std::string& field) const;
    NativeResult CallStatic(const std::string& method, const NativeArgs& args) const;

private:
    std::string name_;
    std::map<std::string, Method> methods_;
    std::map<std::string, std::string> fields_;
};

}  // namespace Torvik::Bramble::Platform
