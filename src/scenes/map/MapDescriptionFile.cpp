/*
 * Turns a property list into a checked map record, or refuses it with a message that names the
 * file and the first fault. read finds and loads the file, then fromDictionary pulls the values
 * out through a Checker, which stops looking at keys once a fault is noted. The results gather in
 * a local record that is moved to the caller's only after the checks, so a refused file leaves an
 * empty one. The world map runs the plain map check first and then reads its own sheet and towns
 * the same way.
 */
#include "scenes/map/MapDescriptionFile.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/StringFormat.h"
#include "engine/base/Values.h"
#include "engine/platform/Files.h"
#include "scenes/map/AStarPath.h"

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A whole integer within int, blanks around it allowed, as strtoll reads it. A
// map's "data" holds tens of thousands, so the plain form (digits, maybe a minus)
// is read where it lies; anything else (a plus, other white space) goes through
// strtoll.
bool parseInteger(std::string_view text, int& out) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    if (text.empty()) return false;
    long long value = 0;
    if (text[0] == '-' || (text[0] >= '0' && text[0] <= '9')) {
        // from_chars stops at the first character that is no digit, so the end must be compared
        // too: "12a" reads 12 without an error but leaves the "a".
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size()) return false;
    } else {
        // The view may point into the middle of a longer text with no terminator of its own, and
        // strtoll needs one; the copy supplies it.
        const std::string copy(text);
        char* end = nullptr;
        // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would
        // refuse a good value.
        errno = 0;
        value = std::strtoll(copy.c_str(), &end, 10);
        if (end != copy.c_str() + copy.size() || errno == ERANGE) return false;
    }
    // 3000000000 fits a long long but not an int, and is refused here rather than cut down by the
    // cast.
    if (value < INT_MIN || value > INT_MAX) return false;
    out = static_cast<int>(value);
    return true;
}

// Reads the keys of a dictionary of the file ("maparray", a town) and notes the
// first fault, named after `where` ("" for "maparray").
class Checker {
public:
    // The fault text is held by reference and doubles as the state: empty means good. Checkers
    // that share one string therefore stop together, and the string must outlive them.
    Checker(const engine::Dictionary* map, std::string& fault, std::string where = "")
        : map_(map), fault_(fault), where_(std::move(where)) {}

    bool good() const { return fault_.empty(); }

    // Gives null after an earlier fault without looking at the key, which keeps the first message
    // and lets callers read key after key without testing each one.
    const engine::String* text(const char* key) {
        if (!good()) return nullptr;
        const engine::Object* value = map_->objectForKey(key);
        if (!value) {
            fail(key, "is missing");
            return nullptr;
        }
        const engine::String* string = dynamic_cast<const engine::String*>(value);
        if (!string) fail(key, "is no text");
        return string;
    }

    // The result counts only while good() holds: after a fault it may be 0 or the value that lies
    // out of range.
    int number(const char* key, int min, int max) {
        const engine::String* value = text(key);
        int number = 0;
        if (!value) return 0;
        if (!parseInteger(value->str(), number)) {
            fail(key, "\"" + value->str() + "\" is no integer");
        } else if (number < min || number > max) {
            fail(key, engine::formatString("%d lies outside %d..%d", number, min, max));
        }
        return number;
    }

    void fail(const std::string& key, const std::string& what) {
        if (good()) fault_ = where_ + "\"" + key + "\" " + what;
    }

private:
    const engine::Dictionary* map_;
    std::string& fault_;
    std::string where_;
};

// The top-level dictionary of "<name>.plist"; none, with `fault` set, when there
// is no such file.
const engine::Dictionary* readTop(const std::string& name, std::string& file, std::string& fault) {
    file = name + ".plist";
    engine::Files* files = engine::Files::getInstance();
    if (name.empty() || !files->isFileExist(files->fullPath(file))) {
        fault = "\"" + file + "\": no such file";
        return nullptr;
    }
    return files->readDictionary(file);
}

}  // namespace

bool MapDescriptionFile::read(const std::string& mapId, MapDescriptionFile& out, std::string& fault) {
    // Cleared here as well, because a missing file returns before fromDictionary runs.
    out = MapDescriptionFile();
    std::string file;
    const engine::Dictionary* top = readTop(mapId, file, fault);
    return top && fromDictionary(top, file, out, fault);
}

