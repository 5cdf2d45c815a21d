#pragma once
// The program's seams, one row each: a name and whether it is set. The
// check runs once the game scene is up and logs every unset seam on one
// error line.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game_app {

struct Seam {
    std::string_view name;
    bool (*isSet)();
};

// Every production seam of the program.
std::span<const Seam> Seams();
// The names of the seams not set now, in table order.
std::vector<std::string> UnsetSeams();
// Logs "game: unset seams: a, b, ..." as an error, or that all are set.
void CheckSeams();

}  // namespace game_app
