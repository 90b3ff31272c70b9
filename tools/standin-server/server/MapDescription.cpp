/*
 * Reads a map from an XML property list into a `MapDescription` and refuses it when its numbers,
 * cells or start do not agree. The header fields are read first and their faults gathered
 * together; after that, the first fault ends the reading. The order matters, since the size must
 * be known to be good before the cells are counted against it, and the cells must be in place
 * before the start cell is tested. The output is filled along the way, so it is a whole map only
 * when the result is true.
 */
#include "server/MapDescription.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "server/WorldCheck.h"

namespace standin {

namespace {

// The client's path finder keeps the logic points of a map in a table of this
// many columns and rows.
constexpr int kPathTableSize = 200;

// A property list's dict holds keys and values as alternating siblings, so a key's value is the
// element right after it. A null `dict` yields null, which lets lookups be chained without a test
// between them. Of duplicate keys the first counts.
const tinyxml2::XMLElement* valueOf(const tinyxml2::XMLElement* dict, const char* key) {
    for (const tinyxml2::XMLElement* k = dict ? dict->FirstChildElement("key") : nullptr; k;
         k = k->NextSiblingElement("key")) {
        if (k->GetText() && std::strcmp(k->GetText(), key) == 0) return k->NextSiblingElement();
    }
    return nullptr;
}

// Takes the whole text or nothing, and leaves `out` untouched on failure. `strtol` skips leading
// blanks but stops at trailing ones, so " 5" passes while "5 " and "5x" do not.
bool parseInteger(const char* text, int& out) {
    if (!text || !*text) return false;
    char* end = nullptr;
    // `strtol` sets `errno` on overflow but never clears it, so an old ERANGE would otherwise
    // refuse a good number.
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    if (*end != '\0' || errno == ERANGE || value < INT_MIN || value > INT_MAX) return false;
    out = static_cast<int>(value);
    return true;
}

// `good` only ever goes from true to false, so one test after a run of reads tells whether all of
// them succeeded.
struct Reader {
    const std::string& file;
    Faults& faults;
    const tinyxml2::XMLElement* map;
    bool good = true;

    void fault(const std::string& field, const std::string& what) {
        faults.add(file, field, what);
        good = false;
    }

    // Null means a fault was recorded; an empty `<string>` is no fault here and gives "", since
    // `GetText()` returns null for it.
    const char* string(const char* key) {
        const tinyxml2::XMLElement* value = valueOf(map, key);
        if (!value) {
            fault(std::string("maparray.") + key, "missing");
            return nullptr;
        }
        if (std::strcmp(value->Name(), "string") != 0) {
            fault(std::string("maparray.") + key, "must be a <string>");
            return nullptr;
        }
        return value->GetText() ? value->GetText() : "";
    }

