#pragma once
// The spreadsheet reader the table loader hands a load to when it reads
// spreadsheets (editor tools set one).

#include <string>

#include "framework/tools/tables/OrmTable.h"

namespace Corvane {

class IExcelTool {
public:
    virtual ~IExcelTool() = default;
    virtual void ParseExcel(const std::string& assetName, const OrmRowClass& rowClass,
                            OrmTable& configDic) = 0;
};

// Loads nothing.
class ExcelRead : public IExcelTool {
public:
    void ParseExcel(const std::string&, const OrmRowClass&, OrmTable&) override {}
};

}  // namespace Corvane
