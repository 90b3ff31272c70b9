// Arbitrary bytes as a map description file and as the world map's file, which
// come with the downloaded map packages: the readers' check of the whole file,
// and for a file they accept the grid built from it as the map layers build it
// (cell values, hot cells, both path-finder grids) and a path searched across it.
// Nothing may crash, leak, read out of bounds or hit undefined behaviour.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/base/AutoreleasePool.h"
#include "scenes/map/AStarPath.h"
#include "scenes/map/MapDescriptionFile.h"
#include "scenes/map/StaggeredGrid.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::PoolScope pool;
    fuzz_support::writeInput("fuzzmap.plist", data, size);
    std::string fault;
    WorldMapFile world;
    if (WorldMapFile::read("fuzzmap", world, fault)) {
        // An accepted world map is an accepted map whose towns stand on it.
        for (const WorldMapFile::Town& town : world.towns) {
            if (town.x < 0 || town.y < 0 || town.x > world.map.width || town.y > world.map.height) std::abort();
        }
    }
    MapDescriptionFile file;
    if (!MapDescriptionFile::read("fuzzmap", file, fault)) {
        fuzz_support::forgetLog();
        return 0;
    }

    AStarPath* grid = AStarPath::create();
    if (!grid->initSearchMapForGrid(file.columns, file.rows)) std::abort();
    int hotCells = 0;
    for (int c = 0; c < file.columns; ++c) {
        for (int r = 0; r < file.rows; ++r) {
            const int value = file.cell(c, r);
            hotCells += value == MapDescriptionFile::kTaskCheck && c >= 1 && r >= 1;
            const engine::Point logic = StaggeredGrid::getLogicPoint(c, r);
            // An accepted map fits the path finder whole.
            if (!grid->createSearchMap(static_cast<int>(logic.x), static_cast<int>(logic.y), value)) std::abort();
        }
    }
    if (!file.inside(file.startColumn, file.startRow)) std::abort();
    const engine::Point from = StaggeredGrid::getLogicPoint(file.startColumn, file.startRow);
    const engine::Point to = StaggeredGrid::getLogicPoint(file.columns - 1, file.rows - 1);
    grid->straightenPath(grid->doSearchPath(from, to, false, false));
    (void)hotCells;
    fuzz_support::forgetLog();
    return 0;
}
