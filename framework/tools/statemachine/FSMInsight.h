#pragma once
// A base for observers of named parameters: Notify stores a value under its
// id and hands it to the Insight hook.

#include <any>
#include <cstdint>
#include <map>

namespace Corvane {

class FSMInsight {
public:
    virtual ~FSMInsight() = default;

    // Stores o under id (replacing an earlier value), then calls Insight.
    void Notify(std::int32_t id, std::any o);

    std::map<std::int32_t, std::any> parameterDic;

protected:
    // Does nothing here.
    virtual void Insight(std::int32_t id, const std::any& o);
};

}  // namespace Corvane
