#include "utils/ZQUtils.h"

#include "engine/scene/Director.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/sprite/TextureCache.h"

void ZQUtils::addSpriteFramesByPlist(const std::string& name) {
    engine::SpriteFrameCache::getInstance()->addSheet(name + ".plist");
}

void ZQUtils::removeSpriteFramesByPlist(const std::string& name, bool purge) {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    frames->removeSheet(name + ".plist");
    engine::TextureCache::getInstance()->removeTextureForKey(name + ".pvr.ccz");
    if (purge) frames->removeUnusedFrames();
    engine::Director::getInstance()->purgeCachedData();
}