    // Returns a value even after a fault: 0 when missing or unreadable, the number itself when out
    // of range. It may be used only once `good` has been tested.
    int number(const char* key, int min, int max) {
        const char* text = string(key);
        int value = 0;
        if (!text) return 0;
        if (!parseInteger(text, value)) {
            fault(std::string("maparray.") + key, std::string("\"") + text + "\" is no integer");
        } else if (value < min || value > max) {
            fault(std::string("maparray.") + key,
                  "must lie in " + std::to_string(min) + ".." + std::to_string(max) + ", not " + text);
        }
        return value;
    }
};

// The client's logic point of a cell.
void logicPoint(int column, int row, int& x, int& y) {
    x = static_cast<int>(std::floor(column - row * 0.5 + 0.5));
    y = static_cast<int>(std::floor(column + row * 0.5 + 0.5));
}

// Both coordinates change steadily along columns and rows, so the four corners hold the extremes.
// With 100 x 200 cells x runs from -99 to 99 and y from 0 to 199, which fits; with 101 columns y
// reaches 200, and the map is refused.
bool fitsPathTable(int columns, int rows) {
    int minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;
    for (int c : {0, columns - 1}) {
        for (int r : {0, rows - 1}) {
            int x, y;
            logicPoint(c, r, x, y);
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    return maxX - minX < kPathTableSize && maxY - minY < kPathTableSize;
}

}  // namespace

bool MapDescription::read(const std::string& path, const std::string& file, MapDescription& out, Faults& faults) {
    tinyxml2::XMLDocument document;
    if (document.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS) {
        faults.add(file, "", std::string("is no readable property list: ") + document.ErrorStr());
        return false;
    }
    const tinyxml2::XMLElement* plist = document.FirstChildElement("plist");
    const tinyxml2::XMLElement* top = plist ? plist->FirstChildElement("dict") : nullptr;
    const tinyxml2::XMLElement* map = valueOf(top, "maparray");
    if (!map || std::strcmp(map->Name(), "dict") != 0) {
        faults.add(file, "maparray", "missing, or not a <dict>");
        return false;
    }

    Reader reader{file, faults, map};
    out.width = reader.number("w", 1, 1 << 16);
    out.height = reader.number("h", 1, 1 << 16);
    const char* pieces = reader.string("bname");
    out.pieces = pieces ? pieces : "";
    if (pieces && out.pieces.empty()) reader.fault("maparray.bname", "must not be empty");
    out.columns = reader.number("col", 1, kPathTableSize);
    // A row moves a logic point by only half a step, so twice as many rows as columns can be
    // allowed here; `fitsPathTable()` then judges the two together.
    out.rows = reader.number("row", 1, 2 * kPathTableSize);
    out.tileWidth = reader.number("tw", 1, 1024);
    out.tileHeight = reader.number("th", 1, 1024);
    // Only negative values are refused here; the upper limit depends on the map and is left to the
    // `walkable()` test below.
    out.startColumn = reader.number("sptx", 0, INT_MAX);
    out.startRow = reader.number("spty", 0, INT_MAX);
    if (!reader.good) return false;

    if (!fitsPathTable(out.columns, out.rows)) {
        reader.fault("maparray", "a map of " + std::to_string(out.columns) + " x " + std::to_string(out.rows) +
                                     " cells does not fit the client's path finder");
        return false;
    }

    const char* data = reader.string("data");
    if (!data) return false;
    out.cells.clear();
    const std::string text = data;
    size_t start = 0;
    for (;;) {
        // Without a further comma `find` gives `npos`, which `min` turns into the text's end, so
        // the last value is read like the others. Empty data or a trailing comma leaves an empty
        // piece, which is refused as no integer.
        const size_t end = std::min(text.find(',', start), text.size());
        std::string piece = text.substr(start, end - start);
        piece.erase(0, piece.find_first_not_of(" \t\r\n"));
        piece.erase(piece.find_last_not_of(" \t\r\n") + 1);
        int value = 0;
        if (!parseInteger(piece.c_str(), value)) {
            reader.fault("maparray.data", "value " + std::to_string(out.cells.size() + 1) + " (\"" + piece +
                                              "\") is no integer");
            return false;
        }
        out.cells.push_back(value);
        if (end == text.size()) break;
        start = end + 1;
    }
    const size_t expected = static_cast<size_t>(out.columns) * out.rows;
    if (out.cells.size() != expected) {
        reader.fault("maparray.data", "holds " + std::to_string(out.cells.size()) + " values, not col x row = " +
                                          std::to_string(expected));
        return false;
    }
    if (!out.walkable(out.startColumn, out.startRow)) {
        reader.fault("maparray.sptx", "the start cell (" + std::to_string(out.startColumn) + ", " +
                                          std::to_string(out.startRow) + ") is not walkable ground of the map");
        return false;
    }

    // "mapsrc" stands beside "maparray", not inside it, and may be absent, which leaves the list
    // empty.
    out.sheets.clear();
    const tinyxml2::XMLElement* sheets = valueOf(top, "mapsrc");
    if (sheets) {
        for (const tinyxml2::XMLElement* s = sheets->FirstChildElement(); s; s = s->NextSiblingElement()) {
            if (std::strcmp(s->Name(), "string") != 0 || !s->GetText() || !*s->GetText()) {
                faults.add(file, "mapsrc", "every entry must be a sheet name in a <string>");
                return false;
            }
            out.sheets.push_back(s->GetText());
        }
    }
    return true;
}

}  // namespace standin
