/*
 * Produces the client's whole resource tree from the scanned sources, the JSON settings, the world
 * and the repository's sheets. Builder::run loads these inputs first, checks the texts, clears the
 * old output and then runs one step per kind of resource, stopping at the first that fails. The
 * steps share the loaded inputs, one text painter and one error string. Names come as patterns
 * from the scan; numbersFor supplies the number ranges with which they are expanded into single
 * pictures and text keys.
 */
#include "generator/ResourceBuild.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include "generator/LocalDatabases.h"
#include "generator/Placeholder.h"
#include "generator/Sheets.h"
#include "server/Plist.h"
#include "generator/SourceScan.h"
#include "server/Form.h"
#include "server/World.h"
#include "server/WorldCheck.h"

namespace standin_resources {

namespace fs = std::filesystem;

namespace {

// The repository keeps localized resources under this suffix ("game" -> "game_sc").
const char* const kLanguage = "_sc";
// The pictures a new role may be given ("1" to "6").
constexpr int kFirstRoleImage = 1;
constexpr int kLastRoleImage = 6;

// A file that cannot be opened, text that does not parse and a top-level value other than an
// object all give the same error, so callers can look up members without checking the type.
bool readJson(const std::string& path, Json::Value& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in || !standin::parseJson(text.str(), out) || !out.isObject()) {
        error = path + ": cannot be read as a JSON object";
        return false;
    }
    return true;
}

// "*" matches any run of characters.
bool globMatch(const char* pattern, const char* text) {
    if (*pattern == '\0') return *text == '\0';
    // The star either stands for nothing, and the rest of the pattern is tried here, or takes one
    // character and is tried again. The whole name must match: "a*.png" matches "a12.png" but not
    // "a12.png2".
    if (*pattern == '*') return globMatch(pattern + 1, text) || (*text && globMatch(pattern, text + 1));
    return *text == *pattern && globMatch(pattern + 1, text + 1);
}

// A range [first, last] of a "ranges" entry.
bool readRange(const Json::Value& range, Range& out) {
    // Takes exactly two integers; on anything else `out` stays untouched, so numbersFor can try
    // the entry as a list of ranges.
    if (!range.isArray() || range.size() != 2 || !range[0].isInt() || !range[1].isInt()) return false;
    out = Range(range[0].asInt(), range[1].asInt());
    return true;
}

std::string joined(const std::vector<std::string>& parts, const char* separator) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : separator) + part;
    return text;
}

// The size of the first rule whose pattern matches the frame's name, and its flat
// colour when the rule gives one ("fill": [r, g, b, a]).
bool applyRule(const Json::Value& sizes, Frame& frame) {
    // The first match wins, so a narrow pattern must stand before a wider one in pictures.json.
    // Rules without a text pattern or a two-part size are passed over.
    for (const Json::Value& rule : sizes) {
        const Json::Value& size = rule["size"];
        if (!rule["match"].isString() || !size.isArray() || size.size() != 2) continue;
        if (!globMatch(rule["match"].asCString(), frame.name.c_str())) continue;
        // A size of zero or less becomes 1, so that the picture has at least one pixel.
        frame.width = std::max(1, size[0].asInt());
        frame.height = std::max(1, size[1].asInt());
        const Json::Value& fill = rule["fill"];
        frame.flat = fill.isArray() && fill.size() == 4;
        // The loop ends at the first component that is not an integer from 0 to 255, and the frame
        // is then not flat: [0, 0, 300, 255] fails at its third value, while the rule's size still
        // holds.
        for (unsigned i = 0; frame.flat && i < 4; ++i) {
            frame.flat = fill[i].isInt() && fill[i].asInt() >= 0 && fill[i].asInt() <= 255;
            frame.fill[i] = static_cast<uint8_t>(frame.flat ? fill[i].asInt() : 0);
        }
        return true;
    }
    // The frame keeps the size it came with; pictures() relies on this for its default.
    return false;
}

// "{w,h}" of a sheet entry.
bool parseSize(const char* text, unsigned& width, unsigned& height) {
    int w = 0, h = 0;
    // "{128,64}" gives 128 and 64. Missing text, a bad form or a size of zero or less leaves both
    // outputs as they were.
    if (!text || std::sscanf(text, "{%d,%d}", &w, &h) != 2 || w <= 0 || h <= 0) return false;
    width = static_cast<unsigned>(w);
    height = static_cast<unsigned>(h);
    return true;
}

