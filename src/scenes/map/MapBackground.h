#pragma once
// The background of a field, city or world map: an empty sprite of the map's size,
// anchored at its bottom left, that holds the map's four background pieces
// "<base name>_01.png" to "_04.png" (top left, top right, bottom left, bottom
// right) from the sheets already loaded. The pieces meet edge to edge: each loses
// kPieceCut pixels of its texture along the two edges it shares with the others
// and keeps its full size as the untrimmed size. A missing piece is skipped.
// GL thread only.

#include <string>

namespace engine {
class Sprite;
}

class MapBackground {
public:
    static constexpr int kPieceCut = 10;

    // The holder with the pieces as children tagged 1 to 4, not yet on any parent.
    static engine::Sprite* create(int width, int height, const std::string& baseName);

    MapBackground() = delete;
};
