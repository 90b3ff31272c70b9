/*
 * Builds a node with one TileLayer child per layer element from a tiled map's XML. initWithFile
 * reads and parses the text, checks orientation and sizes, gathers the tilesets and then makes the
 * layers, which share one tileset list and so need it read first. A fault in the map's own
 * attributes ends the load, whereas layer data that cannot be decoded only empties that layer. The
 * XML elements and their strings belong to a document local to initWithFile, so what the nodes
 * keep is copied out of it.
 */
#include "engine/tilemap/TileMap.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <tinyxml2.h>
#include <utility>
#include <vector>

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/tilemap/TileData.h"

namespace engine {

namespace {

using tinyxml2::XMLElement;

bool readOrientation(const char* text, TileOrientation& orientation) {
    // A missing attribute means orthogonal, so false is returned only for text that is there; the
    // caller's error message relies on that when it quotes the attribute.
    if (!text || std::strcmp(text, "orthogonal") == 0) {
        orientation = kTileOrientationOrthogonal;
        return true;
    }
    if (std::strcmp(text, "isometric") == 0) {
        orientation = kTileOrientationIsometric;
        return true;
    }
    return false;
}

Size sizeAttributes(const XMLElement& element, const char* widthName, const char* heightName) {
    // An attribute that is missing or not a number reads as 0, which initWithFile refuses for the
    // map's tile size.
    return Size(element.FloatAttribute(widthName), element.FloatAttribute(heightName));
}

TileSet readTileSet(const XMLElement& element, const std::string& tmxPath) {
    TileSet set;
    set.firstGid = element.UnsignedAttribute("firstgid", 1);
    if (const char* name = element.Attribute("name")) set.name = name;
    set.tileSize = sizeAttributes(element, "tilewidth", "tileheight");
    set.spacing = element.UnsignedAttribute("spacing");
    set.margin = element.UnsignedAttribute("margin");
    const XMLElement* image = element.FirstChildElement("image");
    const char* source = image ? image->Attribute("source") : nullptr;
    // The set is kept even without an image. Its ids still find it in TileLayer::tileSetOf; if it
    // were dropped, they would fall to the set with the next lower firstGid.
    if (!source) return set;
    set.imageSize = sizeAttributes(*image, "width", "height");
    Files* files = Files::getInstance();
    std::string path;
    if (!files->besideDataFile(source, tmxPath, "tileset image", path)) return set;
    if (files->isFileExist(path)) {
        set.imagePath = path;
    } else {
        log("TileMap: the image \"%s\" of tileset \"%s\" is missing", source, set.name.c_str());
    }
    return set;
}

TileSets readTileSets(const XMLElement& map, const std::string& tmxPath) {
    auto sets = std::make_shared<std::vector<TileSet>>();
    for (const XMLElement* element = map.FirstChildElement("tileset"); element;
         element = element->NextSiblingElement("tileset")) {
        if (const char* source = element->Attribute("source")) {
            warn("TileMap: the external tileset \"%s\" is not read", source);
            continue;
        }
        sets->push_back(readTileSet(*element, tmxPath));
    }
    // Becomes a pointer to const here, so the layers share a list that none of them can change.
    return sets;
}

uint8_t opacityOf(const XMLElement& layer) {
    const float opacity = layer.FloatAttribute("opacity", 1);
    // Clamped before scaling so that the result fits a byte: 0.5 gives 127.5, rounded to 128, and
    // 3 gives 255.
    return static_cast<uint8_t>(std::lround(std::clamp(opacity, 0.0f, 1.0f) * 255));
}

}  // namespace

TileMap* TileMap::create(const std::string& tmx) {
    TileMap* map = new TileMap();
    return autoreleased(map, map->initWithFile(tmx));
}

bool TileMap::initWithFile(const std::string& tmx) {
    Files* files = Files::getInstance();
    // The resolved path serves for reading and for finding the tileset images; messages quote the
    // name as the caller gave it.
    const std::string path = files->fullPath(tmx);
    std::string text;
    if (!files->isFileExist(path) || !files->getContents(path, text)) {
        log("TileMap: cannot read \"%s\"", tmx.c_str());
        return false;
    }
    // Returns false, so a check can log its reason and leave in one statement.
    auto fail = [&tmx](const std::string& why) {
        log("TileMap: \"%s\" cannot be used: %s", tmx.c_str(), why.c_str());
        return false;
    };
    tinyxml2::XMLDocument document;
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) return fail(document.ErrorStr());
    const XMLElement* map = document.FirstChildElement("map");
    if (!map) return fail("no <map>");
    if (!readOrientation(map->Attribute("orientation"), orientation_)) {
        return fail(std::string("the orientation \"") + map->Attribute("orientation") + "\" is not supported");
    }
    const unsigned columns = map->UnsignedAttribute("width"), rows = map->UnsignedAttribute("height");
    tileSize_ = sizeAttributes(*map, "tilewidth", "tileheight");
    auto usable = [](float length) { return length > 0 && std::isfinite(length); };  // NaN fails too
    // Missing columns or rows read as 0 and are refused here, before the node is set up.
    if (columns == 0 || rows == 0 || !usable(tileSize_.width) || !usable(tileSize_.height)) {
        return fail("no map or tile size");
    }
    if (!Node::init()) return false;
    mapSize_ = Size(static_cast<float>(columns), static_cast<float>(rows));
    setContentSize(Size(columns * tileSize_.width, rows * tileSize_.height));

