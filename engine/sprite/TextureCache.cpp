/*
 * Shares one Texture per resolved file path. addImage looks the path up and, if it is new, reads
 * just the image's size and stores a texture through addTexture; the pixels wait for
 * Texture::getImage.
 */
#include "engine/sprite/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/scene/Director.h"
#include "engine/sprite/ImageSize.h"
#include "engine/sprite/Texture.h"

namespace engine {

TextureCache* TextureCache::instance_ = nullptr;

TextureCache* TextureCache::getInstance() {
    // The director's purge drops the textures nothing uses any more.
    static const int purgeHook = Director::addPurgeHook([] {
        if (instance_) instance_->removeUnusedTextures();
    });
    (void)purgeHook;
    if (!instance_) instance_ = new TextureCache();
    return instance_;
}

void TextureCache::destroyInstance() {
    delete instance_;
    instance_ = nullptr;
}

Texture* TextureCache::addImage(const std::string& path) {
    const std::string key = Files::getInstance()->fullPath(path);
    if (Texture* cached = textures_.find(key)) return cached;
    ImageSize size;
    // A failure is not remembered, so the next call tries the file again.
    if (path.empty() || !readImageSize(key, size)) {
        log("TextureCache: cannot read the image \"%s\"", path.c_str());
        return nullptr;
    }
    return addTexture(key, size.width, size.height);
}

Texture* TextureCache::addUndecodedImage(const std::string& path, unsigned pixelsWide, unsigned pixelsHigh) {
    const std::string key = Files::getInstance()->fullPath(path);
    // The first size wins: a texture added as 512 x 512 is returned unchanged when asked for with
    // other numbers.
    if (Texture* cached = textures_.find(key)) return cached;
    return addTexture(key, pixelsWide, pixelsHigh);
}

Texture* TextureCache::addTexture(const std::string& key, unsigned pixelsWide, unsigned pixelsHigh) {
    Texture* texture = new Texture();
    texture->initWithPixelSize(pixelsWide, pixelsHigh, key);
    textures_.set(key, texture);
    // From here the cache's reference alone keeps the texture alive, so a caller that stores the
    // pointer must retain it.
    texture->release();
    return texture;
}

Texture* TextureCache::textureFor(const std::string& key) {
    return textures_.find(Files::getInstance()->fullPath(key));
}

void TextureCache::removeTexture(Texture* texture) {
    if (!texture) return;
    textures_.removeIf([texture](const std::string&, Texture* cached) { return cached == texture; });
}

void TextureCache::removeTextureForKey(const std::string& key) {
    // A texture still retained elsewhere lives on, and the next addImage of its path makes a
    // second object.
    textures_.remove(Files::getInstance()->fullPath(key));
}

unsigned TextureCache::removeUnusedTextures() {
    // A single reference is the cache's own. Sprite frames retain their texture, so it stays until
    // they are gone.
    return textures_.removeIf([](const std::string&, Texture* texture) { return texture->isSingleReference(); });
}

void TextureCache::removeAllTextures() { textures_.clear(); }

}  // namespace engine
