/*
 * Keeps a texture's size and key from the start, but makes its pixels on demand. getImage returns
 * existing pixels, else a blank canvas, else the decoded file, while canvasImage gives pixels to
 * draw into. Each texture enters itself under its GL name in a table of plain pointers, which
 * forName searches; the table owns nothing, so the destructor must take the entry out.
 */
#include "engine/sprite/Texture.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/render/Gl.h"
#include "engine/render/Image.h"
#include "engine/render/PngFile.h"
#include "engine/render/Renderer.h"
#include "engine/sprite/ContentScale.h"

namespace engine {

namespace {

std::unordered_map<unsigned, Texture*>& texturesByName() {
    static std::unordered_map<unsigned, Texture*> textures;
    return textures;
}

}  // namespace

unsigned Texture::pixelsFor(float points, float scale) {
    const float pixels = std::ceil(points * scale);
    // 10.25 points at scale 2 are 20.5 pixels and round up to 21; a negative size gives 0 and 1e34
    // gives 16384. The limit applies before the cast.
    if (!(pixels > 0)) return 0;  // also NaN
    return static_cast<unsigned>(std::min(pixels, kMaxPixelsSide));
}

Texture::Texture() : name_(gl::Recorder::getInstance()->newObjectName()) { texturesByName()[name_] = this; }

Texture::~Texture() {
    // The frame may hold primitives that read the pixels going now.
    if (image_) Renderer::pictureChanging(*image_);
    texturesByName().erase(name_);
}

Texture* Texture::forName(unsigned name) {
    auto found = texturesByName().find(name);
    return found == texturesByName().end() ? nullptr : found->second;
}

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

void Texture::setCanvas() { canvas_ = true; }

Image* Texture::canvasImage() {
    canvas_ = true;
    if (image_) {
        // Drawing into it must not reach the frame's primitives held before.
        Renderer::pictureChanging(*image_);
        return image_.get();
    }
    // Widened before multiplying: 65536 x 65536 would wrap to 0 in 32 bits and pass the limit.
    if (static_cast<long long>(pixelsWide_) * pixelsHigh_ > kMaxImagePixels) {
        if (!decodeFailed_) log("Texture: a canvas of %u x %u pixels is too large to draw into", pixelsWide_, pixelsHigh_);
        decodeFailed_ = true;
        return nullptr;
    }
    image_.reset(new Image(static_cast<int>(pixelsWide_), static_cast<int>(pixelsHigh_)));
    return image_.get();
}

const Image* Texture::getImage() {
    // Returns a canvas's pixels directly, because canvasImage would announce a change to the
    // renderer for a mere read.
    if (image_) return image_.get();
    if (canvas_) return canvasImage();
    if (key_.empty() || decodeFailed_) return nullptr;
    // Decoded into a local image, so a failed read leaves image_ empty.
    std::unique_ptr<Image> decoded(new Image());
    std::string error;
    if (!readPng(key_, *decoded, &error)) {
        decodeFailed_ = true;
        log("Texture: cannot decode \"%s\" (%s); it is drawn as a missing picture", key_.c_str(), error.c_str());
        return nullptr;
    }
    image_ = std::move(decoded);
    return image_.get();
}

}  // namespace engine
