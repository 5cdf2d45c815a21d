#pragma once
// The four operations of the bridge to the phone's Java side that the
// framework's Android call helper uses. Each can fail with NativeBridgeError.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace Corvane {

class NativeBridgeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One argument of a Java call.
using BridgeValue = std::variant<std::int32_t, std::int64_t, float, double, bool, std::string>;

// A handle to a Java class or object; its text is what the log shows.
struct JavaHandle {
    std::string text;
    explicit operator bool() const { return !text.empty(); }
};

class NativeBridge {
public:
    virtual ~NativeBridge() = default;
    virtual JavaHandle OpenClass(const std::string& className) = 0;
    virtual JavaHandle GetStaticObjectField(const JavaHandle& javaClass, const std::string& field) = 0;
    virtual void CallVoid(const JavaHandle& object, const std::string& method,
                          const std::vector<BridgeValue>& args) = 0;
    virtual void CallStaticVoid(const JavaHandle& javaClass, const std::string& method,
                                const std::vector<BridgeValue>& args) = 0;
};

}  // namespace Corvane
