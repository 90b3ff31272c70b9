/*
 * Builds player rows for a table from text labels and a head tile. Each static create allocates a
 * cell, runs the init that matches it and hands the cell with the outcome to engine::autoreleased.
 * Both inits go through initWithLayout, which takes the frames and the size as arguments, so the
 * short and the long row share one placement of name, level, profession and tile. The long row
 * then adds two captions and two more values to the right of these.
 */
#include "game/view/control/PlayerInfoCell.h"

#include "engine/base/Create.h"
#include "game/view/control/ControlParts.h"
#include "platform/GameLocalize.h"

using namespace control_parts;
using engine::Point;

namespace {
// A std::string must not be built from a null pointer, so a missing text is turned into an empty
// one before it reaches a label.
std::string textOf(const char* text) { return text ? text : ""; }
}  // namespace

PlayerInfoCell* PlayerInfoCell::createWithTitles(const char* name, const char* level, const char* profession) {
    auto* cell = new PlayerInfoCell();
    return engine::autoreleased(cell, cell->initWithTitles(name, level, profession));
}

bool PlayerInfoCell::initWithTitles(const char* name, const char* level, const char* profession) {
    return initWithLayout("item_bg_005_normal.png", "item_bg_005_hl.png", engine::Size(178, 42), name, level,
                          profession);
}

bool PlayerInfoCell::initWithLayout(const char* normalFrame, const char* touchedFrame, const engine::Size& size,
                                    const char* name, const char* level, const char* profession) {
    if (!initWithFrameName(normalFrame, touchedFrame, size)) return false;
    name_ = addLabel(this, textOf(name), 11, kWhite, Point(44, 22), kBottomLeft);
    level_ = addLabel(this, textOf(level), 9, kSecondary, Point(44, 6), kBottomLeft);
    profession_ = addLabel(this, textOf(profession), 9, kSecondary, Point(74, 6), kBottomLeft);
    tile_ = addTile(this, Point(4, 3), kBottomLeft);
    return true;
}

LongPlayerInfoCell* LongPlayerInfoCell::createWithTitles(const char* name, const char* level, const char* profession,
                                                         const char* country, const char* clan) {
    auto* cell = new LongPlayerInfoCell();
    return engine::autoreleased(cell, cell->initWithTitles(name, level, profession, country, clan));
}

bool LongPlayerInfoCell::initWithTitles(const char* name, const char* level, const char* profession,
                                        const char* country, const char* clan) {
    // The shared parts come first; if the base cell cannot be set up, the row gives up before
    // adding labels of its own.
    if (!initWithLayout("item_bg_006_normal.png", "item_bg_006_hl.png", engine::Size(392, 42), name, level,
                        profession)) {
        return false;
    }
    addLabel(this, LOC_TEXT("C_LONGPLAYERINFOCELL_001"), 11, kCaption, Point(222, 22), kBottomLeft);
    addLabel(this, LOC_TEXT("C_LONGPLAYERINFOCELL_002"), 11, kCaption, Point(222, 6), kBottomLeft);
    // Each value sits one point above its caption, 23 against 22 and 7 against 6, as its type is
    // smaller: 9 against 11.
    country_ = addLabel(this, textOf(country), 9, kWhite, Point(252, 23), kBottomLeft);
    clan_ = addLabel(this, textOf(clan), 9, kWhite, Point(252, 7), kBottomLeft);
    return true;
}
