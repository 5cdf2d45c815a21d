#pragma once
// The object layers of a level: shapes, marked small pieces, pieces
// recovered by the grinder and pieces riding the track.

namespace game {

struct GameLayers {
    static constexpr const char* kShape = "Default";
    static constexpr const char* kSmallPiece = "SmallPiece";
    static constexpr const char* kDead = "Dead";
    static constexpr const char* kTrack = "Track";

    // The layer of that name, naming the first free game layer when none
    // has it yet; -1 (logged) when every layer is taken.
    static int Get(const char* name);
};

}  // namespace game