// The frames of the repository's own sheets, with their sizes: a sheet made here
// replaces them, so it keeps them.
void repositoryFrames(const std::string& dir, std::map<std::string, std::pair<unsigned, unsigned>>& frames) {
    std::error_code error;
    // A folder that does not exist gives no frames and no error; every size then comes from the
    // rules or the default.
    if (!fs::is_directory(dir, error)) return;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".plist") continue;
        tinyxml2::XMLDocument document;
        // A plist that cannot be parsed is skipped, not reported.
        if (document.LoadFile(entry.path().string().c_str()) != tinyxml2::XML_SUCCESS) continue;
        const tinyxml2::XMLElement* top = document.FirstChildElement("plist");
        top = top ? top->FirstChildElement("dict") : nullptr;
        // In a plist dictionary the keys and values are siblings, each value right after its key.
        // So the walk goes from key to key and takes the next sibling as the value, on three
        // levels: "frames", the frame's name, "sourceSize".
        for (const tinyxml2::XMLElement* key = top ? top->FirstChildElement("key") : nullptr; key;
             key = key->NextSiblingElement("key")) {
            if (!key->GetText() || std::strcmp(key->GetText(), "frames") != 0) continue;
            const tinyxml2::XMLElement* list = key->NextSiblingElement("dict");
            for (const tinyxml2::XMLElement* name = list ? list->FirstChildElement("key") : nullptr; name;
                 name = name->NextSiblingElement("key")) {
                const tinyxml2::XMLElement* fields = name->NextSiblingElement("dict");
                // Zero means that no size was read; such a frame is left out below.
                unsigned w = 0, h = 0;
                for (const tinyxml2::XMLElement* f = fields ? fields->FirstChildElement("key") : nullptr; f;
                     f = f->NextSiblingElement("key")) {
                    if (f->GetText() && std::strcmp(f->GetText(), "sourceSize") == 0) {
                        const tinyxml2::XMLElement* value = f->NextSiblingElement();
                        parseSize(value ? value->GetText() : nullptr, w, h);
                    }
                }
                // A name listed by several sheets keeps the size read last, and the order of the
                // directory walk is unspecified.
                if (name->GetText() && w && h) frames[name->GetText()] = {w, h};
            }
        }
    }
}

// Runs one build. The inputs, the warnings and the error text are held by reference, so the
// caller's objects must outlive it. run() fills the loaded members before any step reads them.
class Builder {
public:
    Builder(const BuildInputs& inputs, std::vector<std::string>& warnings, std::string& error)
        : in_(inputs), warnings_(warnings), error_(error), painter_(inputs.fontPath) {}

