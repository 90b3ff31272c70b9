#pragma once
// Textures by file. A file is looked up through the search paths and keyed by the
// path found, so any spelling that resolves alike gives the same texture.

#include <string>

#include "engine/sprite/NamedCache.h"

namespace engine {

class Texture;

class TextureCache {
public:
    static TextureCache* getInstance();
    static void destroyInstance();

    // The texture of an image file, read for its size only (PNG or JPEG); the cached
    // one when the file was added before. None, with a log line, when the file is
    // missing or unreadable.
    Texture* addImage(const std::string& path);
    // A texture in a GPU format that is not decoded (a sheet's ".pvr.ccz"), registered
    // under its key with the size the sheet states; the cached one when present.
    Texture* addUndecodedImage(const std::string& path, unsigned pixelsWide, unsigned pixelsHigh);

    // None when no texture has that key (resolved as `addImage` does).
    Texture* textureFor(const std::string& key);
    void removeTexture(Texture* texture);
    void removeTextureForKey(const std::string& key);
    // Drops the textures that only the cache holds; how many went.
    unsigned removeUnusedTextures();
    void removeAllTextures();
    unsigned count() const { return textures_.size(); }

private:
    TextureCache() = default;
    Texture* addTexture(const std::string& key, unsigned pixelsWide, unsigned pixelsHigh);

    static TextureCache* instance_;
    NamedCache<Texture> textures_;
};

}  // namespace engine
