/*
 * Shared building steps of the clan pages, which keep titles, tables and buttons alike; `key` is a
 * localisation key and `owner` names the page in log messages.
 */
#include "game/view/ClanViewParts.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Log.h"
#include "game/view/control/ControlParts.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using namespace control_parts;
using engine::Point;

namespace clan_view_parts {

namespace {

constexpr float kTitleSize = 11;

}  // namespace

void addTitle(engine::Node* page, const char* key, float y) {
    addLabel(page, LOC_TEXT(key), kTitleSize, kCaption, Point(kPageMiddle, y), kCentre);
}

// The frame, 210 high around y 116, spans 11 to 221 and so stays below the title at 230. The table
// is 4 lower than the frame, 2 at each end.
ce::CETableView* addRowsPage(engine::Node* page, const char* titleKey, float rowWidth, const char* owner) {
    addTitle(page, titleKey, 230);
    return addFramedTable(page, engine::Size(188, 210), engine::Size(rowWidth, 206), 116, owner);
}

// Returns null after logging, and leaves it to the page whether that is fatal.
ce::CEButton* addButton(engine::Node* page, const char* key, const Point& position, const char* owner) {
    ce::CEButton* button = ce::createOptimizeBtnWithString(LOC_TEXT(key));
    if (button) {
        EngineUtil::addChildToParent(button, page, position, kCentre);
    } else {
        engine::warn("%s: no button %s", owner, key);
    }
    return button;
}

}  // namespace clan_view_parts
