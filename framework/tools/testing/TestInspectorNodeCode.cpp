#include "framework/tools/testing/TestInspectorNodeCode.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"

namespace Corvane {
namespace {

constexpr const char* kRunLine = "TestInspectorNodeCode: run";

// A narrow integer setting read and written through an int.
template <class T>
void NarrowField(engine::FieldVisitor& v, const char* name, T& value, int lowest, int highest) {
    int wide = value;
    v.Field(name, wide);
    if (wide < lowest || wide > highest) {
        engine::Log::Errorf("TestInspectorNodeCode: {} = {} is out of {}..{}; kept {}", name, wide, lowest,
                            highest, static_cast<int>(value));
        return;
    }
    value = static_cast<T>(wide);
}

}  // namespace

ENGINE_REGISTER_COMPONENT(TestInspectorNodeCode);

void TestInspectorNodeCode::Fields(engine::FieldVisitor& v) {
    v.Field("intA", intA);
    v.Field("intB", intB);
    NarrowField(v, "cA", cA, -128, 127);
    v.Field("doubleA", doubleA);
    NarrowField(v, "byteA", byteA, 0, 255);
    v.Field("boolA", boolA);
    v.Field("data.intValue", data.intValue);
    v.Field("data.floatValue", data.floatValue);
    v.Field("data.child.intValue", data.child.intValue);
    v.Field("data.child.floatValue", data.child.floatValue);
}

void TestInspectorNodeCode::Add(bool value) {
    engine::Log::Infof("TestInspectorNodeCode bool: {}", value ? "True" : "False");
}

void TestInspectorNodeCode::Add(float value) {
    engine::Log::Infof("TestInspectorNodeCode float: {}", value);
}

void TestInspectorNodeCode::Add(std::int32_t a, std::int32_t b) {
    engine::Log::Infof("{}", static_cast<std::int64_t>(a) + b);
}

void TestInspectorNodeCode::Add(char value) {
    engine::Log::Infof("TestInspectorNodeCode char: {}", value);
}

void TestInspectorNodeCode::Add(const std::string& value) {
    engine::Log::Info("TestInspectorNodeCode string: " + value);
}

void TestInspectorNodeCode::Add(double value) {
    engine::Log::Infof("TestInspectorNodeCode double: {}", value);
}

void TestInspectorNodeCode::Add(std::int32_t value) {
    engine::Log::Infof("TestInspectorNodeCode int: {}", value);
}

void TestInspectorNodeCode::Run1() {
    engine::Log::Info("TestInspectorNodeCode: run1");
}

void TestInspectorNodeCode::InspectorTestNodeB::Run2() const {
    engine::Log::Info(kRunLine);
}

void TestInspectorNodeCode::InspectorTestNodeB::Run3() const {
    engine::Log::Info("TestInspectorNodeCode: run3");
}

void TestInspectorNodeCode::InspectorTestNodeC::Run4() const {
    engine::Log::Info(kRunLine);
}

}  // namespace Corvane
