#pragma once
// A developer's sample for an inspector tool: settings of many value kinds,
// nested records and one logging method per kind. Placed in a scene by
// hand; the game never places it.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace Corvane {

class TestInspectorNodeCode : public engine::Component {
    ENGINE_COMPONENT(TestInspectorNodeCode)
public:
    struct InspectorTestNodeC {
        std::int32_t intValue = 100;
        float floatValue = 100.0f;
        std::int32_t GetIntA() const { return intValue + 20; }
        void Run4() const;
    };

    struct InspectorTestNodeB {
        std::int32_t intValue = 100;
        float floatValue = 100.0f;
        InspectorTestNodeC child;
        std::int32_t GetIntA() const { return intValue + 20; }
        void Run2() const;
        void Run3() const;
    };

    void Fields(engine::FieldVisitor& v) override;

    std::int32_t GetIntA() const { return intA + 20; }

    void Add(bool value);
    void Add(float value);
    void Add(std::int32_t a, std::int32_t b);
    void Add(char value);
    void Add(const std::string& value);
    // A literal is text, not a bool.
    void Add(const char* value) { Add(std::string(value)); }
    void Add(double value);
    void Add(std::int32_t value);
    void Run1();

    std::int32_t intA = 10;
    float intB = 10.0f;
    char cA = 'A';
    double doubleA = 10.0;
    std::uint8_t byteA = 255;
    bool boolA = true;
    InspectorTestNodeB data;
};

}  // namespace Corvane
