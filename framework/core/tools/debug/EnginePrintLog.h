#pragma once
// PrintLog over the engine's log: each text becomes an information line.

#include "framework/core/tools/debug/PrintLog.h"

namespace Corvane {

class EnginePrintLog : public PrintLog {
public:
    void WriteLine(const std::string& text) override;
};

}  // namespace Corvane
