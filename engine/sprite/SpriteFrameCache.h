#pragma once
// Sprite frames by name, filled from sheets (property lists written by texture
// packers) or by hand. Looking up a name that is not there gives none without a
// word: the game probes names all the time.

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/sprite/NamedCache.h"

namespace engine {

class Dictionary;
class SpriteFrame;
class Texture;

class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    static void destroyInstance();

    // Reads a sheet once: its frames, their aliases, and its texture (named by the
    // metadata, else the list's name with ".png", beside the list). Adding a sheet
    // again reads it again only when some of its frames have gone from the cache
    // since. False, with a log line, when the list or its texture cannot be read.
    bool addSheet(const std::string& plist);
    // Drops the frames the sheet added (those still in the cache under its names)
    // and forgets that it was read.
    void removeSheet(const std::string& plist);
    bool isSheetLoaded(const std::string& plist) const;

    // None for an unknown name.
    SpriteFrame* spriteFrameByName(std::string_view name) const { return frames_.find(name); }
    SpriteFrame* spriteFrameByName(const char* name) const {
        return name ? frames_.find(std::string_view(name)) : nullptr;
    }

    // Retains the frame under `name` (which becomes its name when it has none).
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    void removeSpriteFrameByName(std::string_view name);
    // Every name whose frame lies on `texture`; how many names went.
    unsigned removeFramesOfTexture(Texture* texture);
    // Every frame nobody but the cache holds (under any of its names); how many names went.
    unsigned removeUnusedFrames();
    void removeAllFrames();

    // Names, aliases included.
    unsigned count() const { return frames_.size(); }

private:
    // What a sheet put into the cache: names with the identity of their frame.
    struct Sheet {
        std::vector<std::pair<std::string, unsigned long>> names;
    };

    SpriteFrameCache() = default;
    bool sheetIntact(const Sheet& sheet) const;
    Texture* loadSheetTexture(const std::string& plist, const Dictionary* metadata);
    void addSheetFrame(Sheet& sheet, const std::string& name, SpriteFrame* frame);

    static SpriteFrameCache* instance_;
    NamedCache<SpriteFrame> frames_;
    std::unordered_map<std::string, Sheet> sheets_;  // by the list's resolved path
};

}  // namespace engine
