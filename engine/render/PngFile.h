#pragma once
// PNG files in and out, through libpng. Only the draw pass reads textures this way
// (headless, a texture knows nothing but its size); screenshots write this way.

#include <string>

#include "engine/render/Image.h"

namespace engine {

// The largest side and the most pixels a texture may have: a bigger file is refused
// rather than allocated.
constexpr int kMaxImageSide = 16384;
constexpr long long kMaxImagePixels = 64ll * 1024 * 1024;

// Decodes the file into premultiplied RGBA. False, with the reason in `error`, when
// it is missing, not a PNG, damaged or too large; `image` is then left empty.
bool readPng(const std::string& path, Image& image, std::string* error = nullptr);

// Writes the picture as it is, with its alpha, or as opaque RGB (a screen has no
// alpha). Written beside the target and renamed over it, so that a reader never
// sees half a file. False, with the reason in `error`, when it cannot be written.
bool writePng(const std::string& path, const Image& image, bool withAlpha, std::string* error = nullptr);

}  // namespace engine
