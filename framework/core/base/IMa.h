#pragma once
// The manager contract.

namespace Corvane {

class IMa {
public:
    virtual ~IMa() = default;
    // The manager has finished initialising.
    virtual bool IsInit() const = 0;
    // Gives up what the manager holds.
    virtual void Release() = 0;
    // Starts initialising.
    virtual void Init() = 0;
};

}  // namespace Corvane
