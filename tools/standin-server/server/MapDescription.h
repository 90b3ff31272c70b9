#pragma once
// A map description file: the property list from which the client builds a city
// or field map (its size, the cell grid and the background pieces). The servers
// read the same file the client downloads, so that walking is judged on the very
// grid the player sees.

#include <string>
#include <vector>

namespace standin {

class Faults;

struct MapDescription {
    int width = 0;        // "w", pixels
    int height = 0;       // "h"
    std::string pieces;   // "bname": base name of the background pieces
    int columns = 0;      // "col"
    int rows = 0;         // "row"
    int tileWidth = 0;    // "tw"
    int tileHeight = 0;   // "th"
    int startColumn = 0;  // "sptx"
    int startRow = 0;     // "spty"
    std::vector<int> cells;            // "data", column-major: cell (c, r) at c * rows + r
    std::vector<std::string> sheets;   // "mapsrc"

    // Cell values: 1 blocks, every other value is ground.
    static constexpr int kObstacle = 1;

    bool inside(int column, int row) const { return column >= 0 && row >= 0 && column < columns && row < rows; }
    int cell(int column, int row) const { return cells[static_cast<size_t>(column) * rows + row]; }
    bool walkable(int column, int row) const { return inside(column, row) && cell(column, row) != kObstacle; }

    // Reads and checks `path` whole: every key present, every number an integer in
    // its range (sizes above 0, the start cell inside the map and walkable),
    // exactly columns x rows cell values, and the map small enough for the
    // client's path finder. Faults go to `faults` under the name `file`; false
    // when there was any.
    static bool read(const std::string& path, const std::string& file, MapDescription& out, Faults& faults);
};

}  // namespace standin