    bool run() {
        // A font that fails to load costs only the names on the boxes, so it is a warning and the
        // build goes on.
        if (!painter_.ok()) warnings_.push_back("the font " + in_.fontPath + " cannot be loaded: boxes without names");
        // The first file that cannot be read ends the chain, so the error names that one.
        if (!readJson(in_.packageSourceDir + "/pictures.json", pictures_, error_) ||
            !readJson(in_.packageSourceDir + "/texts.json", texts_, error_) ||
            !readJson(in_.packageSourceDir + "/data.json", data_, error_)) {
            return false;
        }
        try {
            // The loader reports a bad world by exception; it is turned into the error text here
            // so that run() keeps its true or false result.
            world_ = standin::World::load(in_.worldDir);
        } catch (const standin::WorldError& e) {
            error_ = e.what();
            return false;
        }
        scan_ = scanTree(in_.sourceDir);
        // The texts are checked before anything is made: a key without a text
        // fails the build rather than reach a screen.
        if (!localizationTable(scan_, texts_, table_, error_)) return false;
        const fs::path out(in_.outDir);
        std::error_code ignored;
        // Clearing the three folders keeps pictures and packages that are no longer named from
        // staying behind. They go only after the inputs have loaded and the texts have passed, so
        // a build that fails on those leaves the earlier output in place. Anything else in the
        // output folder is not touched.
        fs::remove_all(out / "root", ignored);
        fs::remove_all(out / "packages", ignored);
        fs::remove_all(out / "pictures", ignored);
        // The chain stops at the first false, and error_ then holds that step's message. The order
        // counts: battleField writes its tile straight into root with writePng, which makes no
        // folder, so an earlier step must have made it.
        return pictures(out / "root") && eventPictures(out / "pictures") && localization(out / "root") && battleField(out / "root") &&
               particles(out / "root") &&
               gamePackage(out / "packages") && fighterSheets(out / "packages") && mapPackages(out / "packages");
    }

private:
    // Gathers the names from the sources, pictures.json, the world and the repository's sheets in
    // one set. A picture named in several places is thus drawn once, and the frames come out in
    // sorted order, the same for each build of the same inputs.
    bool pictures(const fs::path& root) {
        std::map<std::string, std::pair<unsigned, unsigned>> sized;
        repositoryFrames(in_.resourceDir, sized);
        std::set<std::string> names;
        for (const std::string& pattern : scan_.pictures) {
            // One pattern may stand for many pictures; its ranges say which numbers go in.
            for (const std::string& name : expand(pattern, numbersFor(pictures_["ranges"], pattern))) names.insert(name);
        }
        // Names the sources put together from pieces (a button family and its look).
        for (const Json::Value& name : pictures_["built"]) {
            if (name.isString()) names.insert(name.asString());
        }
        for (const standin::Npc& npc : world_.npcs) {
            for (const char* key : {"image", "portrait"}) {
                if (npc.record[key].isString()) names.insert(npc.record[key].asString());
            }
        }
        for (const standin::MapArticle& article : world_.mapArticles) names.insert(article.image);
        for (const standin::MonsterGroup& group : world_.monsterGroups) {
            names.insert(group.image);
            for (const Json::Value& monster : group.monsters) {
                if (monster["image"].isString()) names.insert(monster["image"].asString());
            }
        }
        // The new sheets replace the repository's, so its frames are kept even when no source
        // names them.
        for (const auto& frame : sized) names.insert(frame.first);

        std::vector<Frame> frames;
        for (const std::string& name : names) {
            Frame frame{name, 64, 48};
            auto known = sized.find(name);
            // A size from the repository wins over the rules. The rules, and with them the flat
            // fills, therefore apply only to names the repository's sheets lack; a name that no
            // rule matches stays at 64 x 48.
            if (known != sized.end()) {
                frame.width = known->second.first;
                frame.height = known->second.second;
            } else {
                applyRule(pictures_["sizes"], frame);
            }
            frames.push_back(frame);
            // Each picture is written as a file of its own as well as into the sheets.
            if (!writeFileOf(root / "hd_common" / name, frame)) return false;
        }
        // Both folders get the same frames with the same sizes.
        if (!writeSheet(frames, (root / "hd").string(), "ui", painter_, error_) ||
            !writeSheet(frames, (root / "sd").string(), "ui", painter_, error_)) {
            return false;
        }
        // The sheets the client loads by name besides "ui" (the map figures' walking
        // frames), each with the frames its patterns match.
        const Json::Value& sheets = pictures_["sheets"];
        for (const std::string& sheet : sheets.getMemberNames()) {
            std::vector<Frame> own;
            // A frame may go into several sheets, but the break keeps one that matches two
            // patterns of the same sheet from going in twice.
            for (const Frame& frame : frames) {
                for (const Json::Value& pattern : sheets[sheet]) {
                    if (pattern.isString() && globMatch(pattern.asCString(), frame.name.c_str())) {
                        own.push_back(frame);
                        break;
                    }
                }
            }
            if (!writeSheet(own, (root / "hd").string(), sheet, painter_, error_) ||
                !writeSheet(own, (root / "sd").string(), sheet, painter_, error_)) {
                return false;
            }
        }
        return true;
    }

