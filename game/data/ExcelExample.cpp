#include "game/data/ExcelExample.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Log.h"

namespace game {
namespace {

// A missing or null key keeps `field`; a value of the wrong type is logged.
template <class T>
bool ReadKey(const nlohmann::json& record, const char* key, T& field, const std::string& source) {
    auto it = record.find(key);
    if (it == record.end() || it->is_null()) return true;
    if (engine::json_values::Read(*it, field)) return true;
    engine::Log::Errorf("ExcelExample {}: '{}' has the wrong type ({}) in {}", source, key, it->type_name(),
                        record.dump());
    return false;
}

std::optional<ExcelExampleData> ReadRow(const nlohmann::json& row, const std::string& source) {
    if (!row.is_object()) {
        engine::Log::Errorf("ExcelExample {}: a row is not an object: {}", source, row.dump());
        return std::nullopt;
    }
    int id = 0, difficulty = 0;
    std::string name;
    float strength = 0.0f;
    if (!ReadKey(row, "id", id, source) || !ReadKey(row, "name", name, source) ||
        !ReadKey(row, "strength", strength, source) || !ReadKey(row, "difficulty", difficulty, source))
        return std::nullopt;
    if (difficulty < static_cast<int>(Difficulty::Easy) || difficulty > static_cast<int>(Difficulty::Hard)) {
        engine::Log::Errorf("ExcelExample {}: difficulty {} is not 0, 1 or 2 in {}", source, difficulty,
                            row.dump());
        return std::nullopt;
    }
    ExcelExampleData data;
    data.Id(id);
    data.Name(std::move(name));
    data.Strength(strength);
    data.DIFFICULTY(static_cast<Difficulty>(difficulty));
    return data;
}

}  // namespace

void ExcelExample::OnEnable() {
    if (!rows) rows.emplace();
}

std::shared_ptr<ExcelExample> ExcelExample::FromJson(const nlohmann::json& j, const std::string& source) {
    if (!j.is_object()) {
        engine::Log::Errorf("ExcelExample {}: not a JSON object", source);
        return nullptr;
    }
    auto asset = std::make_shared<ExcelExample>();
    ReadKey(j, "SheetName", asset->SheetName, source);
    ReadKey(j, "WorksheetName", asset->WorksheetName, source);
    if (auto it = j.find("rows"); it != j.end() && !it->is_null()) {
        if (it->is_array()) {
            asset->rows.emplace();
            for (const nlohmann::json& row : *it)
                if (auto data = ReadRow(row, source)) asset->rows->push_back(std::move(*data));
        } else {
            engine::Log::Errorf("ExcelExample {}: 'rows' is not an array ({})", source, it->type_name());
        }
    }
    asset->OnEnable();
    return asset;
}

std::shared_ptr<ExcelExample> ExcelExample::Load(const std::string& path) {
    auto text = engine::Resources::Load<engine::TextAsset>(path);  // logs when missing
    if (!text) return nullptr;
    const nlohmann::json j = nlohmann::json::parse(text->text(), nullptr, false);
    if (j.is_discarded()) {
        engine::Log::Errorf("ExcelExample {}: not JSON", path);
        return nullptr;
    }
    return FromJson(j, path);
}

}  // namespace game
