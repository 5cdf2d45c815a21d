#pragma once
// Process-wide instance of a plain class, created on first read of I():
//
//   class LevelManager : public Corvane::Singleton<LevelManager> {
//       friend class Corvane::Singleton<LevelManager>;
//       LevelManager() = default;   // private and parameterless
//   };
//   LevelManager::I().Foo();
//
// The class must be concrete and have a private parameterless constructor
// that Singleton<T> may call; otherwise reading I() throws SingletonError
// with the rule's message and the slot stays empty.

#include <memory>
#include <stdexcept>
#include <type_traits>

#include "framework/core/base/FrameworkResetHooks.h"

namespace Corvane {

class SingletonError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

inline constexpr const char* kSingletonAbstractMessage =
    "Class type must could be instantiated. Don't use abstract or interface";
inline constexpr const char* kSingletonNoConstructorMessage = "Constructor must empty";
inline constexpr const char* kSingletonNotPrivateMessage = "Constructor must be a private function";

namespace detail {
// Default-constructible exactly when T's parameterless constructor is
// reachable from a derived class (public or protected).
template <class T>
struct ConstructorProbe : T {};
}  // namespace detail

template <class T>
class Singleton {
public:
    // The instance, created on first read.
    static T& I() {
        if (!instance) {
            instance = Create();
            AddSingletonSlot(&Singleton::ResetSlot);
        }
        return *instance;
    }
    // Replaces the instance; null empties the slot.
    static void I(std::shared_ptr<T> value) { instance = std::move(value); }
    static bool HasInstance() { return instance != nullptr; }

    // Empties the slot; the next read of I() makes a new instance.
    void Destroy() { instance.reset(); }

protected:
    Singleton() = default;
    virtual ~Singleton() = default;

private:
    static std::shared_ptr<T> Create() {
        if constexpr (std::is_abstract_v<T>) {
            throw SingletonError(kSingletonAbstractMessage);
        } else if constexpr (std::is_default_constructible_v<T>) {
            // A public parameterless constructor is not one of the non-public ones.
            throw SingletonError(kSingletonNoConstructorMessage);
        } else if constexpr (!std::is_final_v<T> &&
                             std::is_default_constructible_v<detail::ConstructorProbe<T>>) {
            throw SingletonError(kSingletonNotPrivateMessage);
        } else if constexpr (requires { ::new T(); }) {
            return std::shared_ptr<T>(::new T());
        } else {
            throw SingletonError(kSingletonNoConstructorMessage);
        }
    }
    static void ResetSlot() { instance.reset(); }

    static inline std::shared_ptr<T> instance;
};

}  // namespace Corvane