    // The pictures of the online events that the resource server serves, a row of
    // the notice board each (392 x 100 points), for small screens and, under the
    // "_hd" name, for large ones at twice the pixels.
    bool eventPictures(const fs::path& folder) {
        constexpr unsigned kWidth = 392;
        constexpr unsigned kHeight = 100;
        std::error_code ignored;
        fs::create_directories(folder, ignored);
        for (const standin::OnlineEvent& event : world_.onlineEvents) {
            // Events that are not served get no picture.
            if (!event.served) continue;
            const std::string name = event.record["name"].asString();
            // Drops the last four characters, taken to be the extension: "fair.png" gives "fair",
            // and the large picture becomes "fair_hd.png". A picture name must therefore end in a
            // three-letter extension.
            const std::string stem = event.picture.substr(0, event.picture.size() - 4);
            if (!writePng(placeholder(name, kWidth, kHeight, painter_), (folder / event.picture).string(), error_) ||
                !writePng(placeholder(name, kWidth * 2, kHeight * 2, painter_), (folder / (stem + "_hd.png")).string(),
                          error_)) {
                return false;
            }
        }
        return true;
    }

    // The frame's name may hold folders, so the parent is made first. A failure there is ignored
    // because writePng then cannot open the file and reports it.
    bool writeFileOf(const fs::path& path, const Frame& frame) {
        std::error_code ignored;
        fs::create_directories(path.parent_path(), ignored);
        return writePng(pictureOf(frame, painter_), path.string(), error_);
    }

    // Writes the table that run() had localizationTable fill, so it must come after that check.
    bool localization(const fs::path& root) {
        return writeText((root / "data" / (std::string("LANGUAGE") + kLanguage)).string(), table_.toStyledString(),
                         error_);
    }

