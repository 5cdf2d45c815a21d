#pragma once
// One row of the example worksheet (see ExcelExample.h): each field with an
// accessor of the same name for reading and writing.

#include <string>
#include <utility>

namespace game {

enum class Difficulty { Easy = 0, Normal = 1, Hard = 2 };

class ExcelExampleData {
public:
    int Id() const { return id; }
    void Id(int value) { id = value; }
    const std::string& Name() const { return name; }
    void Name(std::string value) { name = std::move(value); }
    float Strength() const { return strength; }
    void Strength(float value) { strength = value; }
    Difficulty DIFFICULTY() const { return difficulty; }
    void DIFFICULTY(Difficulty value) { difficulty = value; }

private:
    int id = 0;
    std::string name;
    float strength = 0.0f;
    Difficulty difficulty = Difficulty::Easy;
};

}  // namespace game
