#pragma once
// The client's resources for a run against the stand-in servers, made from the
// repository's own text: the client's sources (what pictures and texts they ask
// for), the world (its maps, NPCs and monsters) and the small sources in
// tools/standin-server/package. The build runs it whenever one of them changes.
//
//   <out>/root/       laid over the host's resource root: what the client reads
//                     before any package is installed
//     data/LANGUAGE_sc        the texts of texts.json: one for every key the sources use
//     hd/ui.plist, ui.png     one sheet with a placeholder frame for every picture name
//     sd/ui.plist, ui.png     the same for small screens
//     hd/<sheet>.plist, ...   the sheets pictures.json names besides "ui" (the map
//                             figures' walking frames), in hd/ and sd/
//     hd_common/<name>        every picture also as a file of its own
//     Untitled.tmx, battle_ground.png  the battle field: 9 x 7 isometric cells of
//                             60 x 30 points, layer "Ground", one diamond tile
//   <out>/packages/   the resource server's packages, one folder each
//     game_sc/                GameConfig.plist (shared sheets, the package of each map,
//                             the music of each map), data/tip.plist, data/name*.plist,
//                             the local databases game.db and battle.db
//     map_<id>/               the map's description file and the sheet of its background pieces
//   <out>/pictures/   the online events' pictures the resource server serves, each
//                     also under its "_hd" name at twice the size

#include <json/value.h>

#include <string>
#include <vector>

#include "generator/SourceScan.h"

namespace standin_resources {

struct BuildInputs {
    std::string sourceDir;         // the client's sources (src/)
    std::string worldDir;          // the stand-in world
    std::string packageSourceDir;  // pictures.json, texts.json, data.json
    std::string resourceDir;       // the repository's resources/ (its sheets' frames are kept)
    std::string fontPath;          // for the names on the placeholders
    std::string outDir;
};

// The numbers each conversion of `pattern` runs over, from a "ranges" object
// (pictures.json's, texts.json's): the pattern's own entry, else "default", else
// none. An entry gives, conversion by conversion, a range [first, last] or a list
// of them ([[1, 17], [19, 22]]).
std::vector<Numbers> numbersFor(const Json::Value& ranges, const std::string& pattern);

// The localization of a run from texts.json (`texts`: "texts", key -> text, and
// "ranges", the numbers of each key pattern, as pictures.json gives them for
// pictures). Every key the scan names, each key of a pattern over the pattern's
// numbers, must have a text of its own; a text the code fills as a printf pattern
// must have as many conversions as the code passes values; the tabs of one bar
// must have texts of their own. False otherwise, with `error` naming every key at
// fault: no text is made up from a key.
bool localizationTable(const ScanResult& scan, const Json::Value& texts, Json::Value& table, std::string& error);

// Builds everything under `outDir`, replacing what an earlier build left. False,
// with `error`, when an input is broken (a key without a text among them: nothing
// is made then); `warnings` name what is made but wants attention.
bool buildResources(const BuildInputs& inputs, std::vector<std::string>& warnings, std::string& error);

}  // namespace standin_resources