    // The battle scene's field map. Its tile is drawn at twice its size in points,
    // as the HD pictures are.
    bool battleField(const fs::path& root) {
        constexpr int kColumns = 9, kRows = 7, kTileWidth = 60, kTileHeight = 30, kScale = 2;
        Image tile(kTileWidth * kScale, kTileHeight * kScale);
        // The tile is 120 x 60 pixels, so its centre is (60, 30), which is also the half width and
        // half height that the distance below is divided by.
        const float cx = tile.width / 2.0f, cy = tile.height / 2.0f;
        for (unsigned y = 0; y < tile.height; ++y) {
            for (unsigned x = 0; x < tile.width; ++x) {
                // Inside the diamond, with a darker rim along its edges.
                const float d = std::abs(x + 0.5f - cx) / cx + std::abs(y + 0.5f - cy) / cy;
                // The distance is 1 on the diamond's edge. At row 29, pixel 0 has 59.5/60 + 0.5/30
                // = 1.008 and stays transparent, as a new image is; pixel 1 has 0.992 and belongs
                // to the rim.
                if (d > 1) continue;
                const bool rim = d > 0.92f;
                uint8_t* pixel = &tile.rgba[(static_cast<size_t>(y) * tile.width + x) * 4];
                pixel[0] = rim ? 52 : 92;
                pixel[1] = rim ? 78 : 128;
                pixel[2] = rim ? 44 : 70;
                pixel[3] = 255;
            }
        }
        // The map gives the tile's size in points, 60 x 30, while the picture has twice as many
        // pixels each way.
        std::ostringstream map;
        map << R"(<?xml version="1.0" encoding="UTF-8"?>)" << "\n"
            << R"(<map version="1.0" orientation="isometric" width=")" << kColumns << R"(" height=")" << kRows
            << R"(" tilewidth=")" << kTileWidth << R"(" tileheight=")" << kTileHeight << R"(">)" << "\n"
            << R"( <tileset firstgid="1" name="ground" tilewidth=")" << kTileWidth << R"(" tileheight=")"
            << kTileHeight << R"(">)" << "\n"
            << R"(  <image source="battle_ground.png" width=")" << kTileWidth << R"(" height=")" << kTileHeight
            << R"("/>)" << "\n"
            << " </tileset>\n"
            << R"( <layer name="Ground" width=")" << kColumns << R"(" height=")" << kRows << R"(">)" << "\n"
            << R"(  <data encoding="csv">)" << "\n";
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                // Every cell shows tile 1, the only one in the set. A comma follows each cell but
                // the very last, also at the end of a row: 63 cells, 62 commas.
                map << 1 << (row == kRows - 1 && column == kColumns - 1 ? "" : ",");
            }
            map << "\n";
        }
        map << "</data>\n </layer>\n</map>\n";
        // The map names its picture without a folder, so both files must lie side by side.
        return writePng(tile, (root / "battle_ground.png").string(), error_) &&
               writeText((root / "Untitled.tmx").string(), map.str(), error_);
    }

    // The particle systems the client loads by file name, "particleplist/NAME.plist",
    // each with its settings and a picture beside it.
    bool particles(const fs::path& root) {
        const Json::Value& systems = data_["particles"];
        // The section is optional: without it there is nothing to write and the step succeeds.
        if (!systems.isObject()) return true;
        std::error_code ignored;
        fs::create_directories(root / "particleplist", ignored);
        for (const std::string& name : systems.getMemberNames()) {
            const Json::Value& settings = systems[name];
            if (!writePlist(root / "particleplist" / (name + ".plist"), settings)) return false;
            // Settings without a texture name give an empty string, and then no picture is
            // written.
            const std::string texture = settings["textureFileName"].asString();
            // An opaque white square of 16 x 16. It is marked flat because a name written on it
            // would show in each particle.
            Frame spark{texture, 16, 16};
            spark.flat = true;
            std::fill(std::begin(spark.fill), std::end(spark.fill), uint8_t{255});
            if (!texture.empty() && !writeFileOf(root / "particleplist" / texture, spark)) return false;
        }
        return true;
    }

    bool writePlist(const fs::path& path, const Json::Value& value) {
        return writeText(path.string(), standin::plistText(value), error_);
    }

    // Used for the download list in the game configuration and for the folder mapPackages makes,
    // so that the two agree: map "a1" lies in "map_a1".
    static std::string mapPackage(const std::string& map) { return "map_" + map; }

    bool gamePackage(const fs::path& packages) {
        const fs::path game = packages / (std::string("game") + kLanguage);
        Json::Value config;
        // Set as an array explicitly, so that the plist gets an empty list and not a null value.
        config["public"] = Json::Value(Json::arrayValue);
        for (const standin::GameMap& map : world_.maps) {
            // Each map's id leads to its package and to its music; both tables are keyed by the
            // same id.
            config["download"][map.id] = mapPackage(map.id);
            config["bgm"][map.id] = map.music;
        }
        // Checked before the package's first file is written. An absent list and an empty one fail
        // alike.
        for (const char* list : {"tips", "names", "names1", "names2"}) {
            if (!data_[list].isArray() || data_[list].empty()) {
                error_ = "data.json: \"" + std::string(list) + "\" must be a list of texts";
                return false;
            }
        }
        // The client finds its configuration under data/, and tells whether the
        // packages are unpacked by the copy at the top of the download folder.
        // The local databases lie at the top of the download folder, where the
        // client opens them.
        for (const standin::LocalDatabase* database : {&world_.gameDb, &world_.battleDb}) {
            // The file's name comes from the schema, and writeLocalDatabase makes the package
            // folder if it is not there yet.
            if (!writeLocalDatabase(*database, (game / database->schema->file).string(), error_)) return false;
        }
        return writePlist(game / "GameConfig.plist", config) && writePlist(game / "data" / "GameConfig.plist", config) &&
               writePlist(game / "data" / "tip.plist", data_["tips"]) &&
               writePlist(game / "data" / "name.plist", data_["names"]) &&
               writePlist(game / "data" / "name1.plist", data_["names1"]) &&
               writePlist(game / "data" / "name2.plist", data_["names2"]);
    }

    // The battle field's sheets, in the game package: one per fighter (a player
    // character's "R<image>", a monster's resource) with a frame for each facing,
    // action and frame the playback shows, and one per effect of "battle.db".
    // Action 1 is standing by; the attacks are the actions "battle.db" gives the
    // fighters' models; being hit, dying and walking are 3, 4 and 5 for player
    // characters and 4, 5 and 6 for the others. Dying shows five frames, the rest four.
    bool fighterSheets(const fs::path& packages) {
        constexpr unsigned kFigureWidth = 96, kFigureHeight = 128, kEffectSize = 96;
        // Five covers the longest action, so each action gets the same number of frames and the
        // names need no case for dying.
        constexpr int kFrames = 5;
        const fs::path game = packages / (std::string("game") + kLanguage);
        // Starts at the highest of the fixed actions, 6, and rises to the highest attack found in
        // the table. An attack numbered 9 makes every fighter's sheet run from 1 to 9, whoever
        // uses it.
        int lastAction = 6;
        for (const Json::Value& row : world_.battleDb.rows("bd_role_action")) {
            for (const char* attack : {"normal", "cast", "special"}) lastAction = std::max(lastAction, row[attack].asInt());
        }
        std::set<std::string> sheets;
        // All the pictures open to a new role get a sheet, even if no role in the world has one
        // yet. The set drops the repeats when the seeded roles and monsters are added.
        for (int image = kFirstRoleImage; image <= kLastRoleImage; ++image) sheets.insert("R" + std::to_string(image));
        for (const standin::RoleSeed& role : world_.roles) sheets.insert("R" + role.image);
        for (const standin::MonsterGroup& group : world_.monsterGroups) {
            for (const Json::Value& monster : group.monsters) sheets.insert(monster["resource"].asString());
        }
        for (const std::string& sheet : sheets) {
            std::vector<Frame> frames;
            // With six actions a sheet has 2 x 6 x 5 = 60 frames, named like "R1_L_1_0.png":
            // sheet, facing, action, frame.
            for (const char* facing : {"L", "R"}) {
                for (int action = 1; action <= lastAction; ++action) {
                    for (int frame = 0; frame < kFrames; ++frame) {
                        frames.push_back({sheet + "_" + facing + "_" + std::to_string(action) + "_" +
                                              std::to_string(frame) + ".png",
                                          kFigureWidth, kFigureHeight});
                    }
                }
            }
            if (!writeSheet(frames, game.string(), sheet, painter_, error_)) return false;
        }
        for (const Json::Value& row : world_.battleDb.rows("bd_sfx")) {
            const std::string effect = row["sfx"].asString();
            std::vector<Frame> frames;
            for (const char* direction : {"0", "L", "R"}) {
                // "frames" is the last index and not a count, hence the `<=`: a value of 7 gives
                // frames 0 to 7, which makes 24 over the three directions.
                for (int frame = 0; frame <= row["frames"].asInt(); ++frame) {
                    frames.push_back({effect + "_" + direction + "_" + std::to_string(frame) + ".png", kEffectSize,
                                      kEffectSize});
                }
            }
            if (!writeSheet(frames, game.string(), effect, painter_, error_)) return false;
        }
        return true;
    }

    bool mapPackages(const fs::path& packages) {
        for (const standin::GameMap& map : world_.maps) {
            const fs::path folder = packages / mapPackage(map.id);
            std::error_code failed;
            // The code set here is overwritten by the copy, which fails in turn when the folder is
            // missing; one check after both is enough.
            fs::create_directories(folder, failed);
            // The description is stored under the map's id, whatever its file is called in the
            // world.
            fs::copy_file(fs::path(in_.worldDir) / map.descriptionFile, folder / (map.id + ".plist"),
                          fs::copy_options::overwrite_existing, failed);
            if (failed) {
                error_ = "cannot copy " + map.descriptionFile + ": " + failed.message();
                return false;
            }
            // Four pieces that meet edge to edge, each losing 10 points along the
            // edges it shares, make up the whole map: (size + 30) / 2 points a
            // piece, drawn at twice that in pixels like every HD picture.
            const standin::MapDescription& d = map.description;
            // Twice (size + 30) / 2 points is size + 30 pixels, so the halves cancel out: a map
            // 900 wide has pieces of 930 pixels, or 465 points.
            const unsigned width = static_cast<unsigned>(d.width + 30);
            const unsigned height = static_cast<unsigned>(d.height + 30);
            std::vector<Frame> pieces;
            for (int piece = 1; piece <= 4; ++piece) {
                pieces.push_back({d.pieces + "_0" + std::to_string(piece) + ".png", width, height});
            }
            // All four pieces go into the first sheet. The others are written without frames, so
            // that each sheet the description names is there.
            for (size_t i = 0; i < d.sheets.size(); ++i) {
                if (!writeSheet(i == 0 ? pieces : std::vector<Frame>(), folder.string(), d.sheets[i], painter_, error_)) {
                    return false;
                }
            }
        }
        return true;
    }

    const BuildInputs& in_;
    std::vector<std::string>& warnings_;
    std::string& error_;
    TextPainter painter_;
    Json::Value pictures_, texts_, data_;
    Json::Value table_;  // the localization: key -> text
    standin::World world_;
    ScanResult scan_;
};

}  // namespace