bool MapDescriptionFile::fromDictionary(const engine::Dictionary* top, const std::string& file,
                                        MapDescriptionFile& out, std::string& fault) {
    out = MapDescriptionFile();
    fault.clear();
    const engine::Dictionary* map = top ? dynamic_cast<const engine::Dictionary*>(top->objectForKey("maparray")) : nullptr;
    if (!map) {
        fault = "\"" + file + "\": \"maparray\" is missing or no dictionary";
        return false;
    }

    MapDescriptionFile read;
    std::string problem;
    Checker check(map, problem);
    read.width = check.number("w", 1, kMaxMapPixels);
    read.height = check.number("h", 1, kMaxMapPixels);
    if (const engine::String* name = check.text("bname")) read.backgroundName = name->str();
    read.columns = check.number("col", 1, AStarPath::kGridSize);
    read.rows = check.number("row", 1, 2 * AStarPath::kGridSize);
    read.tileWidth = check.number("tw", 1, kMaxTilePixels);
    read.tileHeight = check.number("th", 1, kMaxTilePixels);
    if (check.good() && !AStarPath::fitsGrid(read.columns, read.rows)) {
        check.fail("col", engine::formatString("and \"row\": a map of %d x %d cells does not fit the path finder",
                                               read.columns, read.rows));
    }
    // With 40 columns the start may be 0 to 39. If the column count was faulty, the upper bound is
    // meaningless, but number returns before it compares.
    read.startColumn = check.number("sptx", 0, read.columns - 1);
    read.startRow = check.number("spty", 0, read.rows - 1);
    if (check.good() && map->objectForKey("smap")) read.showSmallMap = check.number("smap", INT_MIN, INT_MAX);

    if (const engine::String* data = check.text("data")) {
        const size_t expected = static_cast<size_t>(read.columns) * read.rows;
        const std::string& text = data->str();
        read.cells.reserve(expected);
        size_t start = 0;
        // For "1,0,8" the pieces start at 0, 2 and 4; the last has no comma after it, is still
        // read, and ends the loop. An empty text is one empty piece, so the message names value 1.
        while (check.good()) {
            const size_t comma = text.find(',', start);
            const size_t end = comma == std::string::npos ? text.size() : comma;
            int value = 0;
            // Tested before the value is parsed, so an overlong list stops at its first surplus
            // value and cells never grows past the reserved size.
            if (read.cells.size() == expected) {
                check.fail("data", engine::formatString("holds more than col x row = %zu values", expected));
            } else if (!parseInteger(std::string_view(text).substr(start, end - start), value)) {
                check.fail("data", engine::formatString("value %zu is no integer", read.cells.size() + 1));
            } else {
                read.cells.push_back(value);
            }
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        if (check.good() && read.cells.size() != expected) {
            check.fail("data", engine::formatString("holds %zu values, not col x row = %zu", read.cells.size(), expected));
        }
    }
    if (!check.good()) {
        fault = "\"" + file + "\": " + problem;
        return false;
    }

    // An absent or differently typed "mapsrc" leaves the list empty and is no fault.
    if (const engine::Array* sheets = dynamic_cast<const engine::Array*>(top->objectForKey("mapsrc"))) {
        for (engine::Object* element : *sheets) {
            const engine::String* name = dynamic_cast<const engine::String*>(element);
            if (!name) break;
            read.sheets.push_back(name->str());
        }
    }
    out = std::move(read);
    return true;
}

bool WorldMapFile::read(const std::string& name, WorldMapFile& out, std::string& fault) {
    out = WorldMapFile();
    std::string file;
    const engine::Dictionary* top = readTop(name, file, fault);
    return top && fromDictionary(top, file, out, fault);
}

bool WorldMapFile::fromDictionary(const engine::Dictionary* top, const std::string& file, WorldMapFile& out,
                                  std::string& fault) {
    out = WorldMapFile();
    WorldMapFile read;
    if (!MapDescriptionFile::fromDictionary(top, file, read.map, fault)) return false;

    std::string problem;
    // The cast needs no test: the map check just above succeeds only when "maparray" is a
    // dictionary.
    Checker map(static_cast<const engine::Dictionary*>(top->objectForKey("maparray")), problem);
    if (const engine::String* sheet = map.text("src")) read.sheet = sheet->str();
    const engine::Array* towns = dynamic_cast<const engine::Array*>(top->objectForKey("build"));
    if (map.good() && !towns) map.fail("build", "is missing or no array");
    if (map.good()) {
        unsigned index = 0;
        for (engine::Object* element : *towns) {
            const engine::Dictionary* entry = dynamic_cast<const engine::Dictionary*>(element);
            if (!entry) break;
            // Entries write into the same problem string as the map, with a prefix counted from 0,
            // such as: "build" entry 2: "pid" is missing.
            Checker check(entry, problem, engine::formatString("\"build\" entry %u: ", index++));
            Town town;
            // Both bounds are inclusive, so a town may stand on the far edge itself, x = width.
            town.x = check.number("x", 0, read.map.width);
            town.y = check.number("y", 0, read.map.height);
            if (const engine::String* id = check.text("pid")) town.mapId = id->str();
            if (const engine::String* picture = check.text("tit")) town.picture = picture->str();
            if (!check.good()) break;
            read.towns.push_back(std::move(town));
        }
    }
    if (!problem.empty()) {
        fault = "\"" + file + "\": " + problem;
        return false;
    }
    out = std::move(read);
    return true;
}
