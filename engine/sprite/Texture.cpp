#include "engine/sprite/Texture.h"

#include "engine/base/Create.h"
#include "engine/render/Gl.h"
#include "engine/sprite/ContentScale.h"

namespace engine {

Texture::Texture() : name_(gl::Recorder::getInstance()->newObjectName()) {}

Texture* Texture::createWithPixelSize(unsigned pixelsWide, unsigned pixelsHigh, const std::string& key) {
    Texture* texture = new Texture();
    return autoreleased(texture, texture->initWithPixelSize(pixelsWide, pixelsHigh, key));
}

bool Texture::initWithPixelSize(unsigned pixelsWide, unsigned pixelsHigh, const std::string& key) {
    pixelsWide_ = pixelsWide;
    pixelsHigh_ = pixelsHigh;
    key_ = key;
    return true;
}

Size Texture::getContentSizeInPixels() const {
    return Size(static_cast<float>(pixelsWide_), static_cast<float>(pixelsHigh_));
}

Size Texture::getContentSize() const { return getContentSizeInPixels() / contentScale(); }

}  // namespace engine