// An entry holds one item per conversion of the pattern, and an item is either one range or a list
// of ranges: [[1, 6], [[1, 3], [7, 9]]] gives 1 to 6 for the first conversion and 1 to 3 with 7 to
// 9 for the second. A pattern without an entry uses "default"; if that is absent too, the result
// is empty. A bare [1, 6] also gives nothing, since its items are plain numbers.
std::vector<Numbers> numbersFor(const Json::Value& ranges, const std::string& pattern) {
    const Json::Value& chosen = ranges.isMember(pattern) ? ranges[pattern] : ranges["default"];
    std::vector<Numbers> out;
    for (const Json::Value& conversion : chosen) {
        Numbers numbers;
        Range range;
        if (readRange(conversion, range)) {
            numbers.push_back(range);
        } else if (conversion.isArray()) {
            for (const Json::Value& part : conversion) {
                if (readRange(part, range)) numbers.push_back(range);
            }
        }
        // An item without a usable range is dropped, and the ones after it move up to the
        // conversion before.
        if (!numbers.empty()) out.push_back(numbers);
    }
    return out;
}

// Collects every problem before it fails, so that one run lists all the texts to mend. `table` is
// reset at the start and filled only when there are none, so after a failure it is an empty
// object.
bool localizationTable(const ScanResult& scan, const Json::Value& texts, Json::Value& table, std::string& error) {
    const Json::Value& given = texts["texts"];
    table = Json::Value(Json::objectValue);
    std::vector<std::string> problems;
    std::vector<std::string> missing;
    for (const std::string& pattern : scan.keys) {
        const std::vector<std::string> keys = expand(pattern, numbersFor(texts["ranges"], pattern));
        // A pattern that expands to nothing would otherwise pass unnoticed, as there would be no
        // key to look up.
        if (keys.empty()) {
            problems.push_back("the key pattern " + pattern + " has no numbers: give it \"ranges\" in texts.json");
        }
        for (const std::string& key : keys) {
            // A key made from a pattern is reported with it, since only the pattern can be found
            // in the sources.
            if (!given[key].isString()) missing.push_back(key == pattern ? key : key + " (of " + pattern + ")");
        }
    }
    if (!missing.empty()) {
        // Put in front so that the missing texts head the message, before any pattern without
        // numbers.
        problems.insert(problems.begin(), "texts.json has no text for " + std::to_string(missing.size()) +
                                              (missing.size() == 1 ? " key" : " keys") +
                                              " the sources name: " + joined(missing, ", "));
    }
    // A text used as a printf pattern must read exactly what its caller passes.
    for (const auto& format : scan.formats) {
        const Json::Value& text = given[format.first];
        // A key without a text has no conversions to count and is skipped here.
        if (!text.isString() || conversionCount(text.asString()) == format.second) continue;
        problems.push_back("texts.json: " + format.first + " has " + std::to_string(conversionCount(text.asString())) +
                           " conversions, but the code fills it with " + std::to_string(format.second) + " values");
    }
    // The tabs of one bar are told apart by their titles alone.
    for (const std::vector<std::string>& bar : scan.tabBars) {
        std::map<std::string, std::string> byText;
        for (const std::string& key : bar) {
            if (!given[key].isString()) continue;
            auto known = byText.emplace(given[key].asString(), key);
            // emplace keeps the first key that had the text, so the message can name both. The
            // same key twice in one bar is not a clash.
            if (!known.second && known.first->second != key) {
                problems.push_back("texts.json: the tabs " + known.first->second + " and " + key +
                                   " of one bar share the text \"" + known.first->first + "\"");
            }
        }
    }
    if (!problems.empty()) {
        error = joined(problems, "\n");
        return false;
    }
    // Copies every text given, including those no source names; entries that are not strings are
    // left out.
    for (const std::string& key : given.getMemberNames()) {
        if (given[key].isString()) table[key] = given[key];
    }
    return true;
}

// A new Builder for each call, so nothing carries over from one build to the next.
bool buildResources(const BuildInputs& inputs, std::vector<std::string>& warnings, std::string& error) {
    return Builder(inputs, warnings, error).run();
}

}  // namespace standin_resources