    const TileSets tileSets = readTileSets(*map, path);
    int index = 0;
    for (const XMLElement* element = map->FirstChildElement("layer"); element;
         element = element->NextSiblingElement("layer"), ++index) {
        TileLayer::Description description;
        if (const char* name = element->Attribute("name")) description.name = name;
        // A layer may state its own size; the map's is used where it does not.
        description.columns = element->UnsignedAttribute("width", columns);
        description.rows = element->UnsignedAttribute("height", rows);
        description.tileSets = tileSets;
        description.orientation = orientation_;
        description.mapTileSize = tileSize_;
        const XMLElement* data = element->FirstChildElement("data");
        // 64 bits: columns and rows are each up to 32 bits wide.
        const uint64_t cells = uint64_t(description.columns) * description.rows;
        // Stands for the case of no data element, where the || below skips decoding; when
        // decodeTileData runs and fails, it replaces the text with its own reason.
        std::string error = "it has no <data>";
        if (!data || !decodeTileData(*data, cells, description.ids, error)) {
            // The map stays usable (its other layers, the layer by name), showing
            // nothing of what it could not read.
            log("TileMap: \"%s\": layer \"%s\" is left empty: %s", tmx.c_str(), description.name.c_str(),
                error.c_str());
            // Zero cells and zero ids agree, so TileLayer::create accepts the description. With
            // the old columns and rows its count check would refuse it, and the whole map would
            // fail below.
            description.columns = description.rows = 0;
            description.ids.clear();
        }
        TileLayer* layer = TileLayer::create(std::move(description));
        if (!layer) return fail("a layer cannot be made");
        layer->setVisible(element->IntAttribute("visible", 1) != 0);
        layer->setOpacity(opacityOf(*element));
        // The index is the z order and counts emptied layers too, so each layer keeps its place
        // from the file.
        addChild(layer, index);
    }
    return true;
}

TileLayer* TileMap::layer(const std::string& name) const {
    // Compares names exactly and returns at the first match. Layers emptied by initWithFile keep
    // their name and are found as well, with a size of 0 x 0.
    for (TileLayer* found : each<TileLayer>(getChildren())) {
        if (found->getLayerName() == name) return found;
    }
    return nullptr;
}

void TileMap::describe(DumpFields& fields) const {
    Node::describe(fields);
    fields.addSize("cells", mapSize_);
    fields.addSize("tile", tileSize_);
    // Only the isometric case is written, so a dump without the flag means an orthogonal map.
    if (orientation_ == kTileOrientationIsometric) fields.addFlag("isometric");
}

}  // namespace engine
