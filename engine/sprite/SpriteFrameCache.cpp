/*
 * Turns packer property lists into named SpriteFrames and keeps them for lookup. addSheet resolves
 * the path, reads the list, gets the texture through TextureCache, then converts each entry with
 * readGeometry and stores the frame under its name and aliases. Two tables have to agree: frames_
 * maps names to frames, while sheets_ remembers which names and object ids a list contributed.
 * Frames can leave or be replaced behind a sheet's back, so addSheet and removeSheet compare those
 * ids with the cache before they rely on the record.
 */
#include "engine/sprite/SpriteFrameCache.h"

#include <cmath>
#include <cstdlib>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Files.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/Texture.h"
#include "engine/sprite/TextureCache.h"

namespace engine {

namespace {

// The numbers of a geometry text such as "{{1,2},{3,4}}" in order; missing ones are 0.
template <size_t N>
void readNumbers(const String* text, float (&out)[N]) {
    for (float& value : out) value = 0;
    if (!text) return;
    const char* p = text->getCString();
    size_t count = 0;
    // strtof either consumes a number or leaves end at p, and then one character is skipped. For
    // "{{1,2},{3,4}}" the braces and commas fall away one by one and out becomes 1, 2, 3, 4.
    // Numbers beyond N are ignored.
    while (*p && count < N) {
        char* end = nullptr;
        float value = std::strtof(p, &end);
        if (end != p) {
            out[count++] = value;
            p = end;
        } else {
            ++p;
        }
    }
}

const String* textOf(const Dictionary* dictionary, const char* key) {
    // A null dictionary, an absent key and a value that is not a String all give null, which the
    // readers below turn into 0 or false.
    return dictionary ? dynamic_cast<const String*>(dictionary->objectForKey(key)) : nullptr;
}

float numberOf(const Dictionary* dictionary, const char* key) {
    const String* text = textOf(dictionary, key);
    return text ? text->floatValue() : 0;
}

bool flagOf(const Dictionary* dictionary, const char* key) {
    const String* text = textOf(dictionary, key);
    return text && text->boolValue();
}

Point pointOf(const Dictionary* dictionary, const char* key) {
    float v[2];
    readNumbers(textOf(dictionary, key), v);
    return Point(v[0], v[1]);
}

Size sizeOf(const Dictionary* dictionary, const char* key) {
    float v[2];
    readNumbers(textOf(dictionary, key), v);
    return Size(v[0], v[1]);
}

Rect rectOf(const Dictionary* dictionary, const char* key) {
    float v[4];
    readNumbers(textOf(dictionary, key), v);
    return Rect(v[0], v[1], v[2], v[3]);
}

bool endsWith(const std::string& text, const char* suffix) {
    const std::string tail(suffix);
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// GPU formats that sheets use and that the headless engine does not decode.
bool isUndecodedFormat(const std::string& file) {
    // The double suffixes need entries of their own, since "a.pvr.ccz" does not end with ".pvr".
    // The comparison is case-sensitive.
    for (const char* suffix : {".pvr", ".pvr.ccz", ".pvr.gz", ".pkm", ".ktx"}) {
        if (endsWith(file, suffix)) return true;
    }
    return false;
}

// One frame entry in pixels, in whichever key layout the packer wrote.
struct FrameGeometry {
    Rect rect;
    bool rotated = false;
    Point offset;
    Size originalSize;
};

// The first key found decides the layout, so an entry with both "textureRect" and "frame" is read
// as format 3. The caller passes a fresh g for each entry, because the format 0 branch leaves
// rotated untouched. Returns false when none of the three keys is present.
bool readGeometry(const Dictionary* entry, FrameGeometry& g) {
    if (entry->objectForKey("textureRect")) {  // format 3
        const Rect textureRect = rectOf(entry, "textureRect");
        // Only the origin of textureRect is used; the size comes from spriteSize.
        g.rect = Rect(textureRect.origin, sizeOf(entry, "spriteSize"));
        g.rotated = flagOf(entry, "textureRotated");
        g.offset = pointOf(entry, "spriteOffset");
        g.originalSize = sizeOf(entry, "spriteSourceSize");
    } else if (entry->objectForKey("frame")) {  // formats 1 and 2
        g.rect = rectOf(entry, "frame");
        g.rotated = flagOf(entry, "rotated");
        g.offset = pointOf(entry, "offset");
        g.originalSize = sizeOf(entry, "sourceSize");
    } else if (entry->objectForKey("width")) {  // format 0
        g.rect = Rect(numberOf(entry, "x"), numberOf(entry, "y"), numberOf(entry, "width"), numberOf(entry, "height"));
        g.offset = Point(numberOf(entry, "offsetX"), numberOf(entry, "offsetY"));
        // The sign is dropped, so an originalWidth of -32 counts as 32 and does not trigger the
        // fallback below.
        g.originalSize = Size(std::abs(numberOf(entry, "originalWidth")), std::abs(numberOf(entry, "originalHeight")));
    } else {
        return false;
    }
    // An untrimmed picture may leave its source size out.
    if (g.originalSize.width <= 0 || g.originalSize.height <= 0) g.originalSize = g.rect.size;
    return true;
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::instance_ = nullptr;

SpriteFrameCache* SpriteFrameCache::getInstance() {
    if (!instance_) instance_ = new SpriteFrameCache();
    return instance_;
}

void SpriteFrameCache::destroyInstance() {
    // Frame pointers obtained from the cache without a retain may dangle after this. The next
    // getInstance starts with an empty cache.
    delete instance_;
    instance_ = nullptr;
}

bool SpriteFrameCache::addSheet(const std::string& plist) {
    const std::string key = Files::getInstance()->fullPath(plist);
    auto loaded = sheets_.find(key);
    // When two sheets share a frame name, the later one takes it over and the earlier is no longer
    // intact; adding the earlier again rereads it and takes the name back.
    if (loaded != sheets_.end() && sheetIntact(loaded->second)) return true;

    Dictionary* list = Files::getInstance()->readDictionary(plist);
    const Dictionary* frames = dynamic_cast<const Dictionary*>(list->objectForKey("frames"));
    if (!frames) {
        log("SpriteFrameCache: \"%s\" holds no frames", plist.c_str());
        return false;
    }
    Texture* texture = loadSheetTexture(plist, dynamic_cast<const Dictionary*>(list->objectForKey("metadata")));
    if (!texture) {
        log("SpriteFrameCache: the texture of \"%s\" cannot be read", plist.c_str());
        return false;
    }

    Sheet sheet;
    for (const auto& item : *frames) {
        const Dictionary* entry = dynamic_cast<const Dictionary*>(item.object);
        FrameGeometry g;
        // A bad entry costs only itself; the rest of the sheet still loads.
        if (!entry || !readGeometry(entry, g)) {
            warn("SpriteFrameCache: frame \"%s\" of \"%s\" has no known layout", item.key.c_str(), plist.c_str());
            continue;
        }
        SpriteFrame* frame = new SpriteFrame();
        frame->initWithTextureInPixels(texture, g.rect, g.rotated, g.offset, g.originalSize);
        frame->setName(item.key);
        addSheetFrame(sheet, item.key, frame);
        if (const Array* aliases = dynamic_cast<const Array*>(entry->objectForKey("aliases"))) {
            for (const String* alias : each<String>(aliases)) addSheetFrame(sheet, alias->str(), frame);
        }
        // Gives up the reference from new once the name and the aliases are stored, which leaves
        // the frame to the cache. Kept any longer, it would make removeUnusedFrames see the frame
        // as in use.
        frame->release();
    }
    // Written last, so a failed read above records nothing and the next addSheet tries again.
    // After a reread this replaces the old record.
    sheets_[key] = std::move(sheet);
    return true;
}

Texture* SpriteFrameCache::loadSheetTexture(const std::string& plist, const Dictionary* metadata) {
    std::string name;
    if (const String* real = textOf(metadata, "realTextureFileName")) name = real->str();
    if (name.empty()) {
        if (const String* file = textOf(metadata, "textureFileName")) name = file->str();
    }
    std::string file;
    if (name.empty()) {
        // Without a name in the metadata, "ui/a.plist" gives "ui/a.png"; a list without that
        // ending just gets ".png" appended.
        file = (endsWith(plist, ".plist") ? plist.substr(0, plist.size() - 6) : plist) + ".png";
    } else {
        // Beside the list as found; as the list was named when not there, so that
        // the texture keeps the key the game looks it up by.
        std::string beside;
        if (!Files::getInstance()->besideDataFile(name, plist, "sheet texture", beside)) return nullptr;
        file = fileExists(beside) ? beside : directoryPart(plist) + name;
    }
    TextureCache* textures = TextureCache::getInstance();
    if (isUndecodedFormat(file)) {
        // The size has to come from the metadata because these files are not opened for it; a
        // missing entry gives 0 x 0.
        const Size size = sizeOf(metadata, "size");
        // The file's numbers may be anything ({1e34, -5} included).
        return textures->addUndecodedImage(file, clampToUnsigned(size.width), clampToUnsigned(size.height));
    }
    return textures->addImage(file);
}

void SpriteFrameCache::addSheetFrame(Sheet& sheet, const std::string& name, SpriteFrame* frame) {
    frames_.set(name, frame);
    sheet.names.emplace_back(name, frame->getObjectId());
}

bool SpriteFrameCache::sheetIntact(const Sheet& sheet) const {
    for (const auto& name : sheet.names) {
        const SpriteFrame* frame = frames_.find(name.first);
        // Ids are kept instead of pointers because the sheet holds no reference: a new frame could
        // occupy the address of a freed one and pass for it.
        if (!frame || frame->getObjectId() != name.second) return false;
    }
    return true;
}

void SpriteFrameCache::removeSheet(const std::string& plist) {
    auto loaded = sheets_.find(Files::getInstance()->fullPath(plist));
    if (loaded == sheets_.end()) return;
    for (const auto& name : loaded->second.names) {
        const SpriteFrame* frame = frames_.find(name.first);
        // A name that has since been given to another frame, by hand or by another sheet, stays in
        // the cache.
        if (frame && frame->getObjectId() == name.second) frames_.remove(name.first);
    }
    sheets_.erase(loaded);
}

bool SpriteFrameCache::isSheetLoaded(const std::string& plist) const {
    // Looks at the record alone, so it stays true after some or all of the sheet's frames were
    // removed by name, by texture or as unused.
    return sheets_.count(Files::getInstance()->fullPath(plist)) != 0;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) {
        warn("SpriteFrameCache::addSpriteFrame: no frame for \"%s\"", name.c_str());
        return;
    }
    // A frame added under a second name keeps its first one.
    if (frame->getName().empty()) frame->setName(name);
    frames_.set(name, frame);
}

void SpriteFrameCache::removeSpriteFrameByName(std::string_view name) { frames_.remove(name); }

unsigned SpriteFrameCache::removeFramesOfTexture(Texture* texture) {
    // Frames without a texture are not matched by passing null; they stay.
    if (!texture) return 0;
    return frames_.removeIf(
        [texture](const std::string&, SpriteFrame* frame) { return frame->getTexture() == texture; });
}

unsigned SpriteFrameCache::removeUnusedFrames() {
    // A frame with aliases is held once per name; it is unused when those are all.
    std::unordered_map<const SpriteFrame*, unsigned> names;
    // A frame stored as "a" with the alias "b" has two names. With a reference count of 2 the
    // cache alone holds it and both names go; with 3 somebody else does and both stay.
    for (const auto& entry : frames_) ++names[entry.object];
    std::unordered_set<unsigned long> unused;
    for (const auto& held : names) {
        if (held.first->getReferenceCount() == held.second) unused.insert(held.first->getObjectId());
    }
    // The decision is complete before anything is removed, because each removal lowers a reference
    // count and would upset the comparison for the remaining aliases.
    return frames_.removeIf(
        [&unused](const std::string&, SpriteFrame* frame) { return unused.count(frame->getObjectId()) != 0; });
}

void SpriteFrameCache::removeAllFrames() {
    frames_.clear();
    sheets_.clear();
}

}  // namespace engine
