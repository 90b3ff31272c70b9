// Arbitrary bytes as the markup of the rich-text label: the parse, every attribute
// of the font and image elements, and the layout of the runs (text runs laid out by
// the font metrics, pictures from the frame cache and from files). Nothing may crash,
// leak or hit undefined behaviour, and a picture name may not lead out of the folder.
// Besides, the same bytes escaped into a font element must parse and show exactly
// as they were. The parser folds carriage returns into line feeds, a NUL ends the
// text, and a text of white space alone before a tag is no text to it (a font
// element of blanks shows nothing), so such inputs skip that check.

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "engine/base/Log.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/sprite/Texture.h"
#include "engine/sprite/TextureCache.h"
#include "game/view/control/RTLabel.h"

namespace {

void addFrame(const char* name) {
    engine::Texture* texture = engine::Texture::createWithPixelSize(8, 8);
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 8, 8)), name);
}

// The frames the markup may name, and the default picture of a refused name.
void prepare() {
    static const bool prepared = [] {
        fuzz_support::folder();
        engine::LogSink::setEcho(false);
        addFrame("icon_gold.png");
        addFrame("tile_unknown.png");
        return true;
    }();
    (void)prepared;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::PoolScope pool;
    prepare();
    const std::string markup(reinterpret_cast<const char*>(data), size);

    RTLabel* label = RTLabel::create(markup);
    label->setString(label->getString());
    label->setString(markup);

    const bool blank = std::all_of(markup.begin(), markup.end(),
                                   [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
    if (!blank && markup.find('\r') == std::string::npos && markup.find('\0') == std::string::npos) {
        label->setString("<font>" + RTLabel::escape(markup) + "</font>");
        auto* run = dynamic_cast<ce::CELabelTTFStroke*>(label->getChildren()->objectAtIndex(0));
        if (label->isPlain() || !run || run->getString() != markup) std::abort();
    }
    engine::TextureCache::getInstance()->removeUnusedTextures();
    fuzz_support::forgetLog();
    return 0;
}
