#pragma once
// A map description file: the property list, named after the map id with ".plist"
// appended, from which a field or city map is built. Its top level holds
// "maparray" (the map) and, optionally, "mapsrc" (the names of the sheets that
// hold the background pieces).
//
// Keys of "maparray", each a text holding an integer except "bname" and "data":
// "w", "h" (pixels), "bname" (base name of the background pieces), "col", "row"
// (cells), "tw", "th" (pixels of a cell), "sptx", "spty" (the default start
// cell), "smap" (optional) and "data": the cell values, col x row integers
// separated by ",", column-major (cell (c, r) is element c x row + r).
//
// The files come with the downloaded packages, so they are outside data: a file
// is checked whole before anything is built from it, and one fault refuses it.
// GL thread only (it reads through the engine's file utilities).

#include <string>
#include <vector>

namespace engine {
class Dictionary;
}

struct MapDescriptionFile {
    // Cell values with a meaning of their own; any other value is walkable ground.
    static constexpr int kObstacle = 1;
    static constexpr int kHalfTransparent = 8;
    static constexpr int kTaskCheck = 9;
    // The largest picture side and cell side accepted, in pixels.
    static constexpr int kMaxMapPixels = 1 << 16;
    static constexpr int kMaxTilePixels = 1024;

    int width = 0;
    int height = 0;
    std::string backgroundName;
    int columns = 0;
    int rows = 0;
    int tileWidth = 0;
    int tileHeight = 0;
    int startColumn = 0;
    int startRow = 0;
    int showSmallMap = 0;
    // "mapsrc" up to its first element that is not a text.
    std::vector<std::string> sheets;
    // columns x rows values, column-major.
    std::vector<int> cells;

    bool inside(int column, int row) const { return column >= 0 && row >= 0 && column < columns && row < rows; }
    // The value of a cell inside the map.
    int cell(int column, int row) const { return cells[static_cast<size_t>(column) * rows + row]; }

    // Reads "<mapId>.plist" through the search paths and checks it. False, with
    // `fault` naming the file and its first fault, when it is missing or refused;
    // `out` is then empty.
    static bool read(const std::string& mapId, MapDescriptionFile& out, std::string& fault);
    // The same check over a file already read; `file` names it in the fault.
    static bool fromDictionary(const engine::Dictionary* top, const std::string& file, MapDescriptionFile& out,
                               std::string& fault);
};

// The world map's description file ("worldMap.plist"): a map description file
// whose "maparray" names one more sheet ("src", loaded after those of "mapsrc"),
// and whose top level holds the towns ("build"): an array of dictionaries, read
// up to its first element that is not one, each with "x" and "y" (where the
// town's picture stands; "y" counted down from the top of the map) as texts
// holding integers inside the map, "pid" (the base map id the town stands for)
// and "tit" (the town's picture). It comes with the packages too and is checked
// whole the same way: one fault refuses it.
struct WorldMapFile {
    struct Town {
        int x = 0;
        int y = 0;
        std::string mapId;
        std::string picture;
    };

    MapDescriptionFile map;
    std::string sheet;
    std::vector<Town> towns;

    // Reads "<name>.plist" through the search paths and checks it; as
    // MapDescriptionFile::read.
    static bool read(const std::string& name, WorldMapFile& out, std::string& fault);
    static bool fromDictionary(const engine::Dictionary* top, const std::string& file, WorldMapFile& out,
                               std::string& fault);
};
