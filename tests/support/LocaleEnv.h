#pragma once
// Sets the process locale variables (LC_ALL, LC_MESSAGES, LANG; null
// unsets one, LANGUAGE is always unset) for the life of the object and puts
// them back afterwards.

#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace test_support {

class LocaleEnv {
public:
    LocaleEnv(const char* lcAll, const char* lcMessages, const char* lang) {
        const char* values[] = {nullptr, lcAll, lcMessages, lang};
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            if (const char* old = std::getenv(kNames[i])) saved_[i] = old;
            Set(kNames[i], values[i]);
        }
    }
    explicit LocaleEnv(const char* lang) : LocaleEnv(nullptr, nullptr, lang) {}
    ~LocaleEnv() {
        for (std::size_t i = 0; i < kNames.size(); ++i)
            Set(kNames[i], saved_[i] ? saved_[i]->c_str() : nullptr);
    }
    LocaleEnv(const LocaleEnv&) = delete;
    LocaleEnv& operator=(const LocaleEnv&) = delete;

private:
    static void Set(const char* name, const char* value) {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    static constexpr std::array<const char*, 4> kNames = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::array<std::optional<std::string>, 4> saved_;
};

}  // namespace test_support
